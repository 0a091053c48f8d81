// SPDX-License-Identifier: GPL-3.0-or-later
// What the film dialog leaves behind when a pupil opens and cancels it: no file in the
// user's folder (Qt's file dialog would keep its history in ~/.config/QtProject.conf), and
// no memory from one opening to the next.
#include "platform/qt_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kFilms = 12;

// A home folder of its own with a Videos folder of films, for the dialog to list.
class FilmDialogTraces : public ::testing::Test {
protected:
    FilmDialogTraces()
    {
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_CONFIG_HOME");
        const QDir videos(home_.filePath(QStringLiteral("Videos")));
        QDir().mkpath(videos.path());
        for (int k = 1; k <= kFilms; ++k) {
            QFile film(videos.filePath(QStringLiteral("фильм%1.mp4").arg(k)));
            film.open(QIODevice::WriteOnly);
        }
        filesBefore_ = filesInHome();
        // Cancels each dialog once its folder is listed and drawn, as a pupil would.
        QObject::connect(&cancelling_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* list = dialog ? dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")) : nullptr;
            if (list && list->model()->rowCount(list->rootIndex()) >= kFilms && ++shownTicks_ >= 2) {
                shownTicks_ = 0;
                dialog->reject();
            }
        });
        cancelling_.start(10);
    }

    QStringList filesInHome() const
    {
        QStringList files;
        for (QDirIterator it(home_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            files << QDir(home_.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    QStringList filesBefore_;

private:
    QTemporaryDir home_;
    QTimer cancelling_;
    int shownTicks_ = 0;
};

}  // namespace

TEST_F(FilmDialogTraces, LeavesNoFileInTheUsersFolder)
{
    {
        QtServices services;
        EXPECT_EQ(services.openFileDialog(), QString());
        EXPECT_EQ(services.openFileDialog(), QString());
    }  // the dialog goes with the services, as at the end of a run
    EXPECT_EQ(filesInHome(), filesBefore_);
}

// glibc's own count of the bytes in use; AddressSanitizer keeps its own heap and does not fill it.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(FilmDialogTraces, KeepsNoMemoryFromOneOpeningToTheNext)
{
    QtServices services;
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        services.openFileDialog();
    constexpr int kOpenings = 200;
    const std::size_t before = mallinfo2().uordblks;
    for (int k = 0; k < kOpenings; ++k)
        services.openFileDialog();
    const double bytesPerOpening = (double(mallinfo2().uordblks) - double(before)) / kOpenings;
    EXPECT_LT(bytesPerOpening, 4096.0);
}
#endif
