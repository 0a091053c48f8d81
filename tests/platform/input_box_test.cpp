// SPDX-License-Identifier: GPL-3.0-or-later
// The program's input box cuts a pasted answer, so that no window echoes a page of digits.

#include "platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InputBox, CutsALongPaste)
{
    QtServices services;
    const QString digits(10000, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(digits);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* line = dialog->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->paste();
        answered = true;
        dialog->accept();
    });
    const QString answer = services.inputBox(QStringLiteral("название дня недели?"), QStringLiteral("Введите пароль"));
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, digits.left(kInputBoxMaxLength));
}

}  // namespace
