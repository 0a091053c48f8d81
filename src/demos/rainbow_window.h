// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rainbow window: two buttons start the rainbow scene with one of two mnemonic
// sentences, a third stops and clears; the scene ticks once a second, also while the
// window is hidden, until the rainbow is complete.

#include "demos/model/rainbow_scene.h"
#include "platform/window.h"

#include <memory>

class Ticker;

class RainbowWindow final : public Window {
    Q_OBJECT
public:
    explicit RainbowWindow(WindowRegistry& forms);
    ~RainbowWindow() override;


private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    void startFirstSentence() { startCycle(false); }
    void startSecondSentence() { startCycle(true); }
    void startCycle(bool secondSentence);
    void tick();
    void clearRainbow();
    void enableTimer();

    Button* firstSentenceButton = nullptr;
    Button* secondSentenceButton = nullptr;
    Button* clearButton = nullptr;
    std::unique_ptr<Ticker> tickTimer;
    rainbow::RainbowScene scene;
};
