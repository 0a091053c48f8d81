// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab_colours.h"

#include "optics/colour_model.h"
#include "platform/model/surface.h"

namespace lab_colours {

QRgb pictureColour(const Surface& surface, double x, double y)
{
    const QPointF p = surface.toPixel(x, y);
    const QImage& picture = surface.picture();
    if (!(p.x() >= 0 && p.y() >= 0 && p.x() < picture.width() && p.y() < picture.height()))
        return kNoColour;
    return picture.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

QString colourName(double nm, const QString& previous) { return optics::bandName(nm, previous); }

QRgb readoutTextColour(double nm, QRgb background)
{
    return optics::readableTextColour(optics::textColourOver(nm), background);
}

}  // namespace lab_colours
