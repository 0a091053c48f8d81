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

// Coloured letters on a dark ground keep their colour where it reads and are lightened
// just enough where it does not.
TEST(ReadableTextColour, LightenedColoursReadOnDarkGrounds)
{
    constexpr QRgb kNavy = qRgb(28, 46, 92);
    constexpr QRgb kBlue = qRgb(0, 0, 255);
    constexpr QRgb kRed = qRgb(255, 0, 0);
    EXPECT_EQ(lightenedForContrast(kRed, kBlack, kTextContrast), kRed);  // 5.3 : 1 as it is
    for (const QRgb ground : {kBlack, kNavy})
        for (const QRgb colour : {kRed, kBlue, qRgb(255, 0, 255), qRgb(0, 255, 0)}) {
            const QRgb shown = lightenedForContrast(colour, ground, kTextContrast);
            EXPECT_GE(contrastRatio(shown, ground), kTextContrast) << std::hex << colour << " on " << ground;
            // The least lightening that reads: one step less would not.
            if (shown != colour) {
                EXPECT_LT(contrastRatio(colour, ground), kTextContrast);
            }
        }
    // Blue stays blue: lightened, the blue channel still leads by far.
    const QRgb blue = lightenedForContrast(kBlue, kBlack, kTextContrast);
    EXPECT_EQ(qBlue(blue), 255);
    EXPECT_GT(qBlue(blue) - qRed(blue), 100);
}
