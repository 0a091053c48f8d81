// SPDX-License-Identifier: GPL-3.0-or-later
// Diffraction by N slits against the closed forms of the textbook and an independent sum of
// the slits' waves; the positions of maxima and minima for a table of d, λ, L and k; the
// white-light pattern.
#include "optics/spectral_colour.h"
#include "optics/wave_optics.h"

#include <complex>
#include <gtest/gtest.h>
#include <numbers>

using namespace optics;

namespace {

constexpr double kPi = std::numbers::pi;

// |Σ e^(i·2α·j)|² / N² over the N slits: the grating factor summed wave by wave.
double summedGrating(int n, double periodMm, double nm, double sinPhi)
{
    const double alpha = kPi * periodMm * 1e6 * sinPhi / nm;
    std::complex<double> sum;
    for (int j = 0; j < n; ++j)
        sum += std::polar(1.0, 2 * alpha * j);
    return std::norm(sum) / (n * n);
}

}  // namespace

TEST(WaveOptics, TwoSlitsGiveCosSquared)
{
    for (const double d : {0.002, 0.01, 0.05})
        for (const double nm : {380.0, 500.0, 760.0})
            for (const double s : {0.0, 0.013, 0.1, 0.37, 0.9}) {
                const double alpha = kPi * d * 1e6 * s / nm;
                EXPECT_NEAR(gratingFactor(2, d, nm, s), std::cos(alpha) * std::cos(alpha), 1e-9) << d << " " << nm << " " << s;
            }
}

TEST(WaveOptics, GratingFactorIsTheSumOfTheSlitsWaves)
{
    for (const int n : {1, 2, 3, 5, 10})
        for (const double s : {0.0, 0.004, 0.0251, 0.05, 0.0777, 0.1, 0.31})
            EXPECT_NEAR(gratingFactor(n, 0.01, 500, s), summedGrating(n, 0.01, 500, s), 1e-9) << n << " " << s;
    // Exactly at a principal maximum the formula's 0/0 is its limit, 1; between two principal
    // maxima N − 1 zeros, at d·sin φ = (m/N)·λ.
    EXPECT_DOUBLE_EQ(gratingFactor(5, 0.01, 500, 0.1), 1.0);
    for (int m = 1; m < 5; ++m)
        EXPECT_NEAR(gratingFactor(5, 0.01, 500, 0.05 * m / 5.0), 0, 1e-12) << m;
}

TEST(WaveOptics, SingleSlitIsSincSquared)
{
    const double a = 0.002;  // mm
    const double nm = 500;
    EXPECT_DOUBLE_EQ(singleSlitFactor(a, nm, 0), 1.0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(singleSlitFactor(a, nm, k * nm / (a * 1e6)), 0, 1e-12) << k;
    // The first side maximum, at β = 1.4303π, is 4.72 % of the central one.
    EXPECT_NEAR(singleSlitFactor(a, nm, 1.4303 * nm / (a * 1e6)), 0.0472, 0.0001);
    // N slits: the grating factor under the envelope of one slit.
    const Slits slits{3, 0.01, a};
    EXPECT_DOUBLE_EQ(relativeIntensity(slits, nm, 0.05 * 1.3),
                     singleSlitFactor(a, nm, 0.05 * 1.3) * gratingFactor(3, 0.01, nm, 0.05 * 1.3));
}

TEST(WaveOptics, MaximaWhereDSinPhiIsKLambda)
{
    struct Case {
        double d, nm, l;
        int k;
        double yMm;
    };
    const Case cases[] = {
        {0.01, 500, 1, 1, 50.0626},   {0.01, 500, 0.5, 2, 50.2519}, {0.002, 700, 0.5, 2, 490.0980},
        {0.005, 600, 2, 3, 771.7436}, {0.01, 760, 1.5, -1, -114.3307},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const OrderPosition& at : gratingMaxima(c.d, c.nm, c.l, 1e4))
            if (at.order == c.k) {
                EXPECT_NEAR(at.yMm, c.yMm, 1e-3) << c.d << " " << c.nm << " " << c.l << " " << c.k;
                found = true;
            }
        EXPECT_TRUE(found) << c.k;
        EXPECT_NEAR(gratingFactor(10, c.d, c.nm, screenSine(c.yMm, c.l)), 1, 1e-6) << "a principal maximum";
    }
}

TEST(WaveOptics, OrdersStopAtNinetyDegreesAndAtTheScreensEdge)
{
    // d = 2λ: sin φ = 1 for k = ±2, which never reaches the screen.
    std::vector<int> orders;
    for (const OrderPosition& at : gratingMaxima(0.001, 500, 1, 1e9))
        orders.push_back(at.order);
    EXPECT_EQ(orders, (std::vector<int>{-1, 0, 1}));
    // Limited to ±60 mm: k = ±1 (50,06 mm) shows, k = ±2 (100,5 mm) does not.
    EXPECT_EQ(gratingMaxima(0.01, 500, 1, 60).size(), 3u);
    // One slit: the minima, without k = 0, each with no light at it.
    const auto minima = singleSlitMinima(0.005, 500, 1, 300);
    ASSERT_EQ(minima.size(), 4u);
    EXPECT_EQ(minima.front().order, -2);
    EXPECT_EQ(minima[2].order, 1);
    for (const OrderPosition& at : minima)
        EXPECT_NEAR(screenIntensity({1, 0.01, 0.005}, 500, 1, at.yMm), 0, 1e-12);
    EXPECT_TRUE(gratingMaxima(0, 500, 1, 100).empty()) << "no period, no orders";
}

TEST(WaveOptics, MonochromePatternShowsTheColourOfTheWavelength)
{
    const ScreenPattern p = monochromePattern({2, 0.01, 0.002}, 600, 1, -10, 10, 201);
    ASSERT_EQ(p.colours.size(), 201u);
    EXPECT_EQ(p.colours[100], spectralColour(600).rgb()) << "the central maximum";
    EXPECT_NEAR(p.intensities[100], 1, 1e-12);
    // Two slits 0,01 mm apart at 1 m: maxima every 60 mm, dark halfway, where d·sin φ = λ/2.
    const double darkY = screenPosition(0.03, 1);
    const ScreenPattern dark = monochromePattern({2, 0.01, 0.002}, 600, 1, darkY, darkY, 1);
    EXPECT_NEAR(dark.intensities[0], 0, 1e-3);
    EXPECT_EQ(dark.colours[0], qRgb(0, 0, 0));
}

TEST(WaveOptics, WhiteLightIsWhiteInTheMiddleVioletInsideRedOutsideAndOverlapsFromTheSecondOrder)
{
    const Slits grating{10, 0.01, 0.002};
    const double l = 1;  // m
    auto colourAt = [&](double yMm) { return whitePattern(grating, l, yMm, yMm, 1).colours[0]; };
    auto orderY = [&](double nm, int k) { return screenPosition(k * nm / 1e4, l); };  // d = 1e4 nm

    const QRgb middle = colourAt(0);
    EXPECT_GE(qRed(middle), 254);
    EXPECT_GE(qGreen(middle), 254);
    EXPECT_GE(qBlue(middle), 254);

    // The first order: violet where 420 nm lands, red where 680 nm lands, further out.
    const double violetY = orderY(420, 1);
    const double redY = orderY(680, 1);
    ASSERT_LT(violetY, redY);
    const QRgb violet = colourAt(violetY);
    const QRgb red = colourAt(redY);
    EXPECT_GT(qBlue(violet), 2 * qGreen(violet));
    EXPECT_GT(qRed(red), 2 * qGreen(red));
    EXPECT_GT(qRed(red), 2 * qBlue(red));
    // A longer exposure brightens the faint orders and keeps the middle white.
    const QRgb exposed = whitePattern(grating, l, violetY, violetY, 1, 4).colours[0];
    EXPECT_GT(qBlue(exposed), qBlue(violet) + 40);
    EXPECT_EQ(whitePattern(grating, l, 0, 0, 1, 4).colours[0], qRgb(255, 255, 255));
    // Between the central maximum and the first order: dark.
    EXPECT_LT(qGray(colourAt(violetY / 2)), 40);

    // Second and third orders overlap: where the third order's violet lands, the second
    // order's spectrum still shines (its red lies further out), so light of both orders adds.
    const double thirdViolet = orderY(400, 3);
    EXPECT_LT(thirdViolet, orderY(700, 2));
    const ScreenPattern there = whitePattern(grating, l, thirdViolet, thirdViolet, 1);
    EXPECT_GT(there.intensities[0], 0.05);
}
