// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of the program, built in one place so that tests see exactly what a pupil
// or the teacher sees: the input box, the dialog that chooses a film or a slide, and the
// teacher's save dialog, question and message.

#include <QString>
#include <memory>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

// A text prompt with the buttons "ОК" and "Отмена".
std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, QWidget* parent);

// Where the film dialog starts: the user's Videos folder, else Pictures, else home.
QString filmStartFolder();

// A Russian, read-only file dialog (Qt's own, not the desktop's, so that it is the same
// everywhere): filters for films, pictures and all files; nothing in it renames,
// deletes or creates a file or folder.
std::unique_ptr<QFileDialog> makeFilmDialog(QWidget* parent, const QString& startFolder = filmStartFolder());

// A Russian save dialog (Qt's own) starting at the suggested path, for one filter such as
// "Таблица CSV (*.csv)"; it asks before replacing a file.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& suggestedPath,
                                            const QString& filter);

// A question with the buttons "Да" and "Нет", "Нет" the default.
std::unique_ptr<QMessageBox> makeQuestionBox(const QString& question, const QString& title, QWidget* parent);
// A message with the button "ОК".
std::unique_ptr<QMessageBox> makeMessageBox(const QString& message, const QString& title, QWidget* parent);
