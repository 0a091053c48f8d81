// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene painted as its picture paints it, into an image of its design size, and read in
// its user coordinates: for tests of scenes without their windows.

#include "platform/model/scene.h"

#include <QImage>
#include <QPainter>
#include <cmath>

class SceneImage {
public:
    SceneImage(const Scene& scene, QSize design)
        : rect_(scene.userRect()), background_(scene.background()), image_(design, QImage::Format_RGB32)
    {
        image_.fill(QColor(scene.background()));
        QPainter p(&image_);
        scene.paint(p, SceneView(rect_, QSizeF(design)));
    }
    const QImage& image() const { return image_; }
    // The colour of the pixel under a user point; kNoColour outside.
    QRgb at(double x, double y) const
    {
        const QPointF p = rect_.toPixel({x, y}, QSizeF(image_.size()));
        const QPoint px(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
        return image_.rect().contains(px) ? image_.pixel(px) : kNoColour;
    }
    // Whether a pixel within `reach` pixels of a user point shows the colour.
    bool near(double x, double y, QRgb c, int reach = 1) const
    {
        const QPointF p = rect_.toPixel({x, y}, QSizeF(image_.size()));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint px(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
                if (image_.rect().contains(px) && image_.pixel(px) == c)
                    return true;
            }
        return false;
    }
    // Whether a pixel within `reach` pixels of a user point is at least half covered by the
    // colour over the background: an antialiased line shows its colour blended so.
    bool covered(double x, double y, QRgb c, int reach = 1) const
    {
        const QPointF p = rect_.toPixel({x, y}, QSizeF(image_.size()));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint px(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
                if (image_.rect().contains(px) && blend(image_.pixel(px), c) >= 0.5)
                    return true;
            }
        return false;
    }
    // How much of the colour a pixel shows over the background (0 to 1), or −1 when it is
    // no blend of the two.
    double blend(QRgb pixel, QRgb c) const
    {
        const int channels[3][3] = {{qRed(pixel), qRed(c), qRed(background_)},
                                    {qGreen(pixel), qGreen(c), qGreen(background_)},
                                    {qBlue(pixel), qBlue(c), qBlue(background_)}};
        double low = 1, high = 0;
        for (const auto& [shown, colour, back] : channels) {
            if (std::abs(colour - back) < 40) {
                if (std::abs(shown - back) > 25)
                    return -1;
                continue;
            }
            const double share = double(shown - back) / (colour - back);
            low = std::min(low, share);
            high = std::max(high, share);
        }
        return high - low <= 0.2 ? low : -1;
    }
    int count(QRgb c) const
    {
        int n = 0;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                n += image_.pixel(x, y) == c;
        return n;
    }

private:
    UserRect rect_;
    QRgb background_;
    QImage image_;
};
