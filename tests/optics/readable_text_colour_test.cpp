// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"

#include <gtest/gtest.h>

using namespace optics;

TEST(ReadableTextColour, ContrastFollowsTheWcagFormula)
{
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kWhite), 1.0, 1e-9);
    // Pure red on white: (1.05) / (0.2126 + 0.05).
    EXPECT_NEAR(contrastRatio(qRgb(255, 0, 0), kWhite), 3.998, 1e-3);
    // Mid grey #777777 on white is about 4.48.
    EXPECT_NEAR(contrastRatio(qRgb(0x77, 0x77, 0x77), kWhite), 4.48, 0.01);
}

TEST(ReadableTextColour, KeepsWhatReadsAndReplacesWhatDoesNot)
{
    constexpr QRgb kYellow = qRgb(255, 255, 0);
    constexpr QRgb kDarkBlue = qRgb(0x26, 0x3A, 0x9D);
    constexpr QRgb kLightGrey = qRgb(0xE0, 0xE0, 0xE0);
    struct Case {
        QRgb background, colour, shown;
    };
    const Case cases[] = {
        {kWhite, kWhite, kBlack},                         // white on white
        {kWhite, kYellow, kBlack},                        // 1.07 : 1
        {kWhite, qRgb(0x7E, 0xC4, 0x40), kBlack},    // yellow-green, 2.1 : 1
        {kWhite, kDarkBlue, kDarkBlue},
        {kWhite, qRgb(255, 0, 0), qRgb(255, 0, 0)},  // just above 3 : 1
        {kWhite, kBlack, kBlack},
        {kWhite, kNoColour, kBlack},
        {kBlack, kBlack, kWhite},
        {kBlack, kYellow, kYellow},
        {kBlack, kDarkBlue, kWhite},                      // dark blue on black, 2.1 : 1
        {kLightGrey, kLightGrey, kBlack},
    };
    for (const Case& c : cases) {
        const QRgb shown = readableTextColour(c.colour, c.background);
        EXPECT_EQ(shown, c.shown) << std::hex << c.background << " " << c.colour;
        EXPECT_GE(contrastRatio(shown, c.background), 3.0) << std::hex << c.colour;
    }
}
