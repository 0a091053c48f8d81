// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/ring_raster.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFFFF0000;
constexpr double kPi = std::numbers::pi;

QImage paper(int w = 301, int h = 301)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

int inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == kInk;
    return n;
}

}  // namespace

TEST(RingRaster, SectorHoldsExactlyItsAngles)
{
    struct Case {
        double start, span;
        double probe;  // an angle to test, radians on screen
        bool inside;
    };
    const Case cases[] = {
        {0, kPi / 2, kPi / 4, true},           {0, kPi / 2, 3 * kPi / 4, false},
        {1.75 * kPi, 0.5 * kPi, 0.0, true},    {1.75 * kPi, 0.5 * kPi, kPi, false},  // passes angle 0
        {0.25 * kPi, 1.5 * kPi, kPi, true},    {0.25 * kPi, 1.5 * kPi, 0.0, false},  // longer than pi
        {0, 2 * kPi, 1.0, true},               {kPi / 2, kPi / 2, 0.9 * kPi, true},
        {kPi / 2, kPi / 2, 1.1 * kPi, false},  {kPi, kPi, 1.5 * kPi, true},
    };
    for (const Case& c : cases) {
        QImage image = paper();
        raster::ringSector(image, QPoint(150, 150), 100, 3, c.start, c.span, kInk);
        const int x = 150 + static_cast<int>(std::lround(100 * std::cos(c.probe)));
        const int y = 150 - static_cast<int>(std::lround(100 * std::sin(c.probe)));  // screen y runs down
        EXPECT_EQ(image.pixel(x, y) == kInk, c.inside) << c.start << " " << c.span << " " << c.probe;
    }
}

TEST(RingRaster, WiderLongerRingCoversTheNarrowerOne)
{
    // The erase of the interference waves: width 3 arcs covered by width 6 arcs over a longer sector.
    for (int radius = 1; radius <= 140; radius += 3) {
        QImage image = paper();
        raster::ringSector(image, QPoint(150, 140), radius, 3, 5.4976, 2 * kPi - 5.4976 + 1.0134, kInk);
        ASSERT_GT(inked(image), 0) << radius;
        raster::ringSector(image, QPoint(150, 140), radius, 6, 1.6 * kPi, 2 * kPi - 1.6 * kPi + kPi / 2.8, kPaper);
        EXPECT_EQ(inked(image), 0) << radius;
    }
}

TEST(RingRaster, ClipsAtTheEdgesAndFillsAFullRing)
{
    QImage image = paper(50, 50);
    raster::ringSector(image, QPoint(-20, 25), 40, 4, 0, 2 * kPi, kInk);  // mostly outside
    EXPECT_GT(inked(image), 0);
    QImage ring = paper(41, 41);
    raster::ringSector(ring, QPoint(20, 20), 10, 1, 0, 2 * kPi, kInk);
    // A one-pixel ring is closed: every row between the poles has ink on both sides of the centre.
    for (int y = 11; y <= 29; ++y) {
        bool left = false, right = false;
        for (int x = 0; x < 20; ++x)
            left |= ring.pixel(x, y) == kInk;
        for (int x = 21; x < 41; ++x)
            right |= ring.pixel(x, y) == kInk;
        EXPECT_TRUE(left && right) << y;
    }
}
