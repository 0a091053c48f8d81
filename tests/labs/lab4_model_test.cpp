// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab4.h"
#include "platform/model/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace lab4;

TEST(Lab4Model, RefractiveIndexRoundsToTheNearestHundredth)
{
    struct Case {
        double upper, lower;
        std::optional<double> n;
    };
    const Case cases[] = {
        {50, 34, 1.47},    // 1.4706 is 1.47, not 1.48
        {50.9, 34.1, 1.49},  // 1.4927
        {34, 50, 0.68},    // exactly 0.68
        {-50, -34, 1.47},  // the mirrored construction
        {50, -34, 1.47},   // legs already of opposite sign
        {-45, 30, 1.5},
        {60.3, 60, 1.01},  // 1.005: a half goes up, though binary arithmetic gives 1.00499…
        {60.2, 60, 1.0},
        {0, 34, 0.0},
        {50, 0, std::nullopt},      // no lower leg: no ratio
        {1e300, 1e-300, std::nullopt},  // beyond any number
    };
    for (const Case& c : cases) {
        const auto n = refractiveIndex(c.upper, c.lower);
        ASSERT_EQ(n.has_value(), c.n.has_value()) << c.upper << " / " << c.lower;
        if (n) {
            EXPECT_DOUBLE_EQ(*n, *c.n) << c.upper << " / " << c.lower;
        }
    }
}

TEST(Lab4Model, LegsAndTheirDepths)
{
    const std::pair<std::pair<double, double>, double> opposite[] = {
        {{50, 34}, -34}, {{-50, -34}, 34}, {{50, -34}, -34}, {{-50, 34}, 34}, {{0, 34}, 34}, {{50, 0}, 0},
    };
    for (auto [legs, lower] : opposite)
        EXPECT_EQ(oppositeLowerLeg(legs.first, legs.second), lower) << legs.first << ", " << legs.second;

    struct Case {
        double radius, leg;
        std::optional<double> depth;
    };
    const Case cases[] = {
        {60, 50, std::sqrt(1100.0)},  // A = (50, −33.17)
        {60, -34, std::sqrt(2444.0)}, // C = (−34, 49.44)
        {60, 60, 0.0},
        {0, 0, 0.0},
        {60, 70, std::nullopt},
        {60, -70, std::nullopt},  // as long as 70: outside the circle too
        {0, 50, std::nullopt},    // no circle yet
        {-60, 50, std::nullopt},  // the leg is larger than the typed radius
        {1e308, -1e308, 0.0},     // no overflow into inf − inf
    };
    for (const Case& c : cases) {
        const auto depth = legDepth(c.radius, c.leg);
        ASSERT_EQ(depth.has_value(), c.depth.has_value()) << c.radius << ", " << c.leg;
        if (depth) {
            EXPECT_NEAR(*depth, *c.depth, 1e-9 * std::max(1.0, *c.depth)) << c.radius << ", " << c.leg;
            EXPECT_TRUE(std::isfinite(*depth));
        }
    }
    EXPECT_NEAR(*legDepth(60, 50), 33.17, 0.005);
    EXPECT_NEAR(*legDepth(60, 34), 49.44, 0.005);
}

// Measurement errors are rounded up, so that n ± Δn covers what was measured.
TEST(Lab4Model, ErrorsRoundUp)
{
    const double eps = relativeError(kLegError, kLegError, 50, -34);
    EXPECT_DOUBLE_EQ(eps, 0.1);                        // 9.88 hundredths
    EXPECT_DOUBLE_EQ(absoluteError(eps, 1.47), 0.15);  // 14.7 hundredths
    EXPECT_DOUBLE_EQ(absoluteError(0.09, 1.5), 0.14);  // 13.5 hundredths
    EXPECT_DOUBLE_EQ(absoluteError(0.1, 1.5), 0.15);   // exactly 15, though binary gives 15.000000000000002
    EXPECT_DOUBLE_EQ(relativeError(kLegError, kLegError, 40, 50), 0.09);  // exactly 9 hundredths
}

TEST(Lab4Model, TableKeepsSixRowsAndReusesTheLast)
{
    Results rows{};
    int count = 0;
    const Stored first = storeMeasurement(rows, count, 1.47, 50, -34);
    EXPECT_EQ(first.measureCount, 1);
    EXPECT_DOUBLE_EQ(first.relativeError, 0.1);
    EXPECT_DOUBLE_EQ(rows[0].n, 1.47);
    EXPECT_DOUBLE_EQ(rows[0].da, 2);
    EXPECT_DOUBLE_EQ(rows[0].db, 2);
    EXPECT_DOUBLE_EQ(rows[0].dn, 0.15);

    count = first.measureCount;
    const double seven[] = {1.5, 1.51, 1.52, 1.53, 1.54, 1.55};
    for (double n : seven)
        count = storeMeasurement(rows, count, n, 45, -30).measureCount;
    EXPECT_EQ(count, kRows);
    EXPECT_DOUBLE_EQ(rows[4].n, 1.53);  // the sixth measurement stays in row 5
    EXPECT_DOUBLE_EQ(rows[5].n, 1.55);  // the seventh replaced the sixth
    EXPECT_EQ(nextRow(0), 1);
    EXPECT_EQ(nextRow(6), 6);
}

TEST(Lab4Model, SecondRayRefractsOrReflects)
{
    struct Case {
        double x, y, n;
        double xr, yr;
        bool reflected;
    };
    const Case cases[] = {
        {50, -30, 1.5, -33.333, 47.842, false},  // air into glass
        {-50, -30, 1.5, 33.333, 47.842, false},
        {0, -40, 1.5, 0, 40, false},             // along the normal
        {40, 30, 1.5, -40, 30, true},            // total internal reflection
        {20, 30, 1.5, -30, -20, false},          // glass into air
        {50, -30, 0.68, -50, -30, true},         // n < 1: too steep to enter
        {10, -30, 0.68, -14.706, 27.995, false}, // n < 1, steep enough
        {0, 0, 1.5, 0, 0, false},
        {0, -40, 0, 0, -40, true},               // no index: never nan
    };
    for (const Case& c : cases) {
        const RayEnd end = secondRay(c.x, c.y, c.n);
        EXPECT_NEAR(end.x, c.xr, 0.001) << c.x << ", " << c.y << " n " << c.n;
        EXPECT_NEAR(end.y, c.yr, 0.001) << c.x << ", " << c.y << " n " << c.n;
        EXPECT_EQ(end.reflected, c.reflected) << c.x << ", " << c.y << " n " << c.n;
    }
}

TEST(Lab4Model, RayTextsAreTenthsInTheRegionalFormat)
{
    const QChar saved = num::decimalSeparator();
    num::setDecimalSeparator(QLatin1Char(','));
    RayTexts t = rayTexts(50, -30, secondRay(50, -30, 1.5));
    EXPECT_EQ(t.radius, QStringLiteral("58,3"));
    EXPECT_EQ(t.upperLeg, QStringLiteral("50"));
    EXPECT_EQ(t.lowerLeg, QStringLiteral("-33,4"));  // rounded down, away from zero
    t = rayTexts(-12.36, 40, secondRay(-12.36, 40, 1.5));
    EXPECT_EQ(t.upperLeg, QStringLiteral("-12,4"));
    EXPECT_EQ(t.lowerLeg, QStringLiteral("18,5"));  // from the glass into the air: 12.36 · 1.5 = 18.54
    num::setDecimalSeparator(QLatin1Char('.'));
    t = rayTexts(50, -30, secondRay(50, -30, 1.5));
    EXPECT_EQ(t.radius, QStringLiteral("58.3"));
    num::setDecimalSeparator(saved);
}

TEST(Lab4Model, ChartBarsAndMean)
{
    Results rows{};
    rows[0] = {1.48, 2, 2, 0.13};
    std::vector<ChartBar> bars = chartBars(rows, 1);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[0].y, 4);
    EXPECT_EQ(bars[0].low, QStringLiteral(" 1,35 "));
    EXPECT_EQ(bars[0].high, QStringLiteral(" 1,61 "));
    EXPECT_EQ(bars[0].value, QStringLiteral(" 1,48 "));
    EXPECT_DOUBLE_EQ(bars[1].y, 23);
    EXPECT_EQ(bars[1].value, QStringLiteral(" 1,48 ср."));

    rows[1] = {1.5, 2, 2, 0.13};
    EXPECT_DOUBLE_EQ(*chartMean(rows, 2), 1.49);
    bars = chartBars(rows, 2);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars[1].y, 8);
    EXPECT_DOUBLE_EQ(bars[2].y, 26);
    EXPECT_EQ(bars[2].value, QStringLiteral(" 1,49 ср."));
    EXPECT_EQ(bars[2].low, QStringLiteral(" 1,36 "));

    EXPECT_FALSE(chartMean(rows, 0).has_value());
    EXPECT_TRUE(chartBars(rows, 0).empty());

    // A row left empty (by the prism) is no measurement and does not lower the mean.
    Results afterPrism{};
    afterPrism[1] = {1.48, 2, 2, 0.13};
    EXPECT_DOUBLE_EQ(*chartMean(afterPrism, 2), 1.48);
    EXPECT_EQ(chartBars(afterPrism, 2).back().value, QStringLiteral(" 1,48 ср."));
    EXPECT_FALSE(chartMean(Results{}, 3).has_value());
}

TEST(Lab4Model, PrismFramesAndWaits)
{
    const std::pair<int, int> steps[] = {{1, 2}, {2, 3}, {348, 349}, {349, 2}};
    for (auto [from, to] : steps)
        EXPECT_EQ(nextFrameCounter(from), to) << from;
    EXPECT_DOUBLE_EQ(prismWaitSeconds(prismSpeed(10)), 0.03);
    EXPECT_DOUBLE_EQ(prismWaitSeconds(prismSpeed(2)), 0.006);
    EXPECT_DOUBLE_EQ(prismWaitSeconds(prismSpeed(3)), 0.009);
}
