// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's user rectangle: the coordinates its scene is written in, (x1, y1) at the
// top-left corner and (x2, y2) at the bottom-right; either axis may run backwards (y up).

#include <QPointF>
#include <QSizeF>

struct UserRect {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    bool operator==(const UserRect&) const = default;

    // An empty rectangle would map every point to infinity.
    bool isEmpty() const { return x1 == x2 || y1 == y2; }
    // A user point in pixels of a picture of the given size, and back.
    QPointF toPixel(QPointF user, QSizeF pixels) const
    {
        return {(user.x() - x1) / (x2 - x1) * pixels.width(), (user.y() - y1) / (y2 - y1) * pixels.height()};
    }
    QPointF toUser(QPointF pixel, QSizeF pixels) const
    {
        return {x1 + pixel.x() / pixels.width() * (x2 - x1), y1 + pixel.y() / pixels.height() * (y2 - y1)};
    }
};
