// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prism of Lab 4: white light falls on a 60° glass prism and leaves it split into
// colours. Every frame sends one more colour of the rainbow strip through the prism,
// refracted by Snell's law at both faces with the index that colour has in the glass
// (optics/prism.h), so that a fan builds up on a screen, violet bent most towards the
// base and red least; nothing is erased. Coordinates (−300, −300)-(300, 300), y
// downwards; the strip is read in (0, 0)-(380, 100).

#include "optics/prism.h"
#include "platform/model/surface.h"

class PrismScene {
public:
    // The prism: apex up, base on y = 100, sides 240 long.
    static constexpr optics::Prism kPrism{{0, -107.8}, {-120, 100}, {120, 100}};
    // The white light comes from x = −290 to the middle of the left face; the screen stands at x = 270.
    static constexpr double kLightFromX = -290;
    static constexpr double kScreenX = 270;

    PrismScene(Surface& picture, Surface& strip) : s_(picture), strip_(strip) {}

    // A grey picture for the prism, the strip's coordinates, the counter at its start.
    void prepare();
    // The pen of the animation; set when it starts.
    void startPen() { s_.setPenWidth(kPenWidth); }
    // One frame: the prism, the white light, the next colour through it, the screen.
    void drawFrame();

    int frameCounter() const { return frameCounter_; }
    QRgb rayColour() const { return rayColour_; }
    // The wavelength of the strip's colour of the last frame, nm.
    double rayNm() const { return rayNm_; }

    // Where the white light meets the prism, and its direction: the passage of least
    // deviation for yellow light, as a prism is set on a spectroscope.
    static QPointF entryPoint();
    static QPointF whiteLightDirection();

private:
    static constexpr int kPenWidth = 3;
    void drawWhiteLight();

    Surface& s_;
    Surface& strip_;
    int frameCounter_ = 0;
    QRgb rayColour_ = kBlack;
    double rayNm_ = 0;
};
