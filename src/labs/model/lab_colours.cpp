// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab_colours.h"

#include "optics/colour_model.h"

namespace lab_colours {

// Outside the bands, `previous` comes back unchanged, so a caller can keep the last name it
// showed.
QString colourName(double nm, const QString& previous) { return optics::bandName(nm, previous); }

QRgb readoutTextColour(double nm, QRgb background)
{
    // The band's text colour is checked against the background by the colour model.
    return optics::readableTextColour(optics::textColourOver(nm), background);
}

}  // namespace lab_colours
