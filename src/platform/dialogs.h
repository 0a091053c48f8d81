// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs of the program, built in one place so that tests see exactly what a
// pupil sees: the input box and the dialog that chooses a film or a slide.

#include <QString>
#include <memory>

class QFileDialog;
class QInputDialog;
class QWidget;

// A text prompt with the buttons "ОК" and "Отмена".
std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, QWidget* parent);

// Where the film dialog starts: the user's Videos folder, else Pictures, else home.
QString filmStartFolder();

// A Russian, read-only file dialog (Qt's own, not the desktop's, so that it is the same
// everywhere): filters for films, pictures and all files; nothing in it renames,
// deletes or creates a file or folder.
std::unique_ptr<QFileDialog> makeFilmDialog(QWidget* parent, const QString& startFolder = filmStartFolder());
