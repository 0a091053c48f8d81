// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fast, exact rasteriser for thick circles and arcs on a raster. A pixel belongs to the
// figure when its centre lies in the ring r - w/2 <= distance < r + w/2 around the centre
// pixel and inside the angular sector. Drawing the same ring again in another colour, or a
// wider or longer one, therefore covers every pixel of the first: the animations erase this way.

#include <QImage>

namespace raster {

// Angles in radians, counter-clockwise on screen from the positive x axis; the sector runs
// from `start` through `span` (0 < span <= 2*pi).
void ringSector(QImage& image, QPoint centre, double radius, int width, double start, double span, QRgb colour);

}  // namespace raster
