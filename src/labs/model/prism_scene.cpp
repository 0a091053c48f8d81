// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/prism_scene.h"

#include "labs/model/lab4.h"
#include "resources/rainbow_strip.h"

#include <cmath>

namespace {

constexpr Surface::Rect kPrismPicture{-300, -300, 300, 300};
constexpr Surface::Rect kStripReading{0, 0, 380, 100};
// The strip is read along this row, from this abscissa leftwards as the counter grows.
constexpr double kStripRow = 5;
constexpr double kStripStart = 350;
// The screen's ends.
constexpr double kScreenTop = -20;
constexpr double kScreenBottom = 200;
// White on the light grey glass colour is hardly visible (contrast 1.3 : 1): the white
// light is drawn as a white line with a dark edge on either side.
constexpr QRgb kLightEdge = hexColour(0x505050);
constexpr int kLightEdgeWidth = 7;

}  // namespace

QPointF PrismScene::entryPoint() { return (kPrism.apex + kPrism.entryCorner) / 2; }

QPointF PrismScene::whiteLightDirection()
{
    return optics::leastDeviationDirection(kPrism, optics::kPictureGlass.index(optics::kSodiumDNm));
}

void PrismScene::prepare()
{
    strip_.setUserRect(kStripReading.x1, kStripReading.y1, kStripReading.x2, kStripReading.y2);
    s_.setUserRect(kPrismPicture.x1, kPrismPicture.y1, kPrismPicture.x2, kPrismPicture.y2);
    s_.clear();
    s_.setBackground(lab4::kGlass);
    frameCounter_ = 1;
}

void PrismScene::drawWhiteLight()
{
    const QPointF from = optics::pointAtX(entryPoint(), whiteLightDirection(), kLightFromX);
    const QPointF to = entryPoint();
    const int width = s_.penWidth();
    s_.setPenWidth(kLightEdgeWidth);
    s_.drawLine(from.x(), from.y(), to.x(), to.y(), kLightEdge);
    s_.setPenWidth(width);
    s_.drawLine(from.x(), from.y(), to.x(), to.y(), kWhite);
}

void PrismScene::drawFrame()
{
    s_.drawPoint(kPrism.entryCorner.x(), kPrism.entryCorner.y(), kBlack);
    s_.lineTo(kPrism.apex.x(), kPrism.apex.y(), kBlack);
    s_.lineTo(kPrism.exitCorner.x(), kPrism.exitCorner.y(), kBlack);
    s_.lineTo(kPrism.entryCorner.x(), kPrism.entryCorner.y(), kBlack);

    frameCounter_ = lab4::nextFrameCounter(frameCounter_);
    // From the red part of the strip towards its violet end as the counter grows; the
    // strip's column tells the wavelength of its colour.
    const double stripX = kStripStart - frameCounter_;
    rayColour_ = strip_.colourAt(stripX, kStripRow);
    rayNm_ = resources::rainbowStripNm(std::floor(strip_.toPixel(stripX, kStripRow).x()));

    drawWhiteLight();
    const double n = optics::kPictureGlass.index(rayNm_);
    if (const std::optional<optics::PrismRay> ray =
            optics::traceThroughPrism(kPrism, entryPoint(), whiteLightDirection(), n)) {
        const QPointF onScreen = optics::pointAtX(ray->exit, ray->outside, kScreenX);
        s_.drawPoint(ray->entry.x(), ray->entry.y(), rayColour_);
        s_.lineTo(ray->exit.x(), ray->exit.y(), rayColour_);
        s_.lineTo(onScreen.x(), onScreen.y(), rayColour_);
    }

    s_.drawPoint(kScreenX, kScreenTop, kBlack);
    s_.lineTo(kScreenX, kScreenBottom, kBlack);
}
