// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one conversion from a window's design (design pixels, points) to what it shows. A
// window shows its design at one factor, the largest that fits its inner area with the
// design's proportions, centred; the spare strip round it is the window's background.
// Design pixels are pixels at factor 1 (96 dots per inch).

#include <QPoint>
#include <QRect>
#include <QSize>

struct Zoom {
    double factor = 1.0;
    QPoint origin;  // pixels: where the design's top-left corner is shown

    // The largest factor at which design (pixels at factor 1) fits area, centred in it.
    static Zoom fitting(QSize design, QSize area);
    // The design's size in pixels at this factor.
    QSize size(QSize design) const;
    // A design rectangle in pixels, relative to its parent (withOrigin for a window's own controls).
    QRect rect(const QRectF& design, bool withOrigin) const;
    double points(double designPoints) const { return designPoints * factor; }
    // A design length in pixels at factor 1 as shown.
    int pixels(double designPixels) const;
    bool operator==(const Zoom&) const = default;
};
