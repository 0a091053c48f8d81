// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of the interface kept as data: its catalogue context and its Russian source, marked
// with QT_TRANSLATE_NOOP where it is written so that lupdate finds it. It becomes a QString
// only where it is shown, in the language installed then: a namespace-level QString would be
// made before any catalogue is loaded and would stay Russian.
//
//     inline constexpr char kContext[] = "MainWindow";
//     using Text = ui::Text<kContext>;
//     inline constexpr Text kTitle{QT_TRANSLATE_NOOP("MainWindow", "Спектры")};
//
// Sources are written as characters, not \u escapes: lupdate misreads those.

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace ui {

// The source in the language installed now (the source itself when no catalogue has it).
inline QString translated(const char* context, const char* source, int count = -1)
{
    return QCoreApplication::translate(context, source, nullptr, count);
}

template <const char* Context>
struct Text {
    const char* source;

    QString toString() const { return translated(Context, source); }
    operator QString() const { return toString(); }  // NOLINT: shown wherever a QString is
    // A sentence with numbers or names in it: "%1 из %2".
    template <class... Args>
    QString arg(Args&&... args) const
    {
        return toString().arg(std::forward<Args>(args)...);
    }
    static constexpr const char* context() { return Context; }
};

template <const char* Context>
QString operator+(const Text<Context>& text, const QString& tail)
{
    return text.toString() + tail;
}
template <const char* Context>
QString operator+(const QString& head, const Text<Context>& text)
{
    return head + text.toString();
}

template <const char* Context, const char* OtherContext>
QString operator+(const Text<Context>& head, const Text<OtherContext>& tail)
{
    return head.toString() + tail.toString();
}

}  // namespace ui
