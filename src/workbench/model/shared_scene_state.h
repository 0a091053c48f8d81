// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the workbench's scenes hand on to one another: the drawing colour, the colour of
// the readout text (also of the lower rays of some scenes), and the wavelength a scene
// last took. One owner, so that every change of these
// values is one of the named steps below.

#include "platform/model/colour.h"

namespace workbench {

class SharedSceneState {
public:
    QRgb drawColour() const { return draw_; }
    QRgb readoutColour() const { return readout_; }
    int wavelength() const { return wavelength_; }

    // Both colours read from the two strips (the scroll bar, the spectrum pass).
    void takeStripColours(QRgb upper, QRgb lower);
    // The interference waves: the palette colour of the band that holds the wavelength.
    void takeBandColour(int nm);
    // One colour for drawing and readout (the diffraction rays).
    void takeOneColour(QRgb c);
    // The colour of the pick the research frame draws.
    void drawWith(QRgb c) { draw_ = c; }
    // A pick sets the readout's colour.
    void readOutIn(QRgb c) { readout_ = c; }

    void takeWavelength(int nm) { wavelength_ = nm; }

private:
    QRgb draw_ = kBlack;
    QRgb readout_ = kBlack;
    int wavelength_ = 0;  // nm
};

}  // namespace workbench
