// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/model/rainbow_scene.h"

#include "demos/model/rainbow_texts.h"
#include "optics/colour_model.h"

namespace rainbow {

QRgb letterColour(int k)
{
    return optics::lightenedForContrast(kStripeColours.at(static_cast<std::size_t>(k - 1)), kLetterGround,
                                        optics::kTextContrast);
}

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
    if (finished())
        return;
    step_ += 1;
    drawWord(surface, step_);
}

void RainbowScene::drawWord(Surface& surface, int k) const
{
    const auto index = static_cast<std::size_t>(k - 1);
    const QRgb colour = kStripeColours[index];
    const rainbow_texts::Word& word =
        (secondSentence_ ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence)[index];
    const QString first = QString::fromUtf8(word.first);
    const double row = k * kRowHeight;
    surface.drawLine(kWordLeft - kTileMargin, row, kWordLeft + surface.textWidth(first) + kTileMargin, row + kRowHeight,
                 kLetterGround, Surface::Box::Filled);
    surface.moveTo(kWordLeft, row);
    surface.setPenColor(letterColour(k));
    surface.drawText(first);
    surface.setPenColor(kBlack);
    surface.drawTextLine(QString::fromUtf8(word.rest));
    const double top = k * kRowHeight + kStripeTopOffset;
    surface.drawPoint(kStripeLeft, top, colour);
    surface.lineTo(kStripeRight, top + kRowHeight, colour, Surface::Box::Filled);
}

}  // namespace rainbow
