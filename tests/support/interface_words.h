// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil reads in a window or dialog, and the English words in it.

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

}  // namespace interface_words
