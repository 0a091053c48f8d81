// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/scene_pen.h"
#include "workbench/scenes/workbench_scenes.h"

#include <QPaintDevice>
#include <cmath>
#include <numbers>

namespace workbench {

using namespace scene;

namespace {

constexpr double kSlitY = 20;  // the far edges of the slits lie at ±20
// The arcs' angles were tuned with this value of π.
constexpr double kArcPi = 3.1415;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Wave fronts are smoothed while their stroke is under this many device pixels wide. A wider
// stroke (the drawing shown at twice its size or more) shows steps of a fraction of its width
// without smoothing, and the forty-odd fronts of a frame cost a quarter of the time.
constexpr double kSmoothFrontsUnderDevicePixels = 4;
constexpr double kFrontWidth = 3;  // design pixels

// The wave fronts drawn from each slit: as many as reach the screen.
int frontCount(const InterferenceGeometry& g) { return static_cast<int>((g.screenX - kGratingX) / g.waveStep); }

// Qt's arc angles: sixteenths of a degree, counter-clockwise on screen.
int sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16)); }

// The wave fronts of one slit: arcs from `start` to `end` (radians counter-clockwise on
// screen; with start > end the arc passes angle 0), antialiased where they are thin.
void fronts(ScenePen& pen, double slitY, const InterferenceGeometry& g, QRgb colour)
{
    const double from = std::fmod(std::abs(g.arcStart), kTwoPi);
    double span = std::fmod(std::abs(g.arcEnd), kTwoPi) - from;
    if (span <= 0)
        span += kTwoPi;
    QPainter& p = pen.painter();
    QPen stroke{QColor(colour)};
    stroke.setWidthF(kFrontWidth);
    stroke.setCapStyle(Qt::FlatCap);
    p.setPen(stroke);
    const double devicePerDesign = p.transform().m11() * (p.device() ? p.device()->devicePixelRatioF() : 1.0);
    p.setRenderHint(QPainter::Antialiasing, kFrontWidth * devicePerDesign < kSmoothFrontsUnderDevicePixels);
    const QPointF centre = pen.view()(kGratingX, slitY);
    for (int i = 1; i <= frontCount(g); ++i) {
        const double r = pen.view().lengthX(i * g.waveStep);
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(from), sixteenths(span));
    }
}

}  // namespace

void InterferenceScene::paint(ScenePen& pen) const
{
    pen.leftEdge();
    pen.axis(0, 1, 1);
    for (const int nm : model.heldFrames())
        if (nm != model.wavelength())
            paintFrame(pen, nm);
    paintFrame(pen, model.wavelength());
}

void InterferenceScene::paintFrame(ScenePen& pen, int nm)
{
    const QRgb colour = optics::bandColour(nm, kBlack);
    const InterferenceGeometry g = interferenceGeometry(nm, kArcPi);

    // The barrier: a short dash on each side of the axis, the slit, then the wall.
    for (const double sign : {1.0, -1.0}) {
        pen.line(kGratingX, 0, kGratingX, sign * g.slitDash, kBlack, 3);
        pen.line(kGratingX, sign * kSlitY, kGratingX, sign * (kSlitY + g.slitDash + kBottom), kBlack, 3);
    }
    for (const double sign : {-1.0, 1.0}) {
        fronts(pen, sign * kSlitY, g, colour);
        pen.mark(g.screenX, sign * g.firstOrderY, colour, 3);
        pen.line(g.screenX, kTop, g.screenX, kBottom, kBlack, 3);
        pen.mark(g.screenX, 0, colour, 5);
    }
    // The incident plane wave.
    for (int i = 0; i <= kLastLine; ++i) {
        pen.line(kLeft, kFixedSpacing * i, kGratingX, kFixedSpacing * i, colour);
        pen.line(kLeft, -kFixedSpacing * i, kGratingX, -kFixedSpacing * i, colour);
    }
}

}  // namespace workbench
