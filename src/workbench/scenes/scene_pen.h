// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing steps the workbench's scenes share, on the drawing area's surface.

#include "platform/model/surface.h"

namespace workbench {

class ScenePen {
public:
    explicit ScenePen(Surface& surface) : s(surface) {}
    Surface& surface() { return s; }

    // The empty set-up that "Очистка рисунка" leaves: the grating's and the screen's
    // lines, the axis with a scale along it and a scale beside the grating.
    void coordinateFrame();
    // The scene rectangle and background, as every scene starts.
    void useSceneFrame();
    // A line the way the scenes draw one: a dot at its start, then the line.
    void segment(double x1, double y1, double x2, double y2, QRgb colour);
    // A line from the current position `dx` to the right.
    void rightward(double dx, QRgb colour);
    // Prints a number with the spacing rule of the surface at (x, y).
    void printAt(double x, double y, double number);
    // The axis along y = 0 with ticks at x = 200..900, labelled perTick·i − offset,
    // the labels' tops at labelY.
    void axis(double labelY, int perTick, int offset);
    // The ruler of the screen; `dotColour` is the colour of the dot set before each
    // number, `numberFactor` 2 for the second-order readings.
    void ruler(QRgb dotColour, int numberFactor);
    // The grating's dashes at the given spacing, `above` long above the axis and
    // `below` long below it.
    void gratingDashes(double spacing, double above, double below);
    // The white central maximum, the white incident light through the grating of this
    // spacing, and the black screen.
    void centralMaximumAndScreen(double spacing);

private:
    Surface& s;
};

}  // namespace workbench
