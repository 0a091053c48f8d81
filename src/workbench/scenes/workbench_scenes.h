// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbench's drawing, painted from its model (BenchModel) every time:
//  - "Интерференция": a plane wave meets a barrier with two slits at x = 200, circular
//    wave fronts spread from both slits to a screen at 700 + λ/10, where the central and
//    the first-order maxima are marked, in the palette colour of the wavelength's band;
//  - "Дифракция": white light falls on a grating at x = 200; the first-order rays of the
//    wavelength pass a lens at x = 500 and meet on a screen at x = 700 with a ruler;
//  - "Исследование": a grating of the period d, white light falling on it, the white
//    central maximum and the first-order rays of the colour last picked;
//  - the drawn first-order spectrum ("Спектр") and the empty set-up of "Очистка рисунка".
// Frames held while paused and diffraction marks kept while "Спектр" is ticked stay under
// the current frame.

#include "platform/model/scene.h"
#include "workbench/model/bench_model.h"

namespace workbench {

class ScenePen;

class InterferenceScene {
public:
    explicit InterferenceScene(const BenchModel& model) : model(model) {}
    void paint(ScenePen& pen) const;
    // One frame for the wavelength (nm).
    static void paintFrame(ScenePen& pen, int nm);

private:
    const BenchModel& model;
};

class DiffractionScene {
public:
    explicit DiffractionScene(const BenchModel& model) : model(model) {}
    void paint(ScenePen& pen) const;
    static void paintFrame(ScenePen& pen, int nm);
    // The first-order marks of a wavelength on the screen.
    static void paintMarks(ScenePen& pen, int nm);

private:
    const BenchModel& model;
};

class ResearchScene {
public:
    explicit ResearchScene(const BenchModel& model) : model(model) {}
    void paint(ScenePen& pen) const;
    // The whole first-order spectrum, over what the drawing shows.
    void paintSpectrumPass(ScenePen& pen) const;

private:
    const BenchModel& model;
};

// The drawing area: the scene the model names, on the grey background.
class DrawingScene final : public Scene {
public:
    explicit DrawingScene(const BenchModel& model) : model(model) {}
    UserRect userRect() const override;
    QRgb background() const override;
    void paint(QPainter& painter, const SceneView& view) const override;

private:
    const BenchModel& model;
};

}  // namespace workbench
