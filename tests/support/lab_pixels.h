// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture's pixels in its user coordinates, for the laboratory windows' tests.

#include "platform/model/surface.h"

#include <QRect>

// Whether a pixel within `reach` pixels of the point shows the colour.
inline bool colourNear(const Surface& s, double x, double y, QRgb c, int reach = 1)
{
    const QPointF p = s.toPixel(x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (s.pixel(int(p.x()) + dx, int(p.y()) + dy) == c)
                return true;
    return false;
}

// Whether the rectangle between two user points holds a pixel of the colour.
inline bool colourIn(const Surface& s, double x1, double y1, double x2, double y2, QRgb c)
{
    const QRect r = QRect(s.toPixel(x1, y1).toPoint(), s.toPixel(x2, y2).toPoint()).normalized();
    for (int py = r.top(); py <= r.bottom(); ++py)
        for (int px = r.left(); px <= r.right(); ++px)
            if (s.pixel(px, py) == c)
                return true;
    return false;
}
