// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/workbench_pictures.h"

#include "resources/pictures.h"

#include <QPainter>

namespace resources {

const QImage& spectrumButtonFace()
{
    static const QImage image = [] {
        QImage face = continuousSpectrum(96, 7, 390, 740);
        QPainter p(&face);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(face.rect().adjusted(0, 0, -1, -1));
        return face;
    }();
    return image;
}

}  // namespace resources
