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
//     inline constexpr Text kShown{QT_TRANSLATE_N_NOOP("MainWindow", "показаны %n записей")};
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
    // A text with a count that the words agree with, marked with QT_TRANSLATE_N_NOOP: its
    // %n is the count, in the catalogue's form for it ("%n запись", "%n записи", "%n записей").
    QString counted(int count) const { return translated(Context, source, count); }
    static constexpr const char* context() { return Context; }
};

// A sentence is never glued from a text and a number or another piece: word order and
// spaces differ between languages, so each is one pattern with .arg(). Where two whole
// sentences follow each other, toString() says so.
template <const char* Context>
QString operator+(const Text<Context>& text, const QString& tail) = delete;
template <const char* Context>
QString operator+(const QString& head, const Text<Context>& text) = delete;
template <const char* Context, const char* OtherContext>
QString operator+(const Text<Context>& head, const Text<OtherContext>& tail) = delete;

}  // namespace ui
