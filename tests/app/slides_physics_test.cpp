// SPDX-License-Identifier: GPL-3.0-or-later
// The physics and drawing helpers behind the slides: the numbers a pupil reads on
// them must be right, and lines must stand where the scale says.
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <gtest/gtest.h>

using namespace resources;

TEST(SlidesPhysics, BalmerWavelengthsAgreeWithTheRydbergFormula)
{
    for (const physics::BalmerLine& b : physics::kBalmer)
        EXPECT_NEAR(physics::hydrogenLineNm(2, b.upper), b.nm, 0.06) << b.name;
    // Lyman α lies in the ultraviolet, Paschen α in the infrared.
    EXPECT_NEAR(physics::hydrogenLineNm(1, 2), 121.5, 0.2);
    EXPECT_NEAR(physics::hydrogenLineNm(3, 4), 1875.1, 0.5);
    EXPECT_EQ(physics::hydrogenLineNm(2, 2), 0);
}

TEST(SlidesPhysics, PlanckMaximumFollowsWien)
{
    for (double kelvin : {1800.0, 2700.0, 4000.0, 5800.0}) {
        double best = 0, bestNm = 0;
        for (double nm = 100; nm <= 3000; nm += 1) {
            const double b = physics::planck(nm, kelvin);
            if (b > best) {
                best = b;
                bestNm = nm;
            }
        }
        EXPECT_NEAR(bestNm, physics::wienPeakNm(kelvin), 1.0) << kelvin;
    }
    EXPECT_EQ(physics::planck(10, 300), 0);  // no overflow far on the short-wave side
}

TEST(SlidesPhysics, EyeAndSensorPeaks)
{
    auto peakOf = [](auto f, double from, double to) {
        double best = -1, bestNm = 0;
        for (double nm = from; nm <= to; nm += 1)
            if (f(nm) > best) {
                best = f(nm);
                bestNm = nm;
            }
        return bestNm;
    };
    EXPECT_NEAR(peakOf(photopic, 380, 780), 555, 5);
    EXPECT_NEAR(peakOf(physics::siliconResponse, 300, 1150), 950, 1);
    // A body glows redder the cooler it is.
    const QColor cool = physics::blackBodyColour(1800), hot = physics::blackBodyColour(5800);
    EXPECT_LT(cool.blueF() / cool.redF(), hot.blueF() / hot.redF());
}

TEST(SlidesKit, LinesStandWhereTheScaleSays)
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const slides::Scale emission{QRectF(0, 0, 400, 20), 380, 780};
    const slides::Scale absorption{QRectF(0, 20, 400, 20), 380, 780};
    const std::vector<slides::Line> lines{{486, 1}, {589, 1}, {656, 1}};
    slides::emissionStrip(p, emission, lines, 3);
    slides::absorptionStrip(p, absorption, lines, 3);
    p.end();
    for (const slides::Line& l : lines) {
        const int x = static_cast<int>(emission.x(l.nm));
        EXPECT_NE(image.pixel(x, 10), qRgb(0, 0, 0)) << "bright line at " << l.nm;
        EXPECT_EQ(image.pixel(x + 6, 10), qRgb(0, 0, 0)) << "dark beside " << l.nm;
        EXPECT_EQ(qGray(image.pixel(x, 30)), 0) << "dark line at " << l.nm;
        EXPECT_GT(qGray(image.pixel(x + 6, 30)), 40) << "spectrum beside " << l.nm;
    }
}

// A strip whose scale reaches past the visible range (slide 1: 350..800 nm under its
// «видимый свет» bracket of 380..780 nm) is coloured only inside that range, black outside.
TEST(SlidesKit, StripIsColouredOnlyInsideTheVisibleRange)
{
    QImage image(450, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const slides::Scale s{QRectF(0, 0, 450, 10), 350, 800};
    slides::continuousStrip(p, s);
    p.end();
    for (double nm : {351.0, 370.0, 378.0, 782.0, 790.0, 799.0})
        EXPECT_EQ(image.pixel(static_cast<int>(s.x(nm)), 5), qRgb(0, 0, 0)) << nm;
    for (double nm : {382.0, 450.0, 550.0, 650.0, 778.0})
        EXPECT_NE(image.pixel(static_cast<int>(s.x(nm)), 5), qRgb(0, 0, 0)) << nm;
}
