// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/calculator.h"

#include <gtest/gtest.h>

using namespace calc;

// Each case feeds wavelength(d, y, x, k) and expects d·y/(x·k) mm in micrometres: 0.01·25/(500·1)
// = 0.0005 mm = 0.5 µm, and k = 2 halves it to 0.25.
TEST(Calculator, WavelengthFromGratingMeasurement)
{
    struct Case {
        double d, y, x, k;
        float micrometres;
        Problem problem;
    };
    // Only X = 0, k = 0 and out-of-range give a problem; d = 0 or y = 0 just yield 0, and the
    // all-zero case reports XIsZero rather than KIsZero.
    const Case cases[] = {
        {0.01, 25, 500, 1, 0.5f, Problem::None},
        {0.01, 25, 500, 2, 0.25f, Problem::None},
        {0.01, 30, 500, 1, 0.6f, Problem::None},
        {0, 25, 500, 1, 0, Problem::None},  // d read as 0
        {0.01, 0, 500, 1, 0, Problem::None},
        {0.01, 25, 0, 1, 0, Problem::XIsZero},
        {0.01, 25, 500, 0, 0, Problem::KIsZero},
        {0, 0, 0, 0, 0, Problem::XIsZero},  // 0/0 as well
        {1e36, 1, 1, 1, 0, Problem::OutOfRange},
        {1e300, 1e300, 1, 1, 0, Problem::OutOfRange},
        {-1e36, 1, 1, 1, 0, Problem::OutOfRange},
    };
    for (const Case& c : cases) {
        const Wavelength w = wavelength(c.d, c.y, c.x, c.k);
        EXPECT_FLOAT_EQ(w.micrometres, c.micrometres) << c.d << " " << c.y << " " << c.x << " " << c.k;
        EXPECT_EQ(w.problem, c.problem) << c.d << " " << c.y << " " << c.x << " " << c.k;
    }
}

TEST(Calculator, TextsOfResultAndList)
{
    EXPECT_EQ(resultText(0.5f), QStringLiteral("0,5 мкм"));
    EXPECT_EQ(resultText(0.0f), QStringLiteral("0 мкм"));
    EXPECT_EQ(listLine(1, 0.5f), QStringLiteral("1 – 0,5 мкм"));
    EXPECT_EQ(listLine(12, 0.6f), QStringLiteral("12 – 0,6 мкм"));
    // Each problem but None has a hint to show.
    for (Problem p : {Problem::XIsZero, Problem::KIsZero, Problem::OutOfRange})
        EXPECT_FALSE(hint(p).isEmpty());
    EXPECT_TRUE(hint(Problem::None).isEmpty());
}

TEST(Calculator, PositionsCoveredByACount)
{
    // Counts are truncated toward zero and clamped to 0..50, so 2.99 covers 2, -3 covers 0 and 51
    // covers 50.
    const std::pair<double, int> cases[] = {
        {1, 1}, {2.5, 2}, {2.99, 2}, {0.9, 0}, {0, 0}, {-3, 0}, {50, 50}, {51, 50}, {1e12, 50},
    };
    for (auto [n, covered] : cases)
        EXPECT_EQ(ResultList::positionsCovered(n), covered) << n;
}

TEST(Calculator, FillingKeepsEarlierResultsAndStopsAtTheLastPosition)
{
    ResultList list;
    // fillEmpty returns how many empty positions up to the count it filled.
    EXPECT_EQ(list.fillEmpty(1, 0.5f), 1);
    EXPECT_EQ(list.fillEmpty(2, 0.6f), 1);  // position 1 keeps .5
    EXPECT_EQ(list.fillEmpty(2, 0.7f), 0);
    EXPECT_FLOAT_EQ(list.at(1), 0.5f);
    EXPECT_FLOAT_EQ(list.at(2), 0.6f);

    // 1000 is clamped to 50 and positions 1 and 2 are taken, so 48 are filled.
    EXPECT_EQ(list.fillEmpty(1000, 0.4f), 48);
    EXPECT_FLOAT_EQ(list.at(50), 0.4f);
    EXPECT_FLOAT_EQ(list.at(51), 0.0f);
    // Reads outside positions 1..50 give 0.
    EXPECT_FLOAT_EQ(list.at(0), 0.0f);

    // clear(3) empties position 3 and leaves position 4.
    list.clear(3);
    EXPECT_FLOAT_EQ(list.at(3), 0.0f);
    EXPECT_FLOAT_EQ(list.at(4), 0.4f);
    list.clear(1000);
    EXPECT_FLOAT_EQ(list.at(50), 0.0f);
}
