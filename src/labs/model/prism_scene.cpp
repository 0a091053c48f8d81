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
    strip_.setUserRect(kStripReading.x1, kStripReading.y1, kStripReading.x2, kStripReading.y2);
    s_.setUserRect(kPrismPicture.x1, kPrismPicture.y1, kPrismPicture.x2, kPrismPicture.y2);
    s_.clear();
    s_.setBackground(lab4::kGlass);
    frameCounter_ = 1;
}

void PrismScene::drawFrame()
{
    s_.drawPoint(kPrismLeft, 0, kBlack);
    s_.lineBy(kPrismHeight, -kPrismHeight, kBlack);
    s_.lineBy(kPrismHeight, kPrismHeight, kBlack);
    s_.lineBy(-2 * kPrismHeight, 0, kBlack);

    frameCounter_ = lab4::nextFrameCounter(frameCounter_);
    const double c = frameCounter_;
    // From the red part of the strip towards its violet end as c grows.
    rayColour_ = strip_.colourAt(kStripStart - c, kStripRow);

    s_.drawPoint(kLightFromX, kLightFromY, kWhite);
    s_.lineBy(kEntryX - kLightFromX, kEntryY - kLightFromY, kWhite);

    s_.drawPoint(kEntryX, kEntryY, rayColour_);
    s_.lineBy(56 + c / 15, c / 15, rayColour_);       // inside the glass
    s_.lineBy(170 - c / 15, 20 + c / 5, rayColour_);  // to the screen at x = 196
    s_.lineBy(50, 0, rayColour_);

    // The screen at x = 196.
    s_.drawPoint(s_.currentX() - 50, s_.currentY(), kBlack);
    s_.lineBy(0, 100, kBlack);
    s_.lineBy(0, -200, kBlack);
}
