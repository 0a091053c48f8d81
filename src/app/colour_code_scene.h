// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's spectrum strip and its colour-code readout. A left click shows a
// wavelength ruler over the strip and reads the colour under the mouse, ruler included (a
// click on a ruler line reads black); a right click takes the ruler away. The picker is the
// one reader of a picture's pixels in the program: its job is to tell the colour shown.

#include "platform/model/picture_source.h"
#include "platform/model/scene.h"

#include <QString>
#include <optional>

class ColourCodeScene final : public Scene {
public:
    explicit ColourCodeScene(PictureSource strip) : strip_(std::move(strip)) {}
    // x in nanometres across the strip (380..760), y down to its height in design pixels (0..382).
    UserRect userRect() const override;
    QRgb background() const override { return kWhite; }
    void paint(QPainter& painter, const SceneView& view) const override;
    void releaseCache() const override { strip_.releaseCache(); }

    // The ruler, with a dot in the colour of the picked wavelength before each number.
    void showRuler(QRgb dotColour) { rulerDot_ = dotColour; }
    void hideRuler() { rulerDot_.reset(); }
    bool rulerShown() const { return rulerDot_.has_value(); }
    // The colour the picture shows under a user point, at its design size; kNoColour off it.
    QRgb colourUnder(double x, double y) const;

private:
    void paintRuler(QPainter& painter, const SceneView& view) const;

    PictureSource strip_;
    std::optional<QRgb> rulerDot_;
};

// What the readout shows for a left click at (x, y): the ruler goes on the strip first.
struct ColourCodeReading {
    QRgb background;  // the colour under the mouse; black and no colour read as white
    QRgb text;        // the text colour meant over the wavelength, where it reads on the background
    QString caption;  // the colour code and the wavelength
};
ColourCodeReading readColourCode(ColourCodeScene& scene, double x, double y);
