// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/workbench_pictures.h"

#include "resources/pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace resources {

PictureSource spectrumButtonFace()
{
    constexpr QSize design(96, 7);
    return PictureSource(design, [design](QSize pixels) {
        QImage face = continuousSpectrum(pixels.width(), pixels.height(), 390, 740);
        // A frame one design pixel wide, whole device pixels thick.
        const int thick = std::max(1, static_cast<int>(std::lround(double(pixels.height()) / design.height())));
        QPainter p(&face);
        const QRect r = face.rect();
        const QColor frame(64, 64, 64);
        p.fillRect(QRect(r.left(), r.top(), r.width(), thick), frame);
        p.fillRect(QRect(r.left(), r.bottom() - thick + 1, r.width(), thick), frame);
        p.fillRect(QRect(r.left(), r.top(), thick, r.height()), frame);
        p.fillRect(QRect(r.right() - thick + 1, r.top(), thick, r.height()), frame);
        return face;
    });
}

}  // namespace resources
