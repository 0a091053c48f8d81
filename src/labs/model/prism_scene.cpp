// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/prism_scene.h"

#include "labs/model/lab4.h"
#include "optics/spectral_colour.h"
#include "resources/rainbow_strip.h"

#include <QPainter>
#include <cmath>

namespace {

// The strip is read across 380 units of its box, 497 design pixels wide, from this
// abscissa leftwards as the counter grows: the column tells the wavelength of its colour.
constexpr double kStripUnits = 380;
constexpr double kStripBoxPixels = 497;
constexpr double kStripStart = 350;
// The screen's ends.
constexpr double kScreenTop = -20;
constexpr double kScreenBottom = 200;
// White on the light grey glass colour is hardly visible (contrast 1.3 : 1): the white
// light is drawn as a white line with a dark edge on either side.
constexpr QRgb kLightEdge = hexColour(0x505050);
constexpr int kLightEdgeWidth = 7;
// The counter runs 2..349: after 348 frames every colour has been sent.
constexpr int kColoursSent = 348;

void stroke(QPainter& p, const SceneView& v, QPointF a, QPointF b, QRgb colour, int width)
{
    QPen pen{QColor(colour)};
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(v(a), v(b));
}

}  // namespace

QRgb PrismScene::background() const { return lab4::kGlass; }

QPointF PrismScene::entryPoint() { return (kPrism.apex + kPrism.entryCorner) / 2; }

QPointF PrismScene::whiteLightDirection()
{
    return optics::leastDeviationDirection(kPrism, optics::kPictureGlass.index(optics::kSodiumDNm));
}

double PrismScene::rayNm(int frameCounter)
{
    const double stripX = kStripStart - frameCounter;
    return resources::rainbowStripNm(std::floor(stripX / kStripUnits * kStripBoxPixels));
}

QRgb PrismScene::rayColour() const
{
    return frames_ == 0 ? kBlack : optics::spectralColour(rayNm(frameCounter_)).rgb();
}

void PrismScene::prepare()
{
    frameCounter_ = 1;
    frames_ = 0;
}

void PrismScene::advance()
{
    frameCounter_ = lab4::nextFrameCounter(frameCounter_);
    ++frames_;
}

void PrismScene::paint(QPainter& p, const SceneView& v) const
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // The fan of every colour sent so far, first counter first.
    int counter = 1;
    for (int frame = 0; frame < std::min(frames_, kColoursSent); ++frame) {
        counter = lab4::nextFrameCounter(counter);
        const double nm = rayNm(counter);
        const double n = optics::kPictureGlass.index(nm);
        if (const std::optional<optics::PrismRay> ray =
                optics::traceThroughPrism(kPrism, entryPoint(), whiteLightDirection(), n)) {
            const QRgb colour = optics::spectralColour(nm).rgb();
            stroke(p, v, ray->entry, ray->exit, colour, kPenWidth);
            stroke(p, v, ray->exit, optics::pointAtX(ray->exit, ray->outside, kScreenX), colour, kPenWidth);
        }
    }
    if (frames_ == 0)
        return;
    p.setPen(QPen(QColor(kBlack), kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{v(kPrism.entryCorner), v(kPrism.apex), v(kPrism.exitCorner)});
    const QPointF from = optics::pointAtX(entryPoint(), whiteLightDirection(), kLightFromX);
    stroke(p, v, from, entryPoint(), kLightEdge, kLightEdgeWidth);
    stroke(p, v, from, entryPoint(), kWhite, kPenWidth);
    p.setRenderHint(QPainter::Antialiasing, false);
    stroke(p, v, {kScreenX, kScreenTop}, {kScreenX, kScreenBottom}, kBlack, kPenWidth);
}
