// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that can be drawn at any pixel size: its design size (pixels at factor 1)
// and the drawing that makes it at a given size. A window shown larger, or on a screen
// with a device pixel ratio above 1, draws it again with more pixels instead of
// enlarging the design-size picture, so a ruler digit or a spectral line stays sharp.
// The last size drawn is kept: asking again for it costs nothing, until releaseCache().

#include <QImage>
#include <QSize>
#include <functional>

class QColor;
class QPainter;

class PictureSource {
public:
    // Draws the picture at a size in pixels (any size, also one unlike the design's proportions).
    using Draw = std::function<QImage(QSize pixels)>;

    PictureSource() = default;
    PictureSource(QSize design, Draw draw);
    // A picture of fixed pixels, not drawn from data: any other size shows it with nearest
    // pixels, so every colour shown is one of the picture's.
    static PictureSource fixed(const QImage& picture);

    bool isNull() const { return !draw_; }
    QSize designSize() const { return design_; }
    // The picture at a size in pixels.
    QImage at(QSize pixels) const;
    // The picture at its design size times a scale (device pixels per design pixel).
    QImage atScale(double scale) const;
    // The picture at its design size.
    QImage design() const { return at(design_); }
    // Lets the picture drawn last go (its window is hidden); the next request draws it again.
    void releaseCache() const { last_ = {}; }
    // Whether a drawn picture is kept.
    bool hasCache() const { return !last_.isNull(); }
    // The design size times a scale, in whole pixels (at least one).
    static QSize scaled(QSize design, double scale);

private:
    QSize design_;
    Draw draw_;
    mutable QImage last_;  // the last picture drawn; its size says which
};

// A picture drawn with a painter in design coordinates, at `pixels`: the painter is
// scaled from the design size to it, so at the design size it is drawn exactly as laid out.
QImage paintedAt(QSize design, QSize pixels, const QColor& fill, const std::function<void(QPainter&)>& paint);
