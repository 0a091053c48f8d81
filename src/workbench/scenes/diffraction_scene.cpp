// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/diffraction_scene.h"

#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/scene_pen.h"

namespace workbench {

using namespace scene;

namespace {
constexpr double kLensHalf = 190;  // the lens reaches this far from the axis
constexpr double kArrowHead = 10;
constexpr double kStripX = 510;    // the strip is read in pixel column 6
}  // namespace

void DiffractionScene::start()
{
    ScenePen pen(s);
    pen.useSceneFrame();
    s.setPenWidth(1);
    pen.segment(kLeft, kTop, kLeft, kBottom, kBlack);
    // Red top row for 761 nm, violet bottom row for 380 nm.
    strip.setUserRect(500, 761, 550, 380);
    pen.axis(0, 100, 200);
}

void DiffractionScene::drawFrame(int nm)
{
    ScenePen pen(s);
    shared.takeOneColour(strip.colourAt(kStripX, nm + 2));
    const QRgb upper = shared.drawColour();
    const QRgb lower = shared.readoutColour();

    // The grating: the dashes below the axis are twice as long as those above.
    s.setPenWidth(3);
    pen.gratingDashes(kFixedSpacing, nm / 100.0, nm / 200.0);

    s.setPenWidth(1);
    const double mark = diffractionMarkY(nm);
    for (int i = 1; i <= 3; ++i) {
        pen.segment(kGratingX, -kFixedSpacing * i, kLensX, -diffractionLensY(nm, i), upper);
        s.lineTo(kScreenX, -mark, upper);
        s.setPenWidth(3);
        pen.rightward(kMarkLength, upper);
        s.setPenWidth(1);
    }
    for (int i = 1; i <= 3; ++i) {
        pen.segment(kGratingX, kFixedSpacing * i, kLensX, diffractionLensY(nm, i), lower);
        s.lineTo(kScreenX, mark, lower);
        s.setPenWidth(3);
        pen.rightward(kMarkLength, lower);
        s.setPenWidth(1);
    }
    s.setPenWidth(3);
    pen.segment(kScreenX, 0, kScreenX + kMarkLength, 0, lower);

    s.setPenWidth(1);
    for (int i = 0; i <= kLastLine; ++i)
        pen.segment(kLeft, kFixedSpacing * i, kGratingX, kFixedSpacing * i, kWhite);
    for (int i = 0; i <= kLastLine; ++i)
        pen.segment(kLeft, -kFixedSpacing * i, kGratingX, -kFixedSpacing * i, kWhite);

    // The screen and the lens, drawn as a double arrow.
    s.setPenWidth(3);
    pen.segment(kScreenX, kTop, kScreenX, kBottom, kBlack);
    for (const double sign : {-1.0, 1.0}) {
        pen.segment(kLensX, 0, kLensX, kLensHalf * sign, kBlack);
        s.lineTo(kLensX - kArrowHead, (kLensHalf - kArrowHead) * sign, kBlack);
        s.lineTo(kLensX, kLensHalf * sign, kBlack);
        s.lineTo(kLensX + kArrowHead, (kLensHalf - kArrowHead) * sign, kBlack);
    }

    pen.segment(kScreenX, 0, kScreenX + kMarkLength, 0, kWhite);
    s.setPenWidth(1);
    pen.segment(kScreenX, kTop, kScreenX, kBottom, kBlack);

    pen.ruler(kBackground, 1);
    s.setPenWidth(1);
}

void DiffractionScene::erase(int nm, bool paused, bool keepMarks)
{
    if (paused)
        return;
    ScenePen pen(s);
    s.setPenWidth(1);
    pen.segment(kGratingX, kTop, kGratingX, kBottom, kBackground);
    const double mark = diffractionMarkY(nm);
    for (const double sign : {-1.0, 1.0})
        for (int i = 1; i <= 3; ++i) {
            pen.segment(kGratingX, kFixedSpacing * i * sign, kLensX, diffractionLensY(nm, i) * sign, kBackground);
            s.lineTo(kScreenX, mark * sign, kBackground);
        }
    if (!keepMarks) {
        s.setPenWidth(3);
        pen.segment(kScreenX, -mark, kScreenX + kMarkLength, -mark, kBackground);
        pen.segment(kScreenX, mark, kScreenX + kMarkLength, mark, kBackground);
    }
    s.setPenWidth(3);
    pen.segment(kScreenX, 0, kScreenX + kMarkLength, 0, kBackground);
    s.setPenWidth(1);
}

}  // namespace workbench
