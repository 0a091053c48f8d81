// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

namespace {

// Stands in as the window title whenever a caller passes an empty title to the input, question or
// message builders.
QString programName() { return QCoreApplication::translate("Dialogs", "Волнетика"); }

// The first filter in this list is the one the dialog shows first, so films are listed before
// pictures and all files. Each entry goes through translate, so a catalogue can replace the
// caption, but the patterns in brackets must survive any translation.
QStringList filmFilters()
{
    return {
        QCoreApplication::translate("Dialogs", "Фильмы (*.mp4 *.m4v *.avi *.mkv *.webm *.mov *.mpg *.mpeg *.wmv *.ogv *.flv *.3gp)"),
        QCoreApplication::translate("Dialogs", "Рисунки и слайды (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff)"),
        QCoreApplication::translate("Dialogs", "Все файлы (*)"),
    };
}

// Removes every way the dialog has of changing the file system.
void makeReadOnly(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::ReadOnly, true);
    // Takes every item view among the dialog's children, the list and the detail view alike, and
    // turns off its context menu, in-place renaming and drag and drop.
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
    }
    // Looked up by object name; if no child has that name, nothing is hidden and the call still
    // succeeds.
    if (auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
}

// Qt's own file dialog with the labels of the language shown, whatever Qt's catalogue says.
void nameInLanguage(QFileDialog& dialog, const QString& accept)
{
    // The accept caption comes from the caller: the film dialog passes "Открыть" and the save
    // dialog passes "Сохранить".
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("Dialogs", "Отмена"));
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("Dialogs", "Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("Dialogs", "Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("Dialogs", "Тип файлов:"));
}

}  // namespace

std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    // An empty title falls back to the program's name.
    dialog->setWindowTitle(title.isEmpty() ? programName() : title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setOkButtonText(QCoreApplication::translate("Dialogs", "ОК"));
    dialog->setCancelButtonText(QCoreApplication::translate("Dialogs", "Отмена"));
    return dialog;
}

QString filmStartFolder()
{
    // The first folder that is known and exists on disk wins. For example, with no Videos folder
    // but an existing Pictures folder, the dialog starts in Pictures; with neither, it starts in
    // the home folder.
    for (auto location : {QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QDir(folder).exists())
            return folder;
    }
    return QDir::homePath();
}

std::unique_ptr<QFileDialog> makeFilmDialog(QWidget* parent, const QString& startFolder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QCoreApplication::translate("Dialogs", "Фильм или слайд"), startFolder);
    // The labels, sidebar and read-only settings below act only on Qt's own dialog, so this option
    // is set before all of them.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters(filmFilters());
    nameInLanguage(*dialog, QCoreApplication::translate("Dialogs", "Открыть"));
    QList<QUrl> places;
    // Only folders that exist are offered in the sidebar, so the list may hold from zero to three
    // places.
    for (auto location : {QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QDir(folder).exists())
            places << QUrl::fromLocalFile(folder);
    }
    dialog->setSidebarUrls(places);
    // Runs last, after every other setting of the dialog has been made.
    makeReadOnly(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& title, const QString& suggestedPath,
                                            const QString& filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, suggestedPath);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    // Fills in the name box with the suggested path as well as starting in its folder.
    dialog->selectFile(suggestedPath);
    nameInLanguage(*dialog, QCoreApplication::translate("Dialogs", "Сохранить"));
    return dialog;
}

std::unique_ptr<QMessageBox> makeQuestionBox(const QString& question, const QString& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title.isEmpty() ? programName() : title, question,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialogs", "Да"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("Dialogs", "Нет"));
    // With "Нет" as the default, pressing Enter on the question declines rather than confirms.
    box->setDefaultButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& message, const QString& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, title.isEmpty() ? programName() : title, message,
                                             QMessageBox::Ok, parent);
    // Only the caption of the single Ok button is replaced; its role stays QMessageBox::Ok.
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("Dialogs", "ОК"));
    return box;
}
