// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/interference_scene.h"

#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/scene_pen.h"

namespace workbench {

using namespace scene;

namespace {
constexpr double kSlitY = 20;  // the slits' centres lie at ±20
// The arcs' angles were tuned with this value of π; the erase arcs cover the drawn
// ones only with the same value.
constexpr double kArcPi = 3.1415;
// The wave fronts drawn from each slit: as many as reach the screen.
int frontCount(const InterferenceGeometry& g) { return static_cast<int>((g.screenX - kGratingX) / g.waveStep); }
}  // namespace

void InterferenceScene::start()
{
    ScenePen pen(s);
    pen.useSceneFrame();
    s.setPenWidth(1);
    pen.segment(kLeft, kTop, kLeft, kBottom, kBlack);
    pen.axis(0, 1, 1);
}

void InterferenceScene::drawFrame(int nm)
{
    ScenePen pen(s);
    shared.takeBandColour(nm);
    const QRgb colour = shared.drawColour();
    const InterferenceGeometry g = interferenceGeometry(nm, kArcPi);

    // The barrier: a short dash on each side of the axis, then the slit, then the wall.
    s.setPenWidth(3);
    for (int i = 0; i <= 1; ++i)
        pen.segment(kGratingX, kSlitY * i, kGratingX, kSlitY * i + g.slitDash, kBlack);
    s.lineTo(kGratingX, s.currentY() + kBottom, kBlack);
    for (int i = 0; i <= 1; ++i)
        pen.segment(kGratingX, -kSlitY * i, kGratingX, -kSlitY * i - g.slitDash, kBlack);
    s.lineTo(kGratingX, s.currentY() - kBottom, kBlack);

    // Each front starts with a dot at the slit's centre. The fronts never reach the
    // centre, so the twenty dots are one: it is set once.
    s.drawPoint(kGratingX, -kSlitY, kBlack);
    for (int i = 1; i <= frontCount(g); ++i)
        s.drawArc(kGratingX, -kSlitY, i * g.waveStep, colour, g.arcStart, g.arcEnd);
    pen.segment(g.screenX, -g.firstOrderY, g.screenX + kMarkLength, -g.firstOrderY, colour);
    pen.segment(g.screenX, kTop, g.screenX, kBottom, kBlack);
    s.setPenWidth(5);
    pen.segment(g.screenX, 0, g.screenX + kMarkLength, 0, colour);
    s.setPenWidth(3);

    s.drawPoint(kGratingX, kSlitY, kBlack);
    for (int i = 1; i <= frontCount(g); ++i)
        s.drawArc(kGratingX, kSlitY, i * g.waveStep, colour, g.arcStart, g.arcEnd);
    pen.segment(g.screenX, g.firstOrderY, g.screenX + kMarkLength, g.firstOrderY, colour);
    s.setPenWidth(5);
    pen.segment(g.screenX, 0, g.screenX + kMarkLength, 0, colour);

    // The incident plane wave.
    s.setPenWidth(1);
    for (int i = 0; i <= kLastLine; ++i)
        pen.segment(kLeft, kFixedSpacing * i, kGratingX, kFixedSpacing * i, colour);
    for (int i = 0; i <= kLastLine; ++i)
        pen.segment(kLeft, -kFixedSpacing * i, kGratingX, -kFixedSpacing * i, colour);
}

void InterferenceScene::erase(int nm, bool paused)
{
    ScenePen pen(s);
    if (!paused) {
        const InterferenceGeometry g = interferenceGeometry(nm, kArcPi);
        const ArcSpan arcs = interferenceEraseArc(kArcPi);
        // A thin line only: the barrier's edges stay until the next frame covers them.
        s.setPenWidth(1);
        pen.segment(kGratingX, kTop, kGratingX, kBottom, kBackground);
        // Twice the width of the fronts, over a wider angle than any wavelength draws.
        s.setPenWidth(6);
        for (const double centreY : {-kSlitY, kSlitY}) {
            s.drawPoint(kGratingX, centreY, kBackground);
            for (int i = 1; i <= frontCount(g); ++i)
                s.drawArc(kGratingX, centreY, i * g.waveStep, kBackground, arcs.start, arcs.end);
        }
        pen.segment(g.screenX, -g.firstOrderY, g.screenX + kMarkLength, -g.firstOrderY, kBackground);
        pen.segment(g.screenX, g.firstOrderY, g.screenX + kMarkLength, g.firstOrderY, kBackground);
        s.setPenWidth(5);
        pen.segment(g.screenX, 0, g.screenX + kMarkLength, 0, kBackground);
        pen.segment(g.screenX, kTop, g.screenX, kBottom, kBackground);
    }
    s.setPenWidth(1);
}

}  // namespace workbench
