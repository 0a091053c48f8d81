// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn from state: a scene paints its whole frame from its model every time it
// is asked, on a painter laid out in the picture's design pixels (the picture scales the
// painter to the pixels it is shown at). `SceneView` maps the scene's user coordinates to
// those design pixels; pen widths and fonts are in design pixels, so a picture shown larger
// is drawn with more detail, not enlarged. Nothing is erased and nothing is kept between two
// paints: what a scene shows is what its model says.

#include "platform/model/colour.h"
#include "platform/model/user_rect.h"

#include <QPointF>
#include <QSizeF>
#include <cmath>

class QPainter;

class SceneView {
public:
    SceneView(const UserRect& rect, QSizeF designPixels) : rect_(rect), size_(designPixels) {}

    const UserRect& rect() const { return rect_; }
    QSizeF size() const { return size_; }
    // A user point in design pixels.
    QPointF operator()(double x, double y) const { return rect_.toPixel({x, y}, size_); }
    QPointF operator()(QPointF user) const { return rect_.toPixel(user, size_); }
    // A length along x in user units, in design pixels (radii of circles are given along x).
    double lengthX(double units) const { return units / std::abs(rect_.x2 - rect_.x1) * size_.width(); }
    // A length in design pixels, in user units along x and along y (a text's width and height).
    double unitsX(double pixels) const { return pixels / size_.width() * (rect_.x2 - rect_.x1); }
    double unitsY(double pixels) const { return pixels / size_.height() * (rect_.y2 - rect_.y1); }

private:
    UserRect rect_;
    QSizeF size_;
};

class Scene {
public:
    virtual ~Scene() = default;
    // The coordinates the scene is written in; presses on its picture arrive in them.
    virtual UserRect userRect() const = 0;
    // What the picture shows where the scene draws nothing.
    virtual QRgb background() const = 0;
    // The whole frame, over the background.
    virtual void paint(QPainter& painter, const SceneView& view) const = 0;
    // A scene that keeps pictures drawn for the screen (`PictureSource`) lets them go: its
    // window is hidden. The next paint draws them again, the same.
    virtual void releaseCache() const {}
};
