// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing steps the workbench's scenes share, on a painter laid out in the drawing's
// design pixels: lines between user points, numbers, the axis, the ruler of the screen,
// the grating's dashes and the central maximum. Straight lines along the axes are drawn
// crisp (no antialiasing, so they stay one pixel wide); slanted rays, arcs and text are
// antialiased.

#include "platform/model/colour.h"
#include "platform/model/scene.h"

#include <QPainter>
#include <optional>

namespace workbench {

class ScenePen {
public:
    ScenePen(QPainter& painter, const SceneView& view) : p(painter), v(view) {}

    // A line between two user points, `width` design pixels wide.
    void line(double x1, double y1, double x2, double y2, QRgb colour, double width = 1);
    // A slanted line (a ray), antialiased.
    void ray(double x1, double y1, double x2, double y2, QRgb colour, double width = 1);
    // A mark on the screen: from x to the right by the mark length, at height y.
    void mark(double x, double y, QRgb colour, double width);
    // A whole number with its top-left corner at a user point; a number without a sign
    // keeps a sign's width free before it, so that a column of numbers lines up.
    void number(double x, double y, int value, QRgb colour = kBlack);
    // Text with its top-left corner at a user point.
    void text(double x, double y, const QString& text, QRgb colour = kBlack);

    // The empty set-up that "Очистка рисунка" leaves: the grating's and the screen's
    // lines, the axis with a scale along it and a scale beside the grating.
    void coordinateFrame();
    // The line along the left edge of the interference and diffraction scenes.
    void leftEdge();
    // The axis along y = 0 with ticks at x = 200..900, labelled perTick·i − offset,
    // the labels' tops at labelY.
    void axis(double labelY, int perTick, int offset);
    // The ruler of the screen; `numberFactor` 2 for the second-order readings, a dot of
    // `dotColour` before each number where one is given.
    void ruler(int numberFactor, std::optional<QRgb> dotColour = {});
    // The grating's dashes at the given spacing, `above` long above the axis and `below`
    // long below it, `width` pixels wide.
    void gratingDashes(double spacing, double above, double below, double width = 3);
    // The white central maximum, the white incident light through the grating of this
    // spacing, and the black screen.
    void centralMaximumAndScreen(double spacing);

    QPainter& painter() { return p; }
    const SceneView& view() const { return v; }

private:
    void stroke(double x1, double y1, double x2, double y2, QRgb colour, double width, bool smooth);

    QPainter& p;
    const SceneView& v;
};

}  // namespace workbench
