// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/model/rainbow_scene.h"

#include "demos/model/rainbow_texts.h"

namespace rainbow {

namespace {

constexpr int kWipeStep = kColours + 1;

}  // namespace

void RainbowScene::prepare(Surface& surface)
{
    surface.setFontSize(kTextPoints);
    surface.ScalePixels();
    surface.CurrentX = kWordLeft;
    surface.CurrentY = kLoadPenY;
}

void RainbowScene::start(Surface& surface, bool secondSentence)
{
    step_ = 0;
    secondSentence_ = secondSentence;
    surface.Cls();
}

void RainbowScene::clear(Surface& surface)
{
    surface.Cls();
    step_ = 0;
}

void RainbowScene::tick(Surface& surface)
{
    step_ += 1;
    surface.CurrentX = kWordLeft;
    surface.CurrentY = step_ * kRowHeight;
    if (step_ >= 1 && step_ <= kColours) {
        drawWord(surface, step_);
    } else if (step_ == kWipeStep) {
        step_ = 0;
        wipe(surface);
    }
}

void RainbowScene::drawWord(Surface& surface, int k) const
{
    const auto index = static_cast<std::size_t>(k - 1);
    const Colour colour = kStripeColours[index];
    const rainbow_texts::Word& word =
        (secondSentence_ ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence)[index];
    surface.ForeColor = colour;
    surface.PrintJoined(QString::fromUtf8(word.first));
    surface.ForeColor = kBlack;
    surface.Print(QString::fromUtf8(word.rest));
    const double top = k * kRowHeight + kStripeTopOffset;
    surface.PSet(kStripeLeft, top, colour);
    surface.LineTo(kStripeRight, top + kRowHeight, colour, Surface::Box::Filled);
}

// The words and the left half of each stripe; the right halves stay until the next
// cycle paints the stripes again.
void RainbowScene::wipe(Surface& surface)
{
    surface.PSet(kWipeLeft, kWipeTop, surface.BackColor());
    surface.LineTo(kWipeRight, kWipeBottom, surface.BackColor(), Surface::Box::Filled);
}

}  // namespace rainbow
