// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"
#include "platform/model/surface.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr QRgb kGrey = hexColour(0xE0E0E0);
constexpr QRgb kRed = qRgb(255, 0, 0);

int countColour(const Surface& s, QRgb c)
{
    int n = 0;
    for (int y = 0; y < s.pixelSize().height(); ++y)
        for (int x = 0; x < s.pixelSize().width(); ++x)
            n += s.pixel(x, y) == c;
    return n;
}

}  // namespace

TEST(Surface, ScaleEitherWayRoundMapsCorners)
{
    Surface s(QSize(100, 50));
    s.setUserRect(0, 200, 1000, -200);  // y runs up
    s.drawPoint(0, 200, kRed);
    EXPECT_EQ(s.pixel(0, 0), kRed);
    s.setUserRect(1000, -200, 0, 200);  // x runs right to left
    s.drawPoint(10, 199, kRed);
    EXPECT_EQ(s.pixel(99, 49), kRed);
    EXPECT_EQ(s.colourAt(10, 199), kRed);
    EXPECT_EQ(s.colourAt(-1, 0), kNoColour);
    EXPECT_EQ(s.colourAt(500, 201), kNoColour);
}

TEST(Surface, LineFilledBoxAndCurrentPosition)
{
    Surface s(QSize(200, 200), kWhite);
    s.setUserRect(0, 0, 100, 100);
    s.drawLine(10, 10, 20, 20, kRed, Surface::Box::Filled);
    EXPECT_EQ(s.colourAt(15, 15), kRed);
    EXPECT_EQ(s.colourAt(25, 15), kWhite);
    EXPECT_DOUBLE_EQ(s.currentX(), 20);
    s.lineTo(20, 80, kBlack);
    EXPECT_EQ(s.colourAt(20, 50), kBlack);
    s.lineBy(10, 0, kBlack);  // from (20, 80) to (30, 80)
    EXPECT_EQ(s.colourAt(25, 80), kBlack);
    EXPECT_DOUBLE_EQ(s.currentX(), 30);
}

TEST(Surface, RedrawingInBackgroundErasesCompletely)
{
    Surface s(QSize(400, 300), kGrey);
    s.setUserRect(0, -200, 1000, 200);
    s.setPenWidth(3);
    for (int i = 1; i <= 20; ++i)
        s.drawArc(200, -20, i * 27.5, kRed, 5.4976, 1.0134);
    s.drawLine(750, -200, 750, 200, kBlack);
    s.moveTo(100, 100);
    s.drawTextLine(QStringLiteral("Текст"));
    ASSERT_GT(countColour(s, kRed), 0);
    ASSERT_GT(countColour(s, kBlack), 0);
    s.setPenWidth(6);
    for (int i = 1; i <= 20; ++i)
        s.drawArc(200, -20, i * 27.5, kGrey, 1.6 * 3.1415, 3.1415 / 2.8);
    s.drawLine(750, -200, 750, 200, kGrey);
    s.setPenColor(kGrey);
    s.moveTo(100, 100);
    s.drawTextLine(QStringLiteral("Текст"));
    EXPECT_EQ(countColour(s, kRed), 0);
    EXPECT_EQ(countColour(s, kBlack), 0);
}

TEST(Surface, ArcWithStartAboveEndPassesAngleZero)
{
    Surface s(QSize(201, 201), kWhite);
    s.setUserRect(-100, -100, 100, 100);
    s.drawArc(0, 0, 50, kRed, 1.5 * std::numbers::pi, 0.5 * std::numbers::pi);
    EXPECT_EQ(s.colourAt(50, 0), kRed);       // angle 0, on the right
    EXPECT_EQ(s.colourAt(-50, 0), kWhite);    // angle pi is not on this arc
    // Radius in x units: with y squeezed the circle is still round on screen.
    Surface wide(QSize(200, 100), kWhite);
    wide.setUserRect(0, 0, 100, 1000);
    wide.drawArc(50, 500, 20, kRed);
    EXPECT_EQ(wide.pixel(100 + 40, 50), kRed);
    EXPECT_EQ(wide.pixel(100, 50 - 40), kRed);
}

TEST(Surface, PrintJoinsItemsAndFormatsNumbers)
{
    EXPECT_EQ(Surface::item(20) + QStringLiteral("мм"), QStringLiteral(" 20 мм"));
    EXPECT_EQ(Surface::item(-1.5), QStringLiteral("-1,5 "));
    EXPECT_EQ(Surface::item(0.5), QStringLiteral(" 0,5 "));
    Surface s(QSize(300, 100), kWhite);
    s.resetUserRect();
    s.drawText(Surface::item(20));
    const double afterNumber = s.currentX();
    EXPECT_GT(afterNumber, 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    s.drawTextLine(QStringLiteral("мм"));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_GT(s.currentY(), 0);
    EXPECT_GT(countColour(s, kBlack), 0);
}

TEST(Surface, ClearKeepsStoredPictureAndBackgroundClears)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    Surface s(QSize(20, 20), kWhite);
    s.setPicture(PictureSource::fixed(picture));
    s.drawLine(0, 0, 19, 19, kRed, Surface::Box::Filled);
    EXPECT_EQ(s.pixel(5, 5), kRed);
    s.clear();
    EXPECT_EQ(s.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(15, 15), kWhite);
    s.drawLine(0, 0, 19, 19, kRed, Surface::Box::Filled);
    s.setBackground(kGrey);
    EXPECT_EQ(s.pixel(15, 15), kGrey);
    EXPECT_EQ(s.pixel(5, 5), qRgb(0, 0, 255));
    // A bigger surface shows the picture and keeps what was drawn.
    s.drawPoint(12, 12, kRed);
    s.resize(QSize(30, 30));
    EXPECT_EQ(s.pixel(12, 12), kRed);
    EXPECT_EQ(s.pixel(25, 25), kGrey);
}

TEST(Surface, PictureOfTheNewSizeIsTheRasterUntilDrawnOn)
{
    const QRgb blue = qRgb(0, 0, 255);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(blue);
    Surface s(QSize(10, 10), kWhite);
    s.setPicture(PictureSource::fixed(picture));
    s.resize(QSize(30, 20));
    // No blank raster under a picture that covers it: the pixels are held once.
    EXPECT_EQ(s.image().constBits(), picture.constBits());
    EXPECT_EQ(s.pixel(25, 15), blue);
    s.resetUserRect();
    s.drawPoint(25, 15, kRed);
    EXPECT_EQ(s.pixel(25, 15), kRed);
    EXPECT_EQ(picture.pixel(25, 15), blue);  // the drawing went on a copy
    s.clear();
    EXPECT_EQ(s.pixel(25, 15), blue);
}

TEST(Surface, PointPenWidthAndNoColour)
{
    Surface s(QSize(50, 50), kWhite);
    s.resetUserRect();
    s.setPenWidth(5);
    s.drawPoint(25, 25, kRed);
    EXPECT_EQ(s.pixel(25, 25), kRed);
    EXPECT_EQ(s.pixel(26, 25), kRed);
    EXPECT_EQ(s.pixel(24, 24), kRed);
    EXPECT_EQ(s.pixel(31, 25), kWhite);
    s.drawLine(0, 0, 49, 49, kNoColour);  // no colour draws nothing but moves the position
    EXPECT_EQ(s.pixel(10, 10), kWhite);
    EXPECT_DOUBLE_EQ(s.currentX(), 49);
}

TEST(PictureBox, HiddenBoxDrawsAtItsPlacedSize)
{
    QWidget window;  // never shown: Qt holds its resize events back
    PictureBox box(&window);
    box.setGeometry(0, 0, 120, 80);
    box.surface().setUserRect(0, 0, 12, 8);
    box.surface().drawLine(6, 4, 11, 7, qRgb(255, 0, 0), Surface::Box::Filled);
    EXPECT_EQ(box.surface().pixelSize(), QSize(120, 80));
    EXPECT_EQ(box.surface().pixel(100, 60), qRgb(255, 0, 0));
    window.show();  // the late resize keeps the drawing
    EXPECT_EQ(box.surface().pixel(100, 60), qRgb(255, 0, 0));
}

namespace {

// A frame of an animation: the erase of the last one (wider, in the background colour),
// then the drawing of the next, at wavelength-like parameter k.
void eraseFrame(Surface& s, int k)
{
    s.setPenWidth(6);
    s.drawArc(20, 25, k, kGrey, 5.0, 1.2);
    s.drawLine(k, 0, k, 50, kGrey);
}

void drawFrame(Surface& s, int k)
{
    s.setPenWidth(3);
    s.drawArc(20, 25, k, kRed, 5.2, 1.0);
    s.setPenWidth(1);
    s.drawLine(k, 0, k, 50, kBlack);
    s.moveTo(60, 5);
    s.drawText(Surface::item(k));
}

}  // namespace

TEST(Surface, HeldFramesDrawWhatDrawingAtOnceDraws)
{
    // A frame: the erase of the last one (or a clear), then the drawing at k; a pixel may be
    // read in the middle of it, or a mark drawn on its line before it starts.
    enum Extra { None, ClearFirst, ReadInside, MarkBefore };
    struct Frame {
        int k;
        Extra extra = None;
        bool skipped = false;  // repeats the frame before: no change of the raster
    };
    const std::vector<std::vector<Frame>> runs = {
        {{10}, {10}, {10, None, true}, {10, None, true}},
        {{10}, {20}, {20}, {20, None, true}, {10}},
        // The second frame starts where the first left the pen: it draws, the third repeats it.
        {{10, ClearFirst}, {10, ClearFirst}, {10, ClearFirst, true}, {20, ClearFirst}, {20, ClearFirst, true}},
        {{10}, {10}, {10, ReadInside}, {10}, {10, None, true}},
        {{10}, {10}, {10, MarkBefore}, {10}, {10, None, true}},
    };
    for (const auto& run : runs) {
        Surface direct(QSize(100, 50), kGrey);
        Surface held(QSize(100, 50), kGrey);
        int changes = 0;
        held.changed = [&changes] { ++changes; };
        int last = 0;
        for (const Frame& frame : run) {
            changes = 0;
            for (Surface* s : {&direct, &held}) {
                if (frame.extra == MarkBefore)
                    s->drawPoint(last, 25, kRed);  // on the line the frame draws again
                if (s == &held)
                    s->beginFrame();
                if (frame.extra == ClearFirst)
                    s->clear();
                else if (last > 0)
                    eraseFrame(*s, last);
                if (frame.extra == ReadInside) {
                    EXPECT_EQ(s->pixel(0, 0), kGrey);
                }
                drawFrame(*s, frame.k);
            }
            const int before = frame.extra == MarkBefore ? 1 : 0;
            held.endFrame();
            EXPECT_EQ(changes == before, frame.skipped) << "run " << &run - runs.data() << ", frame " << &frame - run.data();
            EXPECT_EQ(held.image(), direct.image()) << "frame at " << frame.k;
            EXPECT_EQ(held.currentPosition(), direct.currentPosition());
            last = frame.k;
        }
        held.setRasterScale(2);
        direct.setRasterScale(2);
        EXPECT_EQ(held.image(), direct.image()) << "after a new scale";
    }
}
