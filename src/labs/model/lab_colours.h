// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the laboratory windows (Lab 6 and the gas spectra) give a clicked
// wavelength: its name by the colour bands of the shared colour model, and the
// readout's text colour over the clicked colour.

#include "platform/model/colour.h"

#include <QString>

namespace lab_colours {

// " красный" ... " фиолетовый" by the colour bands, or `previous` outside them.
QString colourName(double nm, const QString& previous);
// The text colour meant over the wavelength's band (black over the bright bands from
// light blue to orange, white elsewhere), on the given background where it reads well
// (WCAG contrast at least 3 : 1), otherwise black or white, whichever reads better: a
// click on a dark line paints the readout's background black.
QRgb readoutTextColour(double nm, QRgb background);

}  // namespace lab_colours
