// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/zoom.h"

#include <algorithm>
#include <cmath>

Zoom Zoom::fitting(QSize design, QSize area)
{
    if (design.isEmpty() || area.isEmpty())
        return {};
    // The smaller of the two ratios keeps both sides inside the area: a 400×300 design in an
    // 800×900 area gives min(2, 3) = 2, showing 800×600.
    const double factor = std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
    Zoom zoom{factor, {}};
    const QSize shown = zoom.size(design);
    // Half the spare strip on each side centres the design; the 800×600 example gets origin (0,
    // 150).
    zoom.origin = QPoint(std::max(0, (area.width() - shown.width()) / 2), std::max(0, (area.height() - shown.height()) / 2));
    return zoom;
}

int Zoom::pixels(double designPixels) const { return static_cast<int>(std::lround(designPixels * factor)); }

QSize Zoom::size(QSize design) const
{
    // Never larger than the area it was fitted to: the factor is rounded down to whole pixels.
    return {static_cast<int>(std::floor(design.width() * factor + 1e-9)),
            static_cast<int>(std::floor(design.height() * factor + 1e-9))};
}

QRect Zoom::rect(const QRectF& design, bool withOrigin) const
{
    // Position and size are rounded separately, so a rectangle's right edge can differ by a pixel
    // from rounding its own right coordinate.
    const QRect r(pixels(design.x()), pixels(design.y()), pixels(design.width()), pixels(design.height()));
    return withOrigin ? r.translated(origin) : r;
}
