// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication on the offscreen platform for every test: no display is needed.
#include "platform/translations.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A 1920 × 1080 screen, where every window opens at its design size (the platform's
    // own 800 × 600 would shrink the larger windows to fit).
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    // Russian, as on a classroom computer with no locale, whatever the locale of the machine
    // running the tests; the tests of other languages install theirs and put Russian back.
    language::install(QStringLiteral("ru"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
