// SPDX-License-Identifier: GPL-3.0-or-later
// The input box and the film dialog: Russian, and nothing in the film dialog changes files.

#include "platform/dialogs.h"
#include "support/interface_words.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Extensions in the film dialog's filters.
const QStringList kFilePatterns = {"mp", "m4v", "avi", "mkv", "webm", "mov", "mpg", "mpeg", "wmv", "ogv", "flv", "gp",
                                   "png", "jpg", "jpeg", "gif", "bmp", "svg", "webp", "tif", "tiff"};

// Checks each text the dialog shows, outside the widgets in skip, for English words; the filter
// extensions are handed to englishWords along with each text, so the film and picture filters are
// not failed for their extensions.
void expectRussian(QWidget* dialog, const QList<const QWidget*>& skip = {})
{
    for (const auto& t : interface_words::shownTexts(dialog, skip))
        EXPECT_TRUE(interface_words::englishWords(t.text, kFilePatterns).isEmpty())
            << t.where.toStdString() << ": " << t.text.toStdString();
}

TEST(Dialogs, InputBoxSaysOkAndCancelInRussian)
{
    // The second argument is left empty and there is no parent; the returned pointer owns the
    // dialog, so it goes at the end of the test.
    const auto dialog = makeInputDialog(QStringLiteral("Ответ к задаче № 1"), {}, nullptr);
    // Shown first, so that the texts and buttons are looked at as a pupil sees them.
    dialog->show();
    QStringList buttons;
    // The '&' of a keyboard shortcut is taken out, and the names are sorted, so neither the
    // shortcut nor the buttons' order in the box changes the result.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        buttons << b->text().remove(QLatin1Char('&'));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Волнетика"));
    expectRussian(dialog.get());
}

// Opens the film dialog on a temporary folder that holds one film, and waits until the dialog is
// the active window, so that the key clicks of the tests reach it.
class FilmDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile film(folder.filePath(QStringLiteral("film.mp4")));
        ASSERT_TRUE(film.open(QIODevice::WriteOnly));
        // Only the name matters: the contents are never read as a film.
        film.write("not really a film");
        film.close();
        dialog = makeFilmDialog(nullptr, folder.path());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Failing here stops the test before its checks run against a dialog that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QTemporaryDir folder;
    std::unique_ptr<QFileDialog> dialog;
};

TEST_F(FilmDialog, IsRussianWithFiltersForFilmsPicturesAndAllFiles)
{
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    const QStringList filters = dialog->nameFilters();
    // Exactly three filters, in this order: films, pictures, all files.
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Фильмы (")) && filters[0].contains(QStringLiteral("*.mp4")));
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("Рисунки")) && filters[1].contains(QStringLiteral("*.png")));
    EXPECT_EQ(filters[2], QStringLiteral("Все файлы (*)"));
    // The folder's path and the file names are the pupil's, not the program's.
    QList<const QWidget*> pupilsTexts;
    // The item views, the folder box and the file name box show the pupil's path and file names,
    // so they are left out of the language check.
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        pupilsTexts << view;
    pupilsTexts << dialog->findChild<QWidget*>(QStringLiteral("lookInCombo"))
                << dialog->findChild<QWidget*>(QStringLiteral("fileNameEdit"));
    expectRussian(dialog.get(), pupilsTexts);
}

TEST_F(FilmDialog, NothingInItDeletesRenamesOrCreates)
{
    EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
        EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    EXPECT_TRUE(!newFolder || !newFolder->isVisible());

    // Delete and F2 on the selected film: a confirmation box would be a fault too.
    const QString film = folder.filePath(QStringLiteral("film.mp4"));
    dialog->selectFile(film);
    bool askedToDelete = false;
    // Every 50 ms, any modal window other than the film dialog counts as a confirmation box and is
    // closed, so the test never waits on it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != dialog.get()) {
            askedToDelete = true;
            modal->close();
        }
    });
    closer.start(50);
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_F2);
    // 150 ms gives the timer about three looks after the keys.
    QTest::qWait(150);
    EXPECT_FALSE(askedToDelete);
    EXPECT_TRUE(QFile::exists(film));
    // A visible line editor in the list would mean F2 began renaming the film.
    for (auto* editor : list->findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible()) << "a name editor opened";
}

}  // namespace
