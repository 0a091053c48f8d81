// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectrum picture of the grating laboratory work.

#include "platform/model/colour.h"
#include "platform/model/picture_source.h"

namespace resources {

// 757 x 232 pixels: a continuous spectrum from 378 nm at the left edge to 772 nm at the
// right edge in the upper rows, a thin nanometre ruler (400..750 nm) under it, black below.
PictureSource gratingSpectrum();
// The colour the picture shows in its colour rows at a wavelength (nm), at its design size:
// the colour model's colour at the centre of the column that holds the wavelength.
// No colour (kNoColour) off the picture.
QRgb gratingSpectrumColour(double nm);

// Where the parts of that picture lie, in design pixel rows.
inline constexpr int kGratingSpectrumWidth = 757;
inline constexpr int kGratingSpectrumHeight = 232;
inline constexpr int kGratingColourRows = 105;  // rows 0..104: the colours
inline constexpr int kGratingRulerRows = 11;    // rows 105..115: the ruler; black from row 116
inline constexpr double kGratingNmLeft = 378.0;
inline constexpr double kGratingNmRight = 772.0;

}  // namespace resources
