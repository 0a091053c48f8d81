// The rainbow: seven words and stripes in seven ticks, the wipe in the eighth.
#include "demos/rainbow_window.h"
#include "support/window_fixture.h"

namespace {

const Colour kStripes[7] = {
    hexColour(0xFF0000), hexColour(0xFFC080), hexColour(0xFFFF00), hexColour(0x00FF00),
    hexColour(0x00FFFF), hexColour(0x0000FF), hexColour(0xFF00FF),
};

class RainbowTest : public WindowTest {
protected:
    Form12& rainbow = forms->get<Form12>();
    Surface& s = rainbow.surface();

    void tick() { services.advance(1.0); }
    // The colour in the middle of stripe k, left half (x < 300) or right half.
    Colour stripe(int k, bool rightHalf) const { return s.pixel(rightHalf ? 350 : 250, k * 20 + 15); }
    bool blank() const
    {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 420; ++x)
                if (s.pixel(x, y) != s.BackColor())
                    return false;
        return true;
    }
    // The right end of the black part of the word on row k: a measure of which word it is.
    int wordEnd(int k) const
    {
        int end = -1;
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (s.pixel(x, y) == kBlack)
                    end = std::max(end, x);
        return end;
    }
    bool hasColour(int k, Colour c) const
    {
        for (int y = k * 20; y < k * 20 + 20; ++y)
            for (int x = 100; x < 200; ++x)
                if (s.pixel(x, y) == c)
                    return true;
        return false;
    }
};

TEST_F(RainbowTest, EightTickCycle)
{
    EXPECT_EQ(services.armedTickers(), 0);
    rainbow.Command1_Click();
    services.advance(0.999);
    EXPECT_TRUE(blank()) << "the timer fires after 1000 ms";
    services.advance(0.001);
    for (int k = 1; k <= 7; ++k) {
        if (k > 1)
            tick();
        EXPECT_EQ(rainbow.rainbowStep, k);
        EXPECT_EQ(stripe(k, false), kStripes[k - 1]) << k;
        EXPECT_EQ(stripe(k, true), kStripes[k - 1]) << k;
        EXPECT_TRUE(hasColour(k, kStripes[k - 1])) << "first letter of word " << k;
        EXPECT_GT(wordEnd(k), 100) << "rest of word " << k;
        if (k < 7) {
            EXPECT_EQ(stripe(k + 1, true), s.BackColor()) << k;
        }
    }
    tick();  // the eighth: words and left halves go, right halves stay
    EXPECT_EQ(rainbow.rainbowStep, 0);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(stripe(k, false), s.BackColor()) << k;
        EXPECT_EQ(stripe(k, true), kStripes[k - 1]) << k;
        EXPECT_EQ(wordEnd(k), -1) << k;
    }
    tick();  // and the cycle starts again with the first word
    EXPECT_EQ(rainbow.rainbowStep, 1);
    EXPECT_TRUE(hasColour(1, kStripes[0]));
    EXPECT_EQ(stripe(1, false), kStripes[0]);
}

TEST_F(RainbowTest, SecondSentenceMidCycleStartsAtItsFirstWord)
{
    rainbow.Command1_Click();
    for (int i = 0; i < 3; ++i)
        tick();
    const int firstSentenceEnd = wordEnd(1);  // "Каждый"
    rainbow.Command3_Click();
    EXPECT_TRUE(blank());
    EXPECT_EQ(rainbow.rainbowStep, 0);
    EXPECT_TRUE(rainbow.secondSentence);
    tick();
    EXPECT_EQ(rainbow.rainbowStep, 1);
    const int secondSentenceEnd = wordEnd(1);  // "Как"
    EXPECT_NEAR(secondSentenceEnd, 100 + s.TextWidth(QStringLiteral("Как")), 3);
    EXPECT_LT(secondSentenceEnd + 20, firstSentenceEnd);
    EXPECT_EQ(stripe(2, true), s.BackColor());
}

TEST_F(RainbowTest, ClearingStopsTheTicks)
{
    rainbow.Command1_Click();
    tick();
    tick();
    rainbow.Command2_Click();
    EXPECT_TRUE(blank());
    EXPECT_EQ(rainbow.rainbowStep, 0);
    EXPECT_EQ(services.armedTickers(), 0);
    services.advance(5);
    EXPECT_TRUE(blank());
    rainbow.Command1_Click();
    tick();
    EXPECT_EQ(rainbow.rainbowStep, 1);
    EXPECT_EQ(stripe(1, true), kStripes[0]);
}

}  // namespace
