// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/shared_scene_state.h"

#include "optics/colour_model.h"

namespace workbench {

void SharedSceneState::takeStripColours(QRgb upper, QRgb lower)
{
    draw_ = upper;
    readout_ = lower;
}

// Only the drawing colour changes. The readout colour stays as before, and the current draw_ is
// passed on to bandColour.
void SharedSceneState::takeBandColour(int nm) { draw_ = optics::bandColour(nm, draw_); }

void SharedSceneState::takeOneColour(QRgb c)
{
    draw_ = c;
    readout_ = c;
}

}  // namespace workbench
