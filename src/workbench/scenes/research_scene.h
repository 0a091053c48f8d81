// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Исследование", the workbench's default scene, with its measurement: a grating spaced
// by the period d, white light falling on it, a screen with a millimetre ruler, the white
// central maximum, and the first-order rays of the colour last picked — on one of the
// two spectrum strips or on the drawing — with the wavelength and leg Y they stand for.
// The spectrum pass ("Спектр") draws the whole first-order spectrum of the grating.

#include "platform/model/surface.h"
#include "workbench/model/grating.h"
#include "workbench/model/shared_scene_state.h"

#include <QString>
#include <optional>

namespace workbench {

// What a step asks the measurement readout to show.
struct Readout {
    QString text;
    QRgb colour;  // the picked colour; the window keeps it legible on the label
};

// What a research frame shows besides the drawing.
struct ResearchReadouts {
    std::optional<Readout> measurement;  // the readout label, after a pick on a strip
    std::optional<QString> leg;          // leg Y in mm for its text box, after any pick
};

// The measurement fields as they stand when a frame is drawn.
struct MeasurementFields {
    double periodMm = 0;  // d as typed, mm
    double legXmm = 0;    // X as typed, mm
    double order = 1;     // k as typed
    bool secondOrder = false;  // k typed exactly "2": the ruler reads double
};

struct StripSurfaces {
    Surface& upper;  // red at the top
    Surface& lower;  // violet at the top
};

class ResearchScene {
public:
    ResearchScene(Surface& surface, StripSurfaces strips, SharedSceneState& shared)
        : s(surface), strips(strips), shared(shared)
    {
    }

    // ---- the state the other steps of the workbench change
    void setGratingPeriod(double mm) { periodMm = mm; }
    double gratingPeriod() const { return periodMm; }
    // "Исследование": the scene starts again as after loading, waiting for a pick on the upper strip.
    void restart();
    // Another scene takes the drawing: the upper strip's pick is no longer drawn.
    void dropUpperStripPick() { upperStripPick = false; }
    // The scroll bar moved: no pick is drawn until the next one.
    void forgetPicks();
    // "Очистка рисунка": the next spectrum pass starts at 380 nm.
    void cleared();

    // ---- drawing
    // The axis of the scene.
    void start();
    ResearchReadouts drawFrame(const MeasurementFields& fields);
    void erase();
    // Draws the whole first-order spectrum at once.
    void drawSpectrumPass();

    // ---- picks, at points in the user rectangle in force when the button went down
    // A pick on the drawing: the readout says the wavelength when it counts as a measurement.
    Readout pickOnDrawing(double x, double y);
    void releaseOnDrawing() { spectrumShown = false; }
    void pickOnUpperStrip(double x, double y);
    void pickOnLowerStrip(double x, double y);

private:
    void computeWavelength();
    // A pick on one strip: its colour read under the strip's own rectangle becomes the readout colour.
    QRgb pickOnStrip(Surface& strip, double top, double bottom, double x, double y);
    Readout stripReadout();
    // The leg Y of the drawing's pick, doubled for the second order.
    QString surfaceLeg(bool secondOrder) const;
    // The two first-order rays from the slits to `end` above and below the axis.
    void rays(double end, QRgb dot, QRgb ray);

    Surface& s;
    StripSurfaces strips;
    SharedSceneState& shared;

    double periodMm = 0;
    bool upperStripPick = true;
    bool lowerStripPick = false;
    bool picturePick = false;
    bool spectrumShown = false;  // the pass was drawn and no press on the drawing followed
    bool stripPicked = false;    // a strip has been picked since the window opened
    QRgb upperPickColour = kBlack;
    QRgb lowerPickColour = kBlack;
    QRgb picturePickColour = kBlack;
    double pickY = 0;      // the pick's distance from the axis, or its value on a strip (nm)
    int pickHeight = 0;    // its whole part: where the rays of a pick on the drawing end
    double rayEnd = 0;     // where the rays drawn last meet the screen, from the axis
    double unitsPerMm = 5;
    int measuredNm = 0;
    QString colourName;  // of the last computed wavelength
    int passFirst = 382;   // nm
};

}  // namespace workbench
