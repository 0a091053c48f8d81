// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture box as its scene paints it now, in its user coordinates, for the
// laboratory windows' tests.

#include "platform/controls.h"
#include "support/scene_image.h"

#include <QRect>

class ShownPicture {
public:
    explicit ShownPicture(const PictureWidget& box) : box_(box) {}
    // The picture painted now, at the box's design size.
    SceneImage painted() const { return SceneImage(*box_.scene(), box_.designSize()); }
    QImage image() const { return painted().image(); }
    QRgb colourAt(double x, double y) const { return painted().at(x, y); }
    UserRect userRect() const { return box_.userRect(); }
    QPointF toPixel(double x, double y) const { return userRect().toPixel({x, y}, QSizeF(box_.designSize())); }
    QPointF toUser(QPointF pixel) const { return userRect().toUser(pixel, QSizeF(box_.designSize())); }

private:
    const PictureWidget& box_;
};

// Whether a pixel within `reach` pixels of the point shows the colour.
inline bool colourNear(const ShownPicture& s, double x, double y, QRgb c, int reach = 1)
{
    return s.painted().near(x, y, c, reach);
}

// Whether a pixel near the point is at least half covered by the colour (an antialiased ray).
inline bool rayNear(const ShownPicture& s, double x, double y, QRgb c, int reach = 1)
{
    return s.painted().covered(x, y, c, reach);
}

// Whether the rectangle between two user points holds a pixel of the colour.
inline bool colourIn(const ShownPicture& s, double x1, double y1, double x2, double y2, QRgb c)
{
    const QImage image = s.image();
    const QRect r = QRect(s.toPixel(x1, y1).toPoint(), s.toPixel(x2, y2).toPoint()).normalized() & image.rect();
    for (int py = r.top(); py <= r.bottom(); ++py)
        for (int px = r.left(); px <= r.right(); ++px)
            if (image.pixel(px, py) == c)
                return true;
    return false;
}
