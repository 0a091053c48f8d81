// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real dialogs closed with Esc, as a pupil or a teacher closes them, and what the keyboard
// must do afterwards.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

// While it lives, every modal dialog that comes up gets Esc (on its focused control).
class EscapeEveryDialog {
public:
    EscapeEveryDialog()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
                ++escaped_;
            }
        });
        timer_.start(kEveryMs);
    }
    // Waits until this many dialogs in all have been closed and none is open.
    bool waitUntilClosed(int dialogs)
    {
        return QTest::qWaitFor([&] { return escaped_ >= dialogs && !QApplication::activeModalWidget(); }, kWaitMs);
    }
    int escaped() const { return escaped_; }

private:
    static constexpr int kEveryMs = 10;
    static constexpr int kWaitMs = 10000;
    QTimer timer_;
    int escaped_ = 0;
};

// After a dialog: the window of the control that opened it has the keyboard, the control has
// the focus, and Tab moves on to another control of the same window.
inline void expectKeyboardBackAt(QWidget& opener)
{
    const QWidget* window = opener.window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), &opener);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    const QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->window(), window);
    EXPECT_NE(next, &opener);
}
