// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of spectral light for the pictures, and the CIE 1931 standard observer for the
// slides that compute with the eye's response.

#include <QColor>

namespace resources {

struct Xyz {
    double x, y, z;
};

// CIE 1931 2-degree colour-matching functions, interpolated linearly in the 10 nm table;
// zero outside 380..780 nm.
Xyz cie1931(double nm);

// CIE 1924 photopic luminous efficiency V(λ): equal to the 1931 y-bar, peak 1 at 555 nm.
double photopic(double nm);

// The colour of monochromatic light as a wall chart shows it, so that each wavelength looks
// like the colour name the windows give it (589 nm yellow, 620 nm orange, red from 645 nm):
// a piecewise-linear rendering, full brightness in the middle of the spectrum and dimmed,
// but still visible, towards 380 nm and 780 nm. Clamped to 380..780 nm.
QColor spectralColour(double nm);

}  // namespace resources
