// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the laboratory windows (Lab 6 and the gas spectra) give a clicked
// wavelength: its name by the laboratory bands of the shared colour model, and the
// readout's text colour on the dark ends of the spectrum and on its bright middle.

#include "platform/model/colour.h"

#include <QString>

namespace lab_colours {

// " красный" ... " фиолетовый" by the laboratory bands, or `previous` outside them.
QString colourName(double nm, const QString& previous);
// White text at 490 nm and below and at 635 nm and above, black in between.
QRgb readoutTextColour(double nm);
// That colour on the given background where it reads well (WCAG contrast at least
// 3 : 1), otherwise black or white, whichever reads better: a click on a dark line
// paints the readout's background black.
QRgb readoutTextColour(double nm, QRgb background);

}  // namespace lab_colours
