#pragma once
// Text colours that stay readable: the contrast of two colours by the WCAG 2 formula,
// and the choice between a picked colour and black or white for a text on a background.

#include "platform/model/colour.h"

namespace workbench {

// The relative luminance of a colour, 0 for black to 1 for white (WCAG 2, sRGB).
double relativeLuminance(Colour c);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour: 1 for equal colours, 21 for
// black on white.
double contrastRatio(Colour a, Colour b);
// The colour itself where its contrast with the background is at least 3 : 1 (the WCAG
// minimum for large text); otherwise black or white, whichever contrasts more. No
// colour (−1) counts as too faint.
Colour legibleOn(Colour background, Colour colour);

}  // namespace workbench
