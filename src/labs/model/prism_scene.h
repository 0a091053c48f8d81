// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prism of Lab 4: white light falls on a 60° glass prism and leaves it split into
// colours. Every frame sends one more colour of the rainbow strip through the prism,
// refracted by Snell's law at both faces with the index that colour has in the glass
// (optics/prism.h), so that a fan builds up on a screen, violet bent most towards the
// base and red least. The scene keeps the frames sent so far and paints the whole fan
// every time. Coordinates (−300, −300)-(300, 300), y downwards.

#include "optics/prism.h"
#include "platform/model/scene.h"

class PrismScene final : public Scene {
public:
    // The prism: apex up, base on y = 100, sides 240 long.
    static constexpr optics::Prism kPrism{{0, -107.8}, {-120, 100}, {120, 100}};
    // The white light comes from x = −290 to the middle of the left face; the screen stands at x = 270.
    static constexpr double kLightFromX = -290;
    static constexpr double kScreenX = 270;

    UserRect userRect() const override { return {-300, -300, 300, 300}; }
    QRgb background() const override;
    void paint(QPainter& painter, const SceneView& view) const override;

    // No colours sent yet, the counter at its start.
    void prepare();
    // One frame: the next colour of the strip through the prism.
    void advance();

    int frameCounter() const { return frameCounter_; }
    QRgb rayColour() const;
    // The wavelength of the strip's colour of the last frame, nm.
    double rayNm() const { return rayNm(frameCounter_); }

    // Where the white light meets the prism, and its direction: the passage of least
    // deviation for yellow light, as a prism is set on a spectroscope.
    static QPointF entryPoint();
    static QPointF whiteLightDirection();
    // The wavelength of the strip's colour a frame counter stands for, nm: from the red
    // part of the strip towards its violet end as the counter grows.
    static double rayNm(int frameCounter);

private:
    static constexpr int kPenWidth = 3;
    int frameCounter_ = 0;
    int frames_ = 0;  // frames sent since prepare()
};
