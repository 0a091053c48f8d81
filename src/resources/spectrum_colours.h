// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of spectral light for the pictures, and the CIE 1931 standard observer for the
// slides that compute with the eye's response.

#include "optics/spectral_colour.h"

namespace resources {

struct Xyz {
    double x, y, z;
};

// CIE 1931 2-degree colour-matching functions, interpolated linearly in the 10 nm table;
// zero outside 380..780 nm.
Xyz cie1931(double nm);

// CIE 1924 photopic luminous efficiency V(λ): equal to the 1931 y-bar, peak 1 at 555 nm.
double photopic(double nm);

// Every picture draws light in the one colour model of optics.
using optics::spectralColour;

}  // namespace resources
