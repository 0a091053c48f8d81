// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/model/rainbow_scene.h"

#include "demos/model/rainbow_texts.h"
#include "optics/colour_model.h"

namespace rainbow {

Colour letterColour(int k)
{
    return optics::lightenedForContrast(kStripeColours.at(static_cast<std::size_t>(k - 1)), kLetterGround,
                                        optics::kTextContrast);
}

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
    if (finished())
        return;
    step_ += 1;
    drawWord(surface, step_);
}

void RainbowScene::drawWord(Surface& surface, int k) const
{
    const auto index = static_cast<std::size_t>(k - 1);
    const Colour colour = kStripeColours[index];
    const rainbow_texts::Word& word =
        (secondSentence_ ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence)[index];
    const QString first = QString::fromUtf8(word.first);
    const double row = k * kRowHeight;
    surface.Line(kWordLeft - kTileMargin, row, kWordLeft + surface.TextWidth(first) + kTileMargin, row + kRowHeight,
                 kLetterGround, Surface::Box::Filled);
    surface.CurrentX = kWordLeft;
    surface.CurrentY = row;
    surface.ForeColor = letterColour(k);
    surface.PrintJoined(first);
    surface.ForeColor = kBlack;
    surface.Print(QString::fromUtf8(word.rest));
    const double top = k * kRowHeight + kStripeTopOffset;
    surface.PSet(kStripeLeft, top, colour);
    surface.LineTo(kStripeRight, top + kRowHeight, colour, Surface::Box::Filled);
}

}  // namespace rainbow
