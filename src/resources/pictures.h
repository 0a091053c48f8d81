// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn from data on first use. Every picture the windows show comes from
// here; nothing is loaded from files.

#include <QImage>

namespace resources {

// The workbench strips, from the colour table of the upper strip (every 20 nm,
// 380..760 nm) blended linearly between its rows.
const QImage& upperStrip();      // 33 x 109, red in the top row, violet in the bottom row
const QImage& lowerStrip();      // 31 x 109, the same upside down
const QImage& scrollBarStrip();  // 100 x 30, violet at the left, red at the right
// The strip table's colour for a wavelength (380..760 nm, clamped).
QColor stripTableColour(double nm);

// A continuous spectrum, nmLeft at the left edge to nmRight at the right edge.
QImage continuousSpectrum(int width, int height, double nmLeft, double nmRight);
// The main window's spectrum strip: 577 x 382 pixels, 380..760 nm, the span of the
// colour-code ruler, so that every reading lies over its own colour.
inline constexpr double kMainSpectrumLeftNm = 380.0;
inline constexpr double kMainSpectrumRightNm = 760.0;
QImage mainSpectrum();

// The small badge that opens the About window (100 x 26) and the About pictures.
const QImage& badge();
const QImage& aboutPicture();     // 115 x 140
const QImage& aboutEmblem();      // 161 x 161

}  // namespace resources
