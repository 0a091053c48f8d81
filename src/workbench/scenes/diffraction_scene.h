// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Дифракция": white light falls on a grating at x = 200; the first-order rays of the
// wavelength pass a lens at x = 500 and meet on a screen at x = 700 with a millimetre
// ruler. The rays take the colour of the upper spectrum strip at the wavelength; with
// `keepMarks` the erase leaves the marks on the screen, so that they build a spectrum.

#include "platform/model/surface.h"
#include "workbench/model/shared_scene_state.h"

namespace workbench {

class DiffractionScene {
public:
    DiffractionScene(Surface& surface, Surface& upperStrip, SharedSceneState& shared)
        : s(surface), strip(upperStrip), shared(shared)
    {
    }

    void start();
    void drawFrame(int nm);
    void erase(int nm, bool paused, bool keepMarks);

private:
    Surface& s;
    Surface& strip;
    SharedSceneState& shared;
};

}  // namespace workbench
