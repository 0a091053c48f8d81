// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement of the research scene: which pick was made last (on one of the two
// spectrum strips or on the drawing), its colour and height, and whether the drawn
// first-order spectrum (the spectrum pass) is on show. The readouts and the rays the
// scene draws follow from this state and the measurement fields; nothing is read back
// from a picture.

#include "platform/model/colour.h"

#include <QString>
#include <optional>

namespace workbench {

// d, X and k as typed, as numbers.
struct MeasurementFields {
    double periodMm = 0;  // d, mm
    double legXmm = 0;    // X, mm
    double order = 1;     // k
    // The ruler reads double for the second order.
    bool secondOrder() const { return order == 2; }
    bool operator==(const MeasurementFields&) const = default;
};

// What a pick asks the measurement readout to show.
struct Readout {
    QString text;
    QRgb colour;  // the picked colour; the window keeps it legible on the label
};

enum class Strip { Upper, Lower };

// The first-order rays of the pick on show: from the slits to `end` units from the axis.
struct PickRays {
    double end = 0;
    QRgb colour = kBlack;
};

class Research {
public:
    // "Исследование": as after loading, waiting for a pick on the upper strip.
    void restart();
    // Another scene takes the drawing: the upper strip's pick is no longer drawn.
    void dropUpperStripPick();
    // The scroll bar moved: no pick is drawn until the next one.
    void forgetPicks();
    // "Очистка рисунка": the next spectrum pass starts at 380 nm.
    void cleared();
    // The spectrum pass was drawn: the next press on the drawing counts whatever it hits.
    void spectrumPassShown();
    // The first wavelength the spectrum pass draws, nm.
    int passFirst() const { return passFirst_; }

    // A press on a strip at the value (nm) of its row.
    Readout pickOnStrip(Strip strip, double nm, const MeasurementFields& fields);
    // A press on the drawing at a user point, where the picture shows `colour` (none on
    // the background): the readout says the wavelength when it counts as a measurement.
    Readout pickOnDrawing(double x, double y, std::optional<QRgb> colour, double periodMm);
    void releaseOnDrawing() { spectrumShown_ = false; }

    // The rays a research frame draws, if any.
    std::optional<PickRays> rays(const MeasurementFields& fields) const;
    // The measurement readout after a pick on a strip; none before one.
    std::optional<Readout> stripReadout() const;
    // The leg Y in mm for its text box, while a pick is on show.
    std::optional<QString> legText(const MeasurementFields& fields) const;

private:
    enum class Pick { None, UpperStrip, LowerStrip, Drawing };
    Pick pick_ = Pick::UpperStrip;
    bool stripPicked_ = false;    // a strip has been picked since the window opened
    bool spectrumShown_ = false;  // the pass was drawn and no press on the drawing followed
    QRgb upperColour_ = kBlack;
    QRgb lowerColour_ = kBlack;
    QRgb drawingColour_ = kBlack;
    double pickY_ = 0;  // the pick's distance from the axis, or its value on a strip (nm)
    int passFirst_ = 382;
};

}  // namespace workbench
