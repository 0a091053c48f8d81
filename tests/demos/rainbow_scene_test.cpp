// SPDX-License-Identifier: GPL-3.0-or-later
// The rainbow scene on its own surface: seven words and stripes in seven ticks, after
// which the rainbow stays complete.
#include "demos/model/rainbow_scene.h"
#include "demos/model/rainbow_texts.h"
#include "optics/colour_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using rainbow::kStripeColours;

class RainbowSceneTest : public ::testing::Test {
protected:
    RainbowSceneTest() { rainbow::RainbowScene::prepare(surface); }

    // The colour in the middle of stripe k, left half (x < 300) or right half.
    QRgb stripe(int k, bool rightHalf) const { return surface.pixel(rightHalf ? 350 : 250, k * 20 + 15); }
    bool blank() const
    {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 420; ++x)
                if (surface.pixel(x, y) != surface.background())
                    return false;
        return true;
    }
    // The right end of the black part of the word on row k: a measure of which word it is.
    int wordEnd(int k) const
    {
        int end = -1;
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (surface.pixel(x, y) == kBlack)
                    end = std::max(end, x);
        return end;
    }
    bool hasColour(int k, QRgb c) const
    {
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (surface.pixel(x, y) == c)
                    return true;
        return false;
    }

    Surface surface{QSize(460, 460), rainbow::kBackground};
    rainbow::RainbowScene scene;
};

TEST_F(RainbowSceneTest, SevenWordsThenTheRainbowStaysWhole)
{
    scene.start(surface, false);
    EXPECT_TRUE(blank());
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(scene.finished());
        scene.tick(surface);
        EXPECT_EQ(scene.step(), k);
        EXPECT_EQ(stripe(k, false), kStripeColours[k - 1]) << k;
        EXPECT_EQ(stripe(k, true), kStripeColours[k - 1]) << k;
        EXPECT_TRUE(hasColour(k, rainbow::letterColour(k))) << "first letter of word " << k;
        EXPECT_GT(wordEnd(k), 100) << "rest of word " << k;
        if (k < 7) {
            EXPECT_EQ(stripe(k + 1, true), surface.background()) << k;
        }
    }
    // Finished: further ticks leave the whole rainbow and the whole sentence as they are.
    EXPECT_TRUE(scene.finished());
    const QImage complete = surface.image();
    scene.tick(surface);
    scene.tick(surface);
    EXPECT_EQ(scene.step(), 7);
    EXPECT_TRUE(surface.image() == complete);
}

// Every initial letter reads at 4.5 : 1 or better on its tile, and keeps the hue of its
// stripe; only the pure blue needs lightening to read on black.
TEST_F(RainbowSceneTest, InitialLettersContrastWithTheirGround)
{
    for (const bool second : {false, true}) {
        scene.start(surface, second);
        for (int k = 1; k <= 7; ++k) {
            scene.tick(surface);
            const QRgb letter = rainbow::letterColour(k);
            EXPECT_GE(optics::contrastRatio(letter, rainbow::kLetterGround), 4.5) << k;
            // The letter's cell holds the ground and the letter's colour, nothing else.
            const auto& words = second ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence;
            const double width = surface.textWidth(QString::fromUtf8(words[static_cast<std::size_t>(k - 1)].first));
            const int right = static_cast<int>(100 + width);
            int letterPixels = 0;
            for (int y = k * 20 + 1; y < k * 20 + 20; ++y)
                for (int x = 99; x < right; ++x) {
                    const QRgb c = surface.pixel(x, y);
                    EXPECT_TRUE(c == rainbow::kLetterGround || c == letter) << k << " at " << x << "," << y;
                    letterPixels += c == letter;
                }
            EXPECT_GT(letterPixels, 15) << k;
        }
    }
    EXPECT_EQ(rainbow::letterColour(1), kStripeColours[0]);  // red reads on black as it is
    const QColor blue = QColor(rainbow::letterColour(6));
    EXPECT_EQ(blue.blue(), 255);
    EXPECT_GT(blue.blue(), blue.red() + 100);
    EXPECT_EQ(blue.red(), blue.green());
}

TEST_F(RainbowSceneTest, StripesTouchAndFormOneBand)
{
    scene.start(surface, false);
    for (int k = 1; k <= 7; ++k)
        scene.tick(surface);
    // From y = 25 to 165 between x = 200 and 400, with no gap between stripes.
    for (int y = 25; y < 165; ++y) {
        const QRgb expected = kStripeColours[static_cast<std::size_t>((y - 25) / 20)];
        EXPECT_EQ(surface.pixel(210, y), expected) << y;
        EXPECT_EQ(surface.pixel(395, y), expected) << y;
    }
    EXPECT_EQ(surface.pixel(210, 23), surface.background());
    EXPECT_EQ(surface.pixel(405, 100), surface.background());
}

TEST_F(RainbowSceneTest, SecondSentenceStartsAtItsFirstWord)
{
    scene.start(surface, false);
    for (int i = 0; i < 3; ++i)
        scene.tick(surface);
    const int firstSentenceEnd = wordEnd(1);  // "Каждый"
    scene.start(surface, true);
    EXPECT_TRUE(blank());
    EXPECT_EQ(scene.step(), 0);
    EXPECT_TRUE(scene.secondSentence());
    scene.tick(surface);
    EXPECT_EQ(scene.step(), 1);
    const int secondSentenceEnd = wordEnd(1);  // "Как"
    EXPECT_NEAR(secondSentenceEnd, 100 + surface.textWidth(QStringLiteral("Как")), 3);
    EXPECT_LT(secondSentenceEnd + 20, firstSentenceEnd);
    EXPECT_EQ(stripe(2, true), surface.background());
}

TEST_F(RainbowSceneTest, ClearEmptiesTheSurfaceAndRestartsTheCycle)
{
    scene.start(surface, false);
    scene.tick(surface);
    scene.tick(surface);
    scene.clear(surface);
    EXPECT_TRUE(blank());
    EXPECT_EQ(scene.step(), 0);
    scene.tick(surface);
    EXPECT_EQ(scene.step(), 1);
    EXPECT_EQ(stripe(1, true), kStripeColours[0]);
}

}  // namespace
