// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/model/rainbow_scene.h"

#include "demos/model/rainbow_texts.h"

namespace rainbow {

namespace {

constexpr int kWipeStep = kColours + 1;

}  // namespace

void RainbowScene::prepare(Surface& surface)
{
    surface.setFontPointSize(kTextPoints);
    surface.resetUserRect();
    surface.moveTo(kWordLeft, kLoadPenY);
}

void RainbowScene::start(Surface& surface, bool secondSentence)
{
    step_ = 0;
    secondSentence_ = secondSentence;
    surface.clear();
}

void RainbowScene::clear(Surface& surface)
{
    surface.clear();
    step_ = 0;
}

void RainbowScene::tick(Surface& surface)
{
    step_ += 1;
    surface.moveTo(kWordLeft, step_ * kRowHeight);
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
    const QRgb colour = kStripeColours[index];
    const rainbow_texts::Word& word =
        (secondSentence_ ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence)[index];
    surface.setPenColor(colour);
    surface.drawText(QString::fromUtf8(word.first));
    surface.setPenColor(kBlack);
    surface.drawTextLine(QString::fromUtf8(word.rest));
    const double top = k * kRowHeight + kStripeTopOffset;
    surface.drawPoint(kStripeLeft, top, colour);
    surface.lineTo(kStripeRight, top + kRowHeight, colour, Surface::Box::Filled);
}

// The words and the left half of each stripe; the right halves stay until the next
// cycle paints the stripes again.
void RainbowScene::wipe(Surface& surface)
{
    surface.drawPoint(kWipeLeft, kWipeTop, surface.background());
    surface.lineTo(kWipeRight, kWipeBottom, surface.background(), Surface::Box::Filled);
}

}  // namespace rainbow
