// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/prism_scene.h"

#include "labs/model/lab4.h"

namespace {

constexpr Surface::Rect kPrismPicture{-300, -300, 300, 300};
constexpr Surface::Rect kStripReading{0, 0, 380, 100};
// The strip is read along this row, from this abscissa leftwards as the counter grows.
constexpr double kStripRow = 5;
constexpr double kStripStart = 350;
// The prism: apex at (0, −100), base on the x axis from −100 to 100.
constexpr double kPrismLeft = -100;
constexpr double kPrismHeight = 100;
// The white light from (−200, −15) to (−30, −70) on the left face.
constexpr double kLightFromX = -200;
constexpr double kLightFromY = -15;
constexpr double kEntryX = -30;
constexpr double kEntryY = -70;

}  // namespace

void PrismScene::prepare()
{
    strip_.Scale(kStripReading.x1, kStripReading.y1, kStripReading.x2, kStripReading.y2);
    s_.Scale(kPrismPicture.x1, kPrismPicture.y1, kPrismPicture.x2, kPrismPicture.y2);
    s_.Cls();
    s_.setBackColor(lab4::kGlass);
    frameCounter_ = 1;
}

void PrismScene::drawFrame()
{
    s_.PSet(kPrismLeft, 0, kBlack);
    s_.LineStep(0, 0, kPrismHeight, -kPrismHeight, kBlack);
    s_.LineStep(0, 0, kPrismHeight, kPrismHeight, kBlack);
    s_.LineStep(0, 0, -2 * kPrismHeight, 0, kBlack);

    frameCounter_ = lab4::nextFrameCounter(frameCounter_);
    const double c = frameCounter_;
    // From the red part of the strip towards its violet end as c grows.
    rayColour_ = strip_.Point(kStripStart - c, kStripRow);

    s_.PSet(kLightFromX, kLightFromY, kWhite);
    s_.LineStep(0, 0, kEntryX - kLightFromX, kEntryY - kLightFromY, kWhite);

    s_.PSet(kEntryX, kEntryY, rayColour_);
    s_.LineStep(0, 0, 56 + c / 15, c / 15, rayColour_);       // inside the glass
    s_.LineStep(0, 0, 170 - c / 15, 20 + c / 5, rayColour_);  // to the screen at x = 196
    s_.LineStep(0, 0, 50, 0, rayColour_);

    // The screen at x = 196.
    s_.PSet(s_.CurrentX - 50, s_.CurrentY, kBlack);
    s_.LineStep(0, 0, 0, 100, kBlack);
    s_.LineStep(0, 0, 0, -200, kBlack);
}
