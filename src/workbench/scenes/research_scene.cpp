// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/scene_pen.h"
#include "workbench/scenes/workbench_scenes.h"

#include <QPainter>

namespace workbench {

using namespace scene;

namespace {

// The first-order rays from the slits (±spacing) to `end` above and below the axis, each
// marked on the screen.
void rays(ScenePen& pen, double spacing, double end, QRgb colour)
{
    for (const double sign : {-1.0, 1.0}) {
        pen.ray(kGratingX, sign * spacing, kScreenX, sign * end, colour);
        pen.mark(kScreenX, sign * end, colour, 3);
    }
}

}  // namespace

void ResearchScene::paint(ScenePen& pen) const
{
    pen.axis(5, 100, 200);
    if (!model.running())
        return;
    const MeasurementFields& fields = model.fields();
    const double spacing = gratingSpacing(fields.periodMm);
    const double dash = model.wavelength() / 200.0;
    pen.gratingDashes(spacing, dash, dash);
    if (const std::optional<PickRays> picked = model.research().rays(fields))
        rays(pen, spacing, picked->end, picked->colour);
    pen.centralMaximumAndScreen(spacing);
    pen.ruler(fields.secondOrder() ? 2 : 1);
}

void ResearchScene::paintSpectrumPass(ScenePen& pen) const
{
    pen.axis(5, 100, 200);
    const double spacing = gratingSpacing(model.fields().periodMm);
    for (int n = model.research().passFirst(); n <= kPassLastNm; ++n)
        rays(pen, spacing, passRadius(n), passColour(n));
    // The grating at the period in its box, and once more at the fixed spacing of the
    // diffraction scene, as long as the pass's last wavelength makes them.
    const double dash = kPassLastNm / 200.0;
    pen.gratingDashes(spacing, dash, dash);
    pen.gratingDashes(kFixedSpacing, kPassLastNm / 100.0, dash, 1);
    pen.centralMaximumAndScreen(spacing);
    pen.ruler(1, kPassRulerDot);
}

// ---------------------------------------------------------------- the drawing

UserRect DrawingScene::userRect() const { return {kLeft, kTop, kRight, kBottom}; }

QRgb DrawingScene::background() const { return kBackground; }

void DrawingScene::paint(QPainter& painter, const SceneView& view) const
{
    ScenePen pen(painter, view);
    switch (model.scene()) {
    case SceneKind::Cleared: pen.coordinateFrame(); break;
    case SceneKind::Interference: InterferenceScene(model).paint(pen); break;
    case SceneKind::Diffraction: DiffractionScene(model).paint(pen); break;
    case SceneKind::Research: ResearchScene(model).paint(pen); break;
    }
    if (model.passShown())
        ResearchScene(model).paintSpectrumPass(pen);
}

}  // namespace workbench
