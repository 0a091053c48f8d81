// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab_colours.h"

#include "optics/colour_model.h"

namespace lab_colours {

QString colourName(double nm, const QString& previous)
{
    return optics::bandName(nm, optics::NameTable::Laboratory, previous);
}

QRgb readoutTextColour(double nm) { return nm <= 490 || nm >= 635 ? kWhite : kBlack; }

QRgb readoutTextColour(double nm, QRgb background)
{
    return optics::readableTextColour(readoutTextColour(nm), background);
}

}  // namespace lab_colours
