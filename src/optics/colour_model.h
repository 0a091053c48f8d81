// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectral colour model: the seven-band palette, the colour names of the two
// band tables and the rule that makes a read colour usable as a text colour.
// The colour of light is never computed from its wavelength by a formula: it is
// either looked up in the palette or read from a spectrum picture.

#include "platform/model/colour.h"

#include <QString>

class Surface;

namespace optics {

// Which table names the colour of a whole wavelength.
enum class NameTable { Workbench, Laboratory };

// The palette colour of the band holding the wavelength (nm), or `previous` when none does.
QRgb bandColour(double nm, QRgb previous);
// " красный" ... " фиолетовый" by the chosen table, or `previous` when no band holds it.
QString bandName(double nm, NameTable table, const QString& previous);
// The colour shown at (x, value) of a strip under its current user rectangle; -1 outside.
QRgb stripColour(const Surface& strip, double x, double value);

// The contrast ratio of two colours by the WCAG 2 formula, (L1 + 0.05) / (L2 + 0.05) with
// L the relative luminance of the lighter (L1) and the darker (L2) colour: 1 to 21.
double contrastRatio(QRgb a, QRgb b);
// The text colour for a picked colour written on the given background: the picked colour
// itself where its contrast with the background is at least kReadableContrast, otherwise
// black or white, whichever contrasts more with the background (black on a tie). No colour
// (-1) as text is never kept; as background it counts as white.
inline constexpr double kReadableContrast = 3.0;
QRgb readableTextColour(QRgb text, QRgb background);
// The contrast WCAG 2 asks of normal text (level AA).
inline constexpr double kTextContrast = 4.5;
// Coloured letters on a dark ground: the colour itself where it contrasts with the
// background by at least `ratio`, otherwise the least mixture with white that does
// (white when none does). The hue stays recognisable, unlike a fall-back to white.
QRgb lightenedForContrast(QRgb text, QRgb background, double ratio);

}  // namespace optics
