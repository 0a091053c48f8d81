// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stored picture shown as a scene: drawn from the top-left corner at its design size, with
// as many pixels as it is shown at (not enlarged), and a user rectangle for the presses on it.

#include "platform/model/picture_source.h"
#include "platform/model/scene.h"

// A stored picture on a painter laid out in design pixels, from the top-left corner at its
// design size, with as many device pixels as it covers there. The source keeps the picture
// it drew last, so a picture painted again at the same size costs no drawing: paint a
// source that lives as long as the scene, not a copy.
void paintPicture(QPainter& painter, const PictureSource& picture);

class PictureScene final : public Scene {
public:
    PictureScene(PictureSource picture, const UserRect& rect, QRgb background = kWhite)
        : picture_(std::move(picture)), rect_(rect), background_(background)
    {
    }
    void setPicture(PictureSource picture) { picture_ = std::move(picture); }
    UserRect userRect() const override { return rect_; }
    QRgb background() const override { return background_; }
    void paint(QPainter& painter, const SceneView& view) const override;
    void releaseCache() const override { picture_.releaseCache(); }

private:
    PictureSource picture_;
    UserRect rect_;
    QRgb background_;
};
