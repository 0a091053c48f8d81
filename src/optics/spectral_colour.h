// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one colour model of the program: the colour in which every picture shows light
// of a wavelength, so that each wavelength looks like the colour name the windows give
// it (577 nm yellow, 607 nm orange, 656 nm red). doc/model.md, section 4, has its table.

#include <QColor>

namespace optics {

// The colour of monochromatic light as a wall chart shows it: a piecewise-linear
// rendering whose hues follow the colour bands of colour_model.h, full brightness in the
// middle of the spectrum and dimmed, but still visible, towards 380 nm and 780 nm.
// Clamped to 380..780 nm.
QColor spectralColour(double nm);

}  // namespace optics
