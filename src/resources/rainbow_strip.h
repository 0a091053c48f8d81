// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/model/picture_source.h"

namespace resources {

// Lab 4's rainbow strip, 599 x 80, in the one colour model: violet at the left through
// blue, light blue, green, yellow and orange to red, which fills the right part so that
// the part of the strip a narrow picture box shows still ends in red.
PictureSource rainbowStrip();
// The wavelength (nm) of light of the colour the strip shows at a pixel column (design pixels).
double rainbowStripNm(double column);

}  // namespace resources
