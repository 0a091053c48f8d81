// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication on the offscreen platform for every test: no display is needed.
#include "platform/translations.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The interface is checked for English words exactly as a pupil would see it.
    installRussianCatalogue(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
