// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface. The program's texts are written in Russian and shown
// through Qt's translation system: the catalogues (translations/volnetika_<code>.ts, built
// into the program as :/i18n/volnetika_<code>.qm) give every other language. Qt's own texts
// (dialog buttons, the file dialog, context menus) come from Qt's catalogue of the same
// language, and numbers take that language's decimal separator.

#include <QString>
#include <QStringList>

namespace language {

// The languages the program has a catalogue for, as codes: "ru", "en".
QStringList available();

// The language to show: the --lang option when given; else the teacher's setting
// ui/language; else the first of the system's languages (QLocale::uiLanguages: "en-US",
// "en") that has a catalogue; else Russian, so that a classroom computer with no or another
// locale stays Russian. A value without a catalogue counts as not given.
QString choose(const QString& option, const QString& setting, const QStringList& systemLanguages);

// Puts the language in place of the one installed before: the program's catalogue, Qt's
// own and the default QLocale. False when the code has no catalogue (nothing changes).
// Qt's own catalogue missing (Debian: qt6-translations-l10n) is said once on stderr.
bool install(const QString& code);

// The language installed: "ru" until another one is.
QString current();

}  // namespace language
