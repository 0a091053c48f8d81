// SPDX-License-Identifier: GPL-3.0-or-later
// The rainbow window: its buttons and its once-a-second timer drive the scene.
#include "demos/model/rainbow_scene.h"
#include "demos/rainbow_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

namespace {

using rainbow::kStripeColours;

// The window runs on the fixture's services, so services.advance() stands in for real seconds of
// its timer.
class RainbowTest : public WindowTest {
protected:
    RainbowWindow& rainbow = forms->get<RainbowWindow>();

    // The window as painted, at its design size.
    QImage shown() const { return rainbow.grab().toImage(); }

    // Buttons are found by caption, so the captions are part of what these tests check.
    void press(const char* caption) { buttonCaptioned(rainbow, QString::fromUtf8(caption)).click(); }
    // One second is one step of the scene.
    void tick() { services.advance(1.0); }
    // The colour in the middle of stripe k, right half.
    QRgb stripe(int k) const { return shown().pixel(350, k * 20 + 15); }
    bool blank() const
    {
        const QImage image = shown();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 420; ++x)
                if (image.pixel(x, y) != rainbow::kBackground)
                    return false;
        return true;
    }
};

TEST_F(RainbowTest, OneStepEverySecondAfterTheStart)
{
    // No timer runs before a button is pressed.
    EXPECT_EQ(services.armedTickers(), 0);
    press("Радуга 1");
    // The first step comes only when the full 1000 ms have passed: 0.999 s shows nothing, 0.001 s
    // more shows stripe 1.
    services.advance(0.999);
    EXPECT_TRUE(blank()) << "the timer fires after 1000 ms";
    services.advance(0.001);
    EXPECT_EQ(stripe(1), kStripeColours[0]);
    EXPECT_EQ(stripe(2), rainbow::kBackground);
    tick();
    EXPECT_EQ(stripe(2), kStripeColours[1]);
}

TEST_F(RainbowTest, SecondSentenceMidCycleClearsAndStartsAgain)
{
    press("Радуга 1");
    for (int i = 0; i < 3; ++i)
        tick();
    // A press mid-cycle clears at once, before the next tick.
    press("Радуга 2");
    EXPECT_TRUE(blank());
    tick();
    EXPECT_EQ(stripe(1), kStripeColours[0]);
    EXPECT_EQ(stripe(2), rainbow::kBackground);
}

TEST_F(RainbowTest, ClearingStopsTheTicks)
{
    press("Радуга 1");
    tick();
    tick();
    press("Очистка");
    EXPECT_TRUE(blank());
    // Clearing disarms the timer, so five more seconds paint nothing.
    EXPECT_EQ(services.armedTickers(), 0);
    services.advance(5);
    EXPECT_TRUE(blank());
    press("Радуга 1");
    tick();
    EXPECT_EQ(stripe(1), kStripeColours[0]);
    EXPECT_EQ(stripe(2), rainbow::kBackground);
}

TEST_F(RainbowTest, TheTimerStopsWhenTheRainbowIsComplete)
{
    press("Радуга 2");
    for (int k = 1; k <= 7; ++k)
        tick();
    EXPECT_EQ(stripe(7), kStripeColours[6]);
    // After the seventh tick the timer is disarmed.
    EXPECT_EQ(services.armedTickers(), 0) << "nothing ticks once the rainbow is complete";
    const QImage complete = shown();
    services.advance(10);
    EXPECT_TRUE(shown() == complete);
    press("Радуга 2");  // a press starts it again from the first word
    EXPECT_TRUE(blank());
    tick();
    EXPECT_EQ(stripe(1), kStripeColours[0]);
    EXPECT_EQ(stripe(2), rainbow::kBackground);
}

TEST_F(RainbowTest, HidingKeepsTheAnimationRunning)
{
    // The window is shown and then hidden; ticks keep painting the scene while it is hidden.
    rainbow.showInFront();
    press("Радуга 1");
    rainbow.hide();
    tick();
    tick();
    EXPECT_EQ(stripe(2), kStripeColours[1]);
}

}  // namespace
