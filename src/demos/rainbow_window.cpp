// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/rainbow_window.h"

#include "demos/model/rainbow_texts.h"
#include "platform/control_table.h"
#include "platform/services.h"

using namespace rainbow_texts;

namespace {

using ButtonDesign = ControlDesign<RainbowWindow, CommandButton>;

// The window's inner area, twips.
constexpr double kClientWidth = 6825;
constexpr double kClientHeight = 6855;
constexpr double kTickSeconds = 1.0;

}  // namespace

RainbowWindow::RainbowWindow(Forms& forms)
    : Form(forms, tr(kTitle), kClientWidth, kClientHeight)
{
    // Design rows: member, caption, twips geometry, points, colour, role name.
    static const ButtonDesign kButtons[] = {
        {&RainbowWindow::firstSentenceButton, kFirstSentenceCaption, 2160, 4680, 2175, 495, 13.5, kNoColour,
         "firstSentenceButton"},
        {&RainbowWindow::secondSentenceButton, kSecondSentenceCaption, 2160, 5400, 2175, 495, 13.5, kNoColour,
         "secondSentenceButton"},
        {&RainbowWindow::clearButton, kClearCaption, 2160, 6120, 2175, 495, 13.5, kNoColour, "clearButton"},
    };
    setBackgroundColor(rainbow::kBackground);
    createFromTable<CommandButton>(this, kButtons);
    tickTimer = services().makeTicker([this] { tick(); });
    connect(firstSentenceButton, &CommandButton::clicked, this, &RainbowWindow::startFirstSentence);
    connect(secondSentenceButton, &CommandButton::clicked, this, &RainbowWindow::startSecondSentence);
    connect(clearButton, &CommandButton::clicked, this, &RainbowWindow::clearRainbow);
    connect(this, &Form::backgroundClicked, this, &RainbowWindow::onBackgroundClicked);
    setInitialState();
}

RainbowWindow::~RainbowWindow() = default;

void RainbowWindow::setInitialState()
{
    tickTimer->stop();
    showScene(&scene);
}

void RainbowWindow::startCycle(bool secondSentence)
{
    scene.start(secondSentence);
    update();
    enableTimer();
}

void RainbowWindow::tick()
{
    scene.tick();
    update();
    // A finished rainbow stays on the window and costs nothing until a button starts it again.
    if (scene.finished())
        tickTimer->stop();
}

void RainbowWindow::enableTimer()
{
    // Enabling a timer that already runs leaves its rhythm alone.
    if (!tickTimer->active())
        tickTimer->start(kTickSeconds, true);
}

void RainbowWindow::clearRainbow()
{
    scene.clear();
    update();
    tickTimer->stop();
}

void RainbowWindow::onBackgroundClicked() { hide(); }
