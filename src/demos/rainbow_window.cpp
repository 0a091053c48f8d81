// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/rainbow_window.h"

#include "demos/model/rainbow_texts.h"
#include "platform/control_table.h"
#include "platform/services.h"

using namespace rainbow_texts;

namespace {

// The window's inner area, design pixels.
constexpr QSize kDesignSize{455, 457};
constexpr double kTickSeconds = 1.0;

}  // namespace

RainbowWindow::RainbowWindow(WindowRegistry& forms)
    : Window(forms, tr(kTitle), kDesignSize)
{
    using W = RainbowWindow;
    // Member, caption, geometry, points, colour, role name.
    static const ControlDesign<W> kControls[] = {
        {&W::firstSentenceButton, kFirstSentenceCaption, {144, 312, 145, 33}, 13.5, kNoColour, "firstSentenceButton"},
        {&W::secondSentenceButton, kSecondSentenceCaption, {144, 360, 145, 33}, 13.5, kNoColour,
         "secondSentenceButton"},
        {&W::clearButton, kClearCaption, {144, 408, 145, 33}, 13.5, kNoColour, "clearButton"},
    };
    setBackgroundColor(rainbow::kBackground);
    createFromTable(this, kControls);
    tickTimer = services().makeTicker([this] { tick(); });
    connect(firstSentenceButton, &Button::clicked, this, &RainbowWindow::startFirstSentence);
    connect(secondSentenceButton, &Button::clicked, this, &RainbowWindow::startSecondSentence);
    connect(clearButton, &Button::clicked, this, &RainbowWindow::clearRainbow);
    connect(this, &Window::backgroundClicked, this, &RainbowWindow::onBackgroundClicked);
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
