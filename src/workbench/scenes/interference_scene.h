// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Интерференция": a plane wave meets a barrier with two slits at x = 200, circular
// wave fronts spread from both slits to a screen at 700 + λ/10, where the central and
// the first-order maxima are marked. Each frame draws the wavelength it is given in the
// palette colour of its band; the erase covers that frame's drawing.

#include "platform/model/surface.h"
#include "workbench/model/shared_scene_state.h"

namespace workbench {

class InterferenceScene {
public:
    InterferenceScene(Surface& surface, SharedSceneState& shared) : s(surface), shared(shared) {}

    // The left edge and the axis.
    void start();
    // Draws the frame for the wavelength (nm).
    void drawFrame(int nm);
    // Erases the frame drawn for `nm`; while paused every frame stays.
    void erase(int nm, bool paused);

private:
    Surface& s;
    SharedSceneState& shared;
};

}  // namespace workbench
