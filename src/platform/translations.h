// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program speaks Russian whatever the system locale: Qt's own texts (dialog buttons,
// the file dialog, context menus) come from Qt's Russian catalogue.

class QCoreApplication;

// Loads qtbase_ru from Qt's translations folder into the application; false when the
// catalogue is missing (Debian: qt6-translations-l10n).
bool installRussianCatalogue(QCoreApplication& app);
