// SPDX-License-Identifier: GPL-3.0-or-later
#include "demos/model/rainbow_scene.h"

#include "demos/model/rainbow_texts.h"
#include "optics/colour_model.h"
#include "platform/model/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace rainbow {

// k counts from 1, so k = 1 reads kStripeColours[0], the red. A k outside 1..7 makes at() throw.
// The stripe's colour is lightened until it reaches kTextContrast against kLetterGround.
QRgb letterColour(int k)
{
    return optics::lightenedForContrast(kStripeColours.at(static_cast<std::size_t>(k - 1)), kLetterGround,
                                        optics::kTextContrast);
}

UserRect RainbowScene::userRect() const
{
    // The user rectangle is the 455 × 457 design pixels of kPictureSize, so the painter draws in
    // window coordinates.
    return {0, 0, static_cast<double>(kPictureSize.width()), static_cast<double>(kPictureSize.height())};
}

QFont RainbowScene::font() { return programFont(kTextPoints); }

void RainbowScene::start(bool secondSentence)
{
    // Starting from step 0 leaves the picture empty until the first tick writes word 1.
    step_ = 0;
    secondSentence_ = secondSentence;
}

void RainbowScene::tick()
{
    // step_ stops at kColours (7), so ticks after the cycle has finished change nothing.
    if (!finished())
        step_ += 1;
}

void RainbowScene::paint(QPainter& painter, const SceneView&) const
{
    // The user rectangle is the design pixels: the painter's coordinates already.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    // Every paint redraws words 1..step_: with step_ = 3, rows 1 to 3.
    for (int k = 1; k <= step_; ++k)
        paintWord(painter, k);
}

void RainbowScene::paintWord(QPainter& p, int k) const
{
    const auto index = static_cast<std::size_t>(k - 1);
    // index is k − 1, the same word of either sentence for the same colour.
    const QString word = (secondSentence_ ? rainbow_texts::kSecondSentence : rainbow_texts::kFirstSentence)[index];
    const QString first = word.left(1);
    const QFontMetricsF metrics(font());
    // The row's top is y = k × 20: for k = 3 that is 60, and its stripe runs from 65 to 85.
    const double row = k * kRowHeight;
    const double firstWidth = metrics.horizontalAdvance(first);
    // The black tile spans the first letter's advance plus kTileMargin (2 px) on each side.
    p.fillRect(QRectF(QPointF(kWordLeft - kTileMargin, row), QPointF(kWordLeft + firstWidth + kTileMargin, row + kRowHeight)),
               QColor(kLetterGround));
    // Adding the ascent puts the glyph's top at the row's top.
    const double baseline = row + metrics.ascent();
    p.setPen(QColor(letterColour(k)));
    p.drawText(QPointF(kWordLeft, baseline), first);
    p.setPen(QColor(kBlack));
    // The rest of the word starts where the first letter's advance ends.
    p.drawText(QPointF(kWordLeft + firstWidth, baseline), word.mid(1));
    const double top = row + kStripeTopOffset;
    p.fillRect(QRectF(QPointF(kStripeLeft, top), QPointF(kStripeRight, top + kRowHeight)), QColor(kStripeColours[index]));
}

}  // namespace rainbow
