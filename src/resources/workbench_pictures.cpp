// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/workbench_pictures.h"

#include "resources/pictures.h"

#include <QPainter>

namespace resources {

PictureSource spectrumButtonFace()
{
    constexpr QSize design(96, 7);
    return PictureSource(design, [design](QSize pixels) {
        return paintedAt(design, pixels, Qt::black, [design](QPainter& p) {
            const QRectF face(QPointF(0, 0), QSizeF(design));
            // The band runs from 390 nm at the left to 740 nm at the right across 96 design
            // pixels, about 3.6 nm a pixel. The frame is painted after the band so that it lies on
            // top of its edges.
            paintContinuousSpectrum(p, face, 390, 740);
            paintFrame(p, face, QColor(64, 64, 64));
        });
    });
}

}  // namespace resources
