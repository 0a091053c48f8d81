// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the controls come from their palettes: a button's coloured face with its
// thin grey border (dark and two pixels wide with the focus), a label's text and ground.

#include "platform/controls.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kWindowGround = qRgb(0xE0, 0xE0, 0xE0);

// A plain parent of a known ground, shown, with the control at (10, 10), 100 × 40 pixels.
struct Parent {
    Parent()
    {
        QPalette p = widget.palette();
        p.setColor(QPalette::Window, QColor(kWindowGround));
        widget.setPalette(p);
        widget.setAutoFillBackground(true);
        widget.resize(200, 100);
    }
    QImage shown()
    {
        widget.show();
        QApplication::processEvents();
        return widget.grab().toImage();
    }
    QWidget widget;
};

QRgb at(const QImage& image, int x, int y) { return image.pixel(10 + x, 10 + y) | 0xFF000000u; }

TEST(ControlColours, AColouredButtonIsAFlatFaceWithAThinBorderThickerWithTheFocus)
{
    Parent parent;
    auto* button = new Button(QString(), &parent.widget);
    button->setGeometry(10, 10, 100, 40);
    button->setFocusPolicy(Qt::StrongFocus);
    const QRgb face = qRgb(0xC0, 0xFF, 0xFF);
    button->setBackgroundColor(face);
    auto* elsewhere = new QLineEdit(&parent.widget);
    elsewhere->setGeometry(120, 10, 60, 20);
    parent.shown();
    QApplication::setActiveWindow(&parent.widget);
    elsewhere->setFocus();
    QImage image = parent.shown();
    ASSERT_FALSE(button->hasFocus());
    EXPECT_EQ(at(image, 50, 20), face);
    EXPECT_EQ(at(image, 0, 0), qRgb(0x60, 0x60, 0x60));
    EXPECT_EQ(at(image, 99, 39), qRgb(0x60, 0x60, 0x60));
    EXPECT_EQ(at(image, 1, 1), face);

    button->setFocus();
    image = parent.shown();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(at(image, 0, 0), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(at(image, 1, 1), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(at(image, 2, 2), face);

    // Without a colour the style draws its own face again.
    button->setBackgroundColor(kNoColour);
    EXPECT_NE(at(parent.shown(), 50, 20), face);
}

TEST(ControlColours, ALabelShowsItsTextColourAndItsGroundOrWhatLiesBehindIt)
{
    Parent parent;
    auto* label = new Label(QStringLiteral("█"), &parent.widget);
    label->setGeometry(10, 10, 100, 40);
    label->setTextColor(qRgb(0xA0, 0, 0));
    QImage image = parent.shown();
    EXPECT_EQ(at(image, 99, 39), kWindowGround) << "no ground of its own";
    int textPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            textPixels += at(image, x, y) == qRgb(0xA0, 0, 0);
    EXPECT_GT(textPixels, 20) << "the block is drawn in the text colour";

    label->setBackgroundColor(kWhite);
    image = parent.shown();
    EXPECT_EQ(at(image, 99, 39), kWhite);
    label->setBackgroundColor(kNoColour);
    EXPECT_EQ(at(parent.shown(), 99, 39), kWindowGround);
}

}  // namespace
