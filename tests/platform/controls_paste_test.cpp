// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes into the text boxes: whatever the clipboard holds (nothing, a picture, a
// megabyte, control characters), the box stays usable and the program keeps running.

#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each case pairs a name for SCOPED_TRACE with a factory rather than a stored object, because
// QClipboard takes ownership of the QMimeData it is given, so every fill needs a fresh one.
struct ClipboardCase {
    const char* name;
    std::function<QMimeData*()> content;  // nullptr: the clipboard is cleared
};

QMimeData* textData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// 1 << 20 = 1,048,576 copies of '7', far beyond kNumberFieldMaxLength, so a paste of it shows
// whether a box cuts text down rather than refusing it.
const QString kMegabyte(1 << 20, QLatin1Char('7'));

const ClipboardCase kClipboards[] = {
    {"cleared", [] { return static_cast<QMimeData*>(nullptr); }},
    {"no formats", [] { return new QMimeData; }},
    {"picture only",
     [] {
         auto* data = new QMimeData;
         QImage image(8, 8, QImage::Format_RGB32);
         image.fill(Qt::red);
         data->setImageData(image);
         return data;
     }},
    {"markdown only",
     [] {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("text/markdown"), QByteArray());
         return data;
     }},
    {"html only",
     [] {
         auto* data = new QMimeData;
         data->setHtml(QStringLiteral("<b>1</b><img src=x>"));
         return data;
     }},
    {"megabyte", [] { return textData(kMegabyte); }},
    {"control characters", [] { return textData(QStringLiteral("1\u0000\u0007\u001b[2J\r\n2\t3\u007f\u0085")); }},
};

// Calls the case's factory once; a null result clears the clipboard instead of setting it.
void fillClipboard(const ClipboardCase& c)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QMimeData* data = c.content())
        clipboard->setMimeData(data);
    else
        clipboard->clear();
}

// Boxes are created with new as children of the shown window and are deleted with it; TearDown
// empties the clipboard so no content is left over for a later test.
class Paste : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    QWidget window;
};

TEST_F(Paste, MultiLineBoxSurvivesEveryClipboard)
{
    auto* box = new TextArea(QStringLiteral("60"), &window);
    box->setGeometry(0, 0, 200, 100);
    box->show();
    // Each clipboard goes through four paste routes in turn: Ctrl+V, paste(), Shift+Insert and a
    // middle click on the viewport. After them the text must still start with "60", fit within
    // maxLength and hold no control character other than newline and tab.
    for (const ClipboardCase& c : kClipboards) {
        SCOPED_TRACE(c.name);
        // Resetting the text and putting the cursor at the end makes every paste append after
        // "60", so the startsWith check can only fail if earlier text was lost or replaced.
        box->setText(QStringLiteral("60"));
        box->moveCursor(QTextCursor::End);
        fillClipboard(c);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        box->paste();
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("60")));
        EXPECT_LE(box->text().size(), box->maxLength());
        for (QChar ch : box->text())
            EXPECT_TRUE(ch == QLatin1Char('\n') || ch == QLatin1Char('\t') || ch.category() != QChar::Other_Control)
                << "control character " << int(ch.unicode());
    }
}

TEST_F(Paste, MultiLineBoxTakesPlainTextAndRaisesChange)
{
    auto* box = new TextArea(QString(), &window);
    int changes = 0;
    QObject::connect(box, &TextArea::textChanged, box, [&] { ++changes; });
    // "1,5\r\n2" is expected back as "1,5\n2": the carriage return of the pair is dropped and the
    // line break kept.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5\r\n2"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("1,5\n2"));
    EXPECT_GT(changes, 0);
}

TEST_F(Paste, MultiLineBoxTypingStopsAtMaximumButProgramTextsDoNot)
{
    auto* box = new TextArea(QString(), &window);
    QList<int> keys;
    QObject::connect(box, &TextArea::keyPressed, box, [&](int key) { keys << key; });
    // Forty presses of '5' leave only kNumberFieldMaxLength characters, yet keyPressed fires for
    // each of them. That gives 41 keys once Return is added.
    QTest::keyClicks(box, QString(40, QLatin1Char('5')));
    EXPECT_EQ(box->text(), QString(kNumberFieldMaxLength, QLatin1Char('5')));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(keys.size(), 41);
    EXPECT_EQ(keys.last(), Qt::Key_Return) << "a full box still reports Enter";
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().size(), kNumberFieldMaxLength - 1);

    // A text set by the program may exceed the maximum and is kept whole, but once it does,
    // neither typing nor pasting adds anything.
    const QString help(500, QLatin1Char('x'));
    box->setText(help);
    EXPECT_EQ(box->text(), help);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("456"));
    box->paste();
    EXPECT_EQ(box->text(), help) << "a shown text over the maximum takes nothing more";
}

TEST_F(Paste, NumberFieldKeepsThirtyTwoCharacters)
{
    auto* box = new TextField(QStringLiteral("1"), &window);
    for (const ClipboardCase& c : kClipboards) {
        SCOPED_TRACE(c.name);
        // The box is emptied before each case, so the length check measures only what that
        // clipboard's paste brought in.
        box->setText(QString());
        fillClipboard(c);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(5, 5));
        EXPECT_LE(box->text().size(), kNumberFieldMaxLength);
    }
    // The megabyte paste must yield exactly kNumberFieldMaxLength sevens: the text is cut to the
    // maximum, not rejected.
    box->setText(QString());
    QGuiApplication::clipboard()->setText(kMegabyte);
    box->paste();
    EXPECT_EQ(box->text(), QString(kNumberFieldMaxLength, QLatin1Char('7')));
}

}  // namespace
