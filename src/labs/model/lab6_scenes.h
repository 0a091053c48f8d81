// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pictures of Lab 6, painted whole from what they show:
//  - the spectrum: the grating's continuous spectrum with the lines of the checks drawn
//    since the last "Очистить" (the program's value as a black absorption line above, the
//    pupil's as a line in the spectrum's colour below), each as wide as the collimator slit;
//  - the white scale for the typed d and k, in millimetres of b.
// A click reads its colour from what the scene shows, never from pixels.

#include "labs/model/lab6.h"
#include "platform/model/picture_source.h"
#include "platform/model/scene.h"

#include <vector>

namespace lab6 {

class SpectrumScene final : public Scene {
public:
    SpectrumScene();
    // x in nm across the picture (378..772), y −200 at the top to 200 at the bottom.
    UserRect userRect() const override;
    QRgb background() const override { return kBlack; }
    void paint(QPainter& painter, const SceneView& view) const override;
    void releaseCache() const override { picture_.releaseCache(); }

    // A vertical line at a wavelength from y top to y bottom, `width` design pixels wide.
    struct Line {
        double nm;
        double top, bottom;
        int width;
        QRgb colour;
        bool operator==(const Line&) const = default;
    };
    // A line stays on show until clear(); one that is on show already is not added again.
    void addLine(const Line& line);
    void clear() { lines_.clear(); }
    const std::vector<Line>& lines() const { return lines_; }
    // The colour the picture shows at a user point, from the lines and the colour model (the
    // ruler's ticks and digits aside); kNoColour off the picture.
    QRgb colourAt(double x, double y) const;

private:
    PictureSource picture_;
    std::vector<Line> lines_;
};

class ScaleScene final : public Scene {
public:
    // b in mm across for the case shown, 0..20 down.
    UserRect userRect() const override { return rect_; }
    QRgb background() const override { return kWhite; }
    void paint(QPainter& painter, const SceneView& view) const override;

    // The scale for a case; ScaleCase::None shows a blank scale, whose clicks keep reading in
    // the rectangle of the last scale shown.
    void show(ScaleCase c);
    ScaleCase shown() const { return case_; }

private:
    ScaleCase case_ = ScaleCase::None;
    UserRect rect_{0, 0, 1, 1};
};

}  // namespace lab6
