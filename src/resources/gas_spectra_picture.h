// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background of the gas spectra window, in the coordinates its picture box uses:
// x is the wavelength, 378 nm at the left edge to 770 nm at the right edge; y runs
// from -200 at the top to 200 at the bottom. The continuous spectrum fills the top
// down to y = -40, a white ruler labelled every 50 nm lies between y = -40 and y = 0,
// and the rest is black, ready for the emission lines.

#include "platform/model/picture_source.h"

namespace resources {

inline constexpr double kGasSpectraLeftNm = 378.0;
inline constexpr double kGasSpectraRightNm = 770.0;

// The picture, laid out at the size of the window's picture box (761 x 236 pixels).
PictureSource gasSpectraPicture();

}  // namespace resources
