// SPDX-License-Identifier: GPL-3.0-or-later
// The field behind the slits: its Huygens sources, its far field against the screen's
// formula, the crest spacing on a fixed scale, and frames of the moving field.
#include "optics/wave_field.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace optics;

namespace {

// The field of the given slits at a scale of 0,1 µm a pixel, the barrier 20 columns in.
WaveField computedField(const Slits& slits, double nm, QSize pixels = QSize(400, 200))
{
    WaveField field;
    FieldFrame frame;
    frame.slits = slits;
    frame.nm = nm;
    frame.pixels = pixels;
    frame.umPerPixel = 0.1;
    frame.barrierColumn = 20;
    field.compute(frame);
    return field;
}

// Crests along the middle row behind the barrier: local maxima of brightness.
int crestsAlongAxis(const QImage& image, int fromColumn)
{
    const int row = image.height() / 2;
    int crests = 0;
    for (int x = fromColumn + 1; x + 1 < image.width(); ++x) {
        const int here = qGray(image.pixel(x, row));
        if (here > qGray(image.pixel(x - 1, row)) && here >= qGray(image.pixel(x + 1, row)) && here > 128)
            ++crests;
    }
    return crests;
}

}  // namespace

TEST(WaveField, SourcesSpanEachSlitAtMostHalfAWavelengthApart)
{
    // Narrow slits: one source each, at the slits' centres, symmetric about the axis.
    EXPECT_EQ(huygensSources({2, 0.01, 0.0002}, 500), (std::vector<double>{-5, 5}));
    // 2 µm at 500 nm: 8 sources 0,25 µm apart, inside the slit.
    const auto wide = huygensSources({1, 0.01, 0.002}, 500);
    ASSERT_EQ(wide.size(), 8u);
    EXPECT_NEAR(wide[1] - wide[0], 0.25, 1e-12);
    EXPECT_NEAR(wide.front(), -1 + 0.125, 1e-12);
    EXPECT_NEAR(wide.back(), 1 - 0.125, 1e-12);
    // Ten wide slits share the limit.
    EXPECT_LE(huygensSources({10, 0.02, 0.02}, 380).size(), std::size_t(kMaxSources));
}

TEST(WaveField, FarFieldOfTheSourcesFollowsTheScreenFormula)
{
    // Far away (1 m) in direction φ the summed waves give the intensity of the formula.
    struct Case {
        Slits slits;
        double nm;
    };
    const Case cases[] = {{{1, 0.01, 0.002}, 500}, {{2, 0.005, 0.001}, 600}, {{3, 0.004, 0.001}, 450},
                          {{5, 0.003, 0.0005}, 700}, {{10, 0.002, 0.0005}, 400}};
    for (const Case& c : cases) {
        const auto sources = huygensSources(c.slits, c.nm);
        const double r = 1e6;  // µm
        const double straight = std::norm(sourcesAmplitude(sources, c.nm, r, 0));
        for (const double s : {0.02, 0.07, 0.13, 0.2, 0.29}) {
            const double y = r * s;
            const double x = r * std::sqrt(1 - s * s);
            const double summed = std::norm(sourcesAmplitude(sources, c.nm, x, y)) / straight;
            EXPECT_NEAR(summed, relativeIntensity(c.slits, c.nm, s), 0.02) << c.slits.count << " slits, sin φ " << s;
        }
    }
}

TEST(WaveField, CrestsWidenWithTheWavelengthOnTheSameScale)
{
    // One narrow slit; along the axis the crests stand λ apart: the 38 µm of field behind the
    // barrier hold 100 crests of 380 nm and 50 of 760 nm.
    QImage violet, red;
    computedField({1, 0.01, 0.0002}, 380).render(0, qRgb(255, 255, 255), violet);
    computedField({1, 0.01, 0.0002}, 760).render(0, qRgb(255, 255, 255), red);
    const int violetCrests = crestsAlongAxis(violet, 20);
    const int redCrests = crestsAlongAxis(red, 20);
    EXPECT_NEAR(violetCrests, 100, 3);
    EXPECT_NEAR(double(violetCrests) / redCrests, 2.0, 0.1);
}

TEST(WaveField, AFrameDependsOnlyOnThePhase)
{
    const WaveField field = computedField({2, 0.002, 0.0005}, 500);
    QImage first, again, later, fullTurn;
    field.render(0.3, qRgb(0, 255, 0), first);
    field.render(0.3, qRgb(0, 255, 0), again);
    field.render(0.3 + 0.2, qRgb(0, 255, 0), later);
    field.render(0.3 + 2 * 3.141592653589793, qRgb(0, 255, 0), fullTurn);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, later);
    EXPECT_EQ(first, fullTurn) << "one period later the field is the same";
    // Crests in the given colour and nothing else: no red or blue anywhere.
    for (int y = 0; y < first.height(); y += 7)
        for (int x = 0; x < first.width(); x += 7)
            EXPECT_EQ(qRed(first.pixel(x, y)) + qBlue(first.pixel(x, y)), 0);
}

TEST(WaveField, TwoSlitsLeaveDarkDirectionsBetweenTheBrightOnes)
{
    // d = 2 µm, λ = 0,5 µm: bright straight on and where d·sin φ = λ (sin φ = 0,25), dark
    // where d·sin φ = λ/2 (sin φ = 0,125). Compared 30 µm behind the barrier.
    const WaveField field = computedField({2, 0.002, 0.0002}, 500, QSize(400, 400));
    auto amplitude = [&](double sinPhi) {
        const double x = 30, y = x * std::tan(std::asin(sinPhi));
        return field.amplitudeAt(20 + static_cast<int>(x / 0.1), 200 + static_cast<int>(std::lround(y / 0.1)));
    };
    EXPECT_LT(amplitude(0.125), 0.4 * amplitude(0));
    EXPECT_LT(amplitude(0.125), 0.4 * amplitude(0.25));
}
