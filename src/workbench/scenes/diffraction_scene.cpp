// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/spectral_colour.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/scene_pen.h"
#include "workbench/scenes/workbench_scenes.h"

namespace workbench {

using namespace scene;

namespace {
// The half-height of the double arrow that stands for the lens; each barb starts kArrowHead short
// of its tip, so the barbs run from ±190 back to ±180.
constexpr double kLensHalf = 190;  // the lens reaches this far from the axis
constexpr double kArrowHead = 10;

QRgb rayColour(int nm) { return optics::spectralColour(nm).rgb(); }
}  // namespace

// Marks kept from earlier wavelengths go down first, then held frames other than the current
// wavelength, and the current frame last, so it lies on top and is never painted twice.
void DiffractionScene::paint(ScenePen& pen) const
{
    pen.leftEdge();
    pen.axis(0, 100, 200);
    for (const int nm : model.keptMarks())
        paintMarks(pen, nm);
    for (const int nm : model.heldFrames())
        if (nm != model.wavelength())
            paintFrame(pen, nm);
    paintFrame(pen, model.wavelength());
}

void DiffractionScene::paintMarks(ScenePen& pen, int nm)
{
    // Both first-order marks sit on the screen, mirrored about the axis, in the colour of the
    // wavelength.
    const double mark = diffractionMarkY(nm);
    pen.mark(kScreenX, -mark, rayColour(nm), 3);
    pen.mark(kScreenX, mark, rayColour(nm), 3);
}

void DiffractionScene::paintFrame(ScenePen& pen, int nm)
{
    const QRgb colour = rayColour(nm);
    // The grating: the dashes below the axis are half as long as those above.
    pen.gratingDashes(kFixedSpacing, nm / 100.0, nm / 200.0);

    const double mark = diffractionMarkY(nm);
    for (const double sign : {-1.0, 1.0})
        for (int i = 1; i <= 3; ++i) {
            const double lensY = sign * diffractionLensY(nm, i);
            pen.ray(kGratingX, sign * kFixedSpacing * i, kLensX, lensY, colour);
            pen.ray(kLensX, lensY, kScreenX, sign * mark, colour);
        }
    paintMarks(pen, nm);

    // The incident white light: horizontal lines from the left edge up to the grating, one at each
    // line position on both sides.
    for (int i = 0; i <= kLastLine; ++i) {
        pen.line(kLeft, kFixedSpacing * i, kGratingX, kFixedSpacing * i, kWhite);
        pen.line(kLeft, -kFixedSpacing * i, kGratingX, -kFixedSpacing * i, kWhite);
    }

    // The lens, drawn as a double arrow, and the screen with the white central maximum.
    for (const double sign : {-1.0, 1.0}) {
        // For sign +1 the tip is at 190 and the barbs are at 180, one kArrowHead to each side of
        // the lens line.
        const double tip = kLensHalf * sign;
        const double barb = (kLensHalf - kArrowHead) * sign;
        pen.line(kLensX, 0, kLensX, tip, kBlack, 3);
        pen.ray(kLensX, tip, kLensX - kArrowHead, barb, kBlack, 3);
        pen.ray(kLensX, tip, kLensX + kArrowHead, barb, kBlack, 3);
    }
    // The screen line is drawn after the white mark, so its width-3 stroke covers the start of the
    // mark.
    pen.mark(kScreenX, 0, kWhite, 3);
    pen.line(kScreenX, kTop, kScreenX, kBottom, kBlack, 3);
    pen.ruler(1);
}

}  // namespace workbench
