// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prism of Lab 4: white light falls on a glass prism and leaves it split into the
// colours of the rainbow strip. Every frame draws one more colour, each bent a little
// more than the one before, so that a fan of colours builds up on a screen; nothing is
// erased. Coordinates (−300, −300)-(300, 300), y downwards; the strip is read in
// (0, 0)-(380, 100).

#include "platform/model/surface.h"

class PrismScene {
public:
    PrismScene(Surface& picture, Surface& strip) : s_(picture), strip_(strip) {}

    // A grey picture for the prism, the strip's coordinates, the counter at its start.
    void prepare();
    // The pen of the animation; set when it starts.
    void startPen() { s_.setPenWidth(kPenWidth); }
    // One frame: the prism, the white light, the next colour through it, the screen.
    void drawFrame();

    int frameCounter() const { return frameCounter_; }
    QRgb rayColour() const { return rayColour_; }

private:
    static constexpr int kPenWidth = 3;
    Surface& s_;
    Surface& strip_;
    int frameCounter_ = 0;
    QRgb rayColour_ = kBlack;
};
