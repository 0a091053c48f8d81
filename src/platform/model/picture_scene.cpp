// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/picture_scene.h"

#include <QPaintDevice>
#include <QPainter>

void PictureScene::paint(QPainter& painter, const SceneView&) const { paintPicture(painter, picture_); }

void paintPicture(QPainter& painter, const PictureSource& picture)
{
    // At its design size from the top-left corner, as many device pixels as it covers.
    const QRectF area(QPointF(0, 0), QSizeF(picture.designSize()));
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (painter.transform().mapRect(area).size() * ratio).toSize().expandedTo(QSize(1, 1));
    painter.drawImage(area, picture.at(pixels));
}
