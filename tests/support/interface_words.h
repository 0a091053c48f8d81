// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil reads in a window or dialog, the English words and the misprints in it.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace interface_words {

// A shown text of one widget, with where it was found.
struct Text {
    QString where;
    QString text;
};

inline QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The window title, and of every visible child: its text, tooltip, accessible name and
// description. Texts the pupil supplies (paths, typed answers) are not interface texts;
// pass their widgets in skip.
inline QList<Text> shownTexts(QWidget* root, const QList<const QWidget*>& skip = {})
{
    QList<Text> texts{{QStringLiteral("title"), root->windowTitle()}};
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if ((w != root && !w->isVisibleTo(root)) || skip.contains(w))
            continue;
        const QString where = describe(w);
        texts << Text{where + QStringLiteral(" tooltip"), w->toolTip()}
              << Text{where + QStringLiteral(" name"), w->accessibleName()}
              << Text{where + QStringLiteral(" description"), w->accessibleDescription()};
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << Text{where, plain(label->text())};
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << Text{where, button->text()};
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << Text{where, group->title()};
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << Text{where, edit->text()} << Text{where, edit->placeholderText()};
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            texts << Text{where, edit->toPlainText()};
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int k = 0; k < combo->count(); ++k)
                texts << Text{where, combo->itemText(k)};
    }
    return texts;
}

// Words of two or more Latin letters, less the few a physics lesson writes in Latin
// letters (functions, unit and element symbols, file name patterns).
inline QStringList englishWords(const QString& text, const QStringList& allowed)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (!allowed.contains(w))
            found << w;
    }
    return found;
}

// What Russian print never shows, each with what it says is wrong.
struct Misprint {
    const char* pattern;
    const char* fault;
};
inline constexpr Misprint kMisprints[] = {
    {R"((?<![\d.])\.\d)", "a number without its leading zero"},
    // A date (01.09.2026) is no decimal number.
    {R"((?<![\d.])\d+\.\d+(?![\d.]))", "a decimal point instead of a comma"},
    {R"(['"])", "a straight quote instead of «ёлочки»"},
    {R"(\s-\s)", "a hyphen where a dash belongs"},
    {R"(\d(нм|мкм|мм|м|Дж|эВ|Вт|Гц|ТГц|кг|Кл|К)(?![\p{L}\d]))", "no space between a number and its unit"},
    {R"([а-яё]\d)", "no space between a word and a number"},
    {R"(\d\s?K\b)", "a Latin K for kelvin"},
    {R"((?<![\p{L}])(ее|еще|решетк\p{L}*|удаленн\p{L}*|отраженн\p{L}*)(?![\p{L}]))", "е where the word needs ё"},
};

// The misprints of a text, each as "fault: «what shows it»"; none for a text set right.
inline QStringList misprints(const QString& text)
{
    QStringList found;
    for (const Misprint& m : kMisprints) {
        const QRegularExpression pattern(QString::fromUtf8(m.pattern), QRegularExpression::UseUnicodePropertiesOption);
        for (auto it = pattern.globalMatch(text); it.hasNext();)
            found << QString::fromUtf8(m.fault) + QStringLiteral(": «") + it.next().captured() + QStringLiteral("»");
    }
    return found;
}

}  // namespace interface_words
