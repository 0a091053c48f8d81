// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn from data on first use. Every picture the windows show comes from
// here; nothing is loaded from files.

#include "platform/model/picture_source.h"

#include <QImage>

class QPainter;
class QRectF;

namespace resources {

// The workbench strips, 381..761 nm, in the one colour model like every spectrum picture.
// At the size the strip is shown at (the workbench sizes it for the grating period).
PictureSource upperStrip(QSize design = QSize(33, 109));  // red in the top row, violet in the bottom row
PictureSource lowerStrip(QSize design = QSize(31, 109));  // the same upside down
PictureSource scrollBarStrip();  // 100 x 30, violet (380 nm) at the left, red (760 nm) at the right

// A continuous spectrum, nmLeft at the left edge to nmRight at the right edge.
QImage continuousSpectrum(int width, int height, double nmLeft, double nmRight);
// The same in a box of a painter's coordinates, with a column for every device pixel.
void paintContinuousSpectrum(QPainter& p, const QRectF& box, double nmLeft, double nmRight);
// A frame one design pixel wide just inside a box of a painter's coordinates: filled, not
// stroked, so that at any scale it covers the box's edge pixels exactly.
void paintFrame(QPainter& p, const QRectF& box, const QColor& colour);
// The main window's spectrum strip: 577 x 382 pixels, 380..760 nm, the span of the
// colour-code ruler, so that every reading lies over its own colour.
inline constexpr double kMainSpectrumLeftNm = 380.0;
inline constexpr double kMainSpectrumRightNm = 760.0;
PictureSource mainSpectrum();

// The small badge that opens the About window (100 x 26) and the About pictures.
PictureSource badge();
PictureSource aboutPicture();     // 115 x 140
PictureSource aboutEmblem();      // 161 x 161

}  // namespace resources
