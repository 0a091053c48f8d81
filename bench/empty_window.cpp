// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: an empty Qt Widgets window of the main window's
// size (of the workbench's with --workbench), started and ended exactly as the program is
// (with VOLNETIKA_QUIT_AFTER_FIRST_FRAME set it ends right after its first frame).
#include "app/main_window.h"
#include "app/startup.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startup::quitAfterFirstFrameWhenAsked();
    QWidget window;
    const bool workbench = argc > 1 && qstrcmp(argv[1], "--workbench") == 0;
    // The workbench is designed 993 × 567 pixels inside.
    window.resize(workbench ? QSize(993, 567) : MainWindow::kDesignSize);
    window.show();
    return QApplication::exec();
}
