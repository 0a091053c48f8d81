// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/picture_source.h"

#include <QPainter>
#include <cmath>

// A zero or negative design size becomes at least 1×1, so the divisions by design width and height
// in paintedAt() never divide by zero.
PictureSource::PictureSource(QSize design, Draw draw) : design_(design.expandedTo(QSize(1, 1))), draw_(std::move(draw)) {}

PictureSource PictureSource::fixed(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    return PictureSource(pixels.size(), [pixels](QSize size) {
        return size == pixels.size() ? pixels : pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    });
}

QImage PictureSource::at(QSize pixels) const
{
    if (!draw_)
        return {};
    pixels = pixels.expandedTo(QSize(1, 1));
    // The kept picture is reused only when its size matches; a drawing that returns another size
    // is drawn again on every request.
    if (last_.size() != pixels) {
        last_ = {};  // the old size goes before the new one is drawn: never both at once
        last_ = draw_(pixels).convertToFormat(QImage::Format_RGB32);
    }
    return last_;
}

QImage PictureSource::atScale(double scale) const { return at(scaled(design_, scale)); }

QSize PictureSource::scaled(QSize design, double scale)
{
    // Each axis is rounded on its own: design 101×50 at scale 1.5 gives lround(151.5) = 152 by 75.
    return QSize(static_cast<int>(std::lround(design.width() * scale)),
                 static_cast<int>(std::lround(design.height() * scale)))
        .expandedTo(QSize(1, 1));
}

QImage paintedAt(QSize design, QSize pixels, const QColor& fill, const std::function<void(QPainter&)>& paint)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(fill);
    QPainter p(&image);
    // Maps design coordinates onto the image: design 100×50 at 200×100 scales by 2 on both axes,
    // and unequal ratios stretch the drawing.
    p.scale(double(image.width()) / design.width(), double(image.height()) / design.height());
    paint(p);
    return image;
}
