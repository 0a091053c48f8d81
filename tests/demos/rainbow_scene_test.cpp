// SPDX-License-Identifier: GPL-3.0-or-later
// The rainbow scene painted without its window: seven words and stripes in seven ticks,
// after which the rainbow stays complete.
#include "demos/model/rainbow_scene.h"
#include "demos/model/rainbow_texts.h"
#include "optics/colour_model.h"
#include "support/scene_image.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using rainbow::kStripeColours;

class RainbowSceneTest : public ::testing::Test {
protected:
    // The scene as painted now; its user coordinates are its pixels.
    QImage painted() const { return SceneImage(scene, rainbow::kPictureSize).image(); }
    QRgb pixel(int x, int y) const { return painted().pixel(x, y); }
    static double textWidth(const QString& text) { return QFontMetricsF(rainbow::RainbowScene::font()).horizontalAdvance(text); }

    // The colour in the middle of stripe k, left half (x < 300) or right half.
    QRgb stripe(int k, bool rightHalf) const { return pixel(rightHalf ? 350 : 250, k * 20 + 15); }
    bool blank() const
    {
        const QImage image = painted();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 420; ++x)
                if (image.pixel(x, y) != rainbow::kBackground)
                    return false;
        return true;
    }
    // The right end of the black part of the word on row k: a measure of which word it is.
    // Text is antialiased: a pixel counts as the word's black when it is nearly black.
    int wordEnd(int k) const
    {
        const QImage image = painted();
        int end = -1;
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (QColor(image.pixel(x, y)).value() < 40 && x > end)
                    end = x;
        return end;
    }
    bool hasColour(int k, QRgb c) const
    {
        const QImage image = painted();
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (image.pixel(x, y) == c)
                    return true;
        return false;
    }

    rainbow::RainbowScene scene;
};

TEST_F(RainbowSceneTest, SevenWordsThenTheRainbowStaysWhole)
{
    scene.start(false);
    EXPECT_TRUE(blank());
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(scene.finished());
        scene.tick();
        EXPECT_EQ(scene.step(), k);
        EXPECT_EQ(stripe(k, false), kStripeColours[k - 1]) << k;
        EXPECT_EQ(stripe(k, true), kStripeColours[k - 1]) << k;
        EXPECT_TRUE(hasColour(k, rainbow::letterColour(k))) << "first letter of word " << k;
        EXPECT_GT(wordEnd(k), 100) << "rest of word " << k;
        if (k < 7) {
            EXPECT_EQ(stripe(k + 1, true), rainbow::kBackground) << k;
        }
    }
    // Finished: further ticks leave the whole rainbow and the whole sentence as they are.
    EXPECT_TRUE(scene.finished());
    const QImage complete = painted();
    scene.tick();
    scene.tick();
    EXPECT_EQ(scene.step(), 7);
    EXPECT_TRUE(painted() == complete);
}

// Every initial letter reads at 4.5 : 1 or better on its tile, and keeps the hue of its
// stripe; only the pure blue needs lightening to read on black.
TEST_F(RainbowSceneTest, InitialLettersContrastWithTheirGround)
{
    for (const bool second : {false, true}) {
        scene.start(second);
        for (int k = 1; k <= 7; ++k) {
            scene.tick();
            const QRgb letter = rainbow::letterColour(k);
            EXPECT_GE(optics::contrastRatio(letter, rainbow::kLetterGround), 4.5) << k;
            // The letter's cell holds the ground and the letter's colour, nothing else.
            const auto& words = second ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence;
            const double width = textWidth(words[static_cast<std::size_t>(k - 1)].toString().left(1));
            const int right = static_cast<int>(100 + width);
            // Antialiased: every pixel lies between the ground and the letter's colour.
            const QImage image = painted();
            int letterPixels = 0;
            for (int y = k * 20 + 1; y < k * 20 + 20; ++y)
                for (int x = 99; x < right; ++x) {
                    const QColor c(image.pixel(x, y));
                    const QColor l(letter);
                    EXPECT_TRUE(c.red() <= l.red() && c.green() <= l.green() && c.blue() <= l.blue())
                        << k << " at " << x << "," << y;
                    letterPixels += image.pixel(x, y) == letter;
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
    scene.start(false);
    for (int k = 1; k <= 7; ++k)
        scene.tick();
    // From y = 25 to 165 between x = 200 and 400, with no gap between stripes.
    for (int y = 25; y < 165; ++y) {
        const QRgb expected = kStripeColours[static_cast<std::size_t>((y - 25) / 20)];
        EXPECT_EQ(pixel(210, y), expected) << y;
        EXPECT_EQ(pixel(395, y), expected) << y;
    }
    EXPECT_EQ(pixel(210, 23), rainbow::kBackground);
    EXPECT_EQ(pixel(405, 100), rainbow::kBackground);
}

TEST_F(RainbowSceneTest, SecondSentenceStartsAtItsFirstWord)
{
    scene.start(false);
    for (int i = 0; i < 3; ++i)
        scene.tick();
    const int firstSentenceEnd = wordEnd(1);  // "Каждый"
    scene.start(true);
    EXPECT_TRUE(blank());
    EXPECT_EQ(scene.step(), 0);
    EXPECT_TRUE(scene.secondSentence());
    scene.tick();
    EXPECT_EQ(scene.step(), 1);
    const int secondSentenceEnd = wordEnd(1);  // "Как"
    EXPECT_NEAR(secondSentenceEnd, 100 + textWidth(QStringLiteral("Как")), 3);
    EXPECT_LT(secondSentenceEnd + 20, firstSentenceEnd);
    EXPECT_EQ(stripe(2, true), rainbow::kBackground);
}

TEST_F(RainbowSceneTest, ClearEmptiesTheSurfaceAndRestartsTheCycle)
{
    scene.start(false);
    scene.tick();
    scene.tick();
    scene.clear();
    EXPECT_TRUE(blank());
    EXPECT_EQ(scene.step(), 0);
    scene.tick();
    EXPECT_EQ(scene.step(), 1);
    EXPECT_EQ(stripe(1, true), kStripeColours[0]);
}

}  // namespace
