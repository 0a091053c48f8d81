// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/research.h"

#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "platform/model/conversions.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/model/workbench_texts.h"

#include <cmath>

namespace workbench {

namespace {
// A pick on the drawing reads its height in whole scene units, 5 to a millimetre.
constexpr double kDrawingUnitsPerMm = 5;
}  // namespace

void Research::restart()
{
    pick_ = Pick::UpperStrip;
    spectrumShown_ = false;
}

void Research::dropUpperStripPick()
{
    if (pick_ == Pick::UpperStrip)
        pick_ = Pick::None;
}

void Research::forgetPicks() { pick_ = Pick::None; }

void Research::cleared()
{
    dropUpperStripPick();
    passFirst_ = 380;
}

void Research::spectrumPassShown()
{
    // After a pick on the lower strip the pass starts at 380 nm.
    if (pick_ == Pick::LowerStrip)
        passFirst_ = 380;
    pick_ = Pick::UpperStrip;
    spectrumShown_ = true;
}

Readout Research::pickOnStrip(Strip strip, double nm, const MeasurementFields&)
{
    // A strip shows the colour model's colour of the wavelength its row stands for.
    const QRgb colour = optics::spectralColour(nm).rgb();
    (strip == Strip::Upper ? upperColour_ : lowerColour_) = colour;
    pick_ = strip == Strip::Upper ? Pick::UpperStrip : Pick::LowerStrip;
    pickY_ = std::abs(nm);
    stripPicked_ = true;
    return *stripReadout();
}

Readout Research::pickOnDrawing(double, double y, std::optional<QRgb> colour, double periodMm)
{
    pick_ = Pick::Drawing;
    drawingColour_ = colour.value_or(scene::kBackground);
    pickY_ = std::abs(y);
    // Right after a spectrum pass any press counts; later only a press on the colour last
    // picked on a strip.
    const bool counts = spectrumShown_ || (colour && (*colour == lowerColour_ || *colour == upperColour_));
    spectrumShown_ = false;
    if (!counts)
        return {text::chooseColour, drawingColour_};
    return {surfaceReadoutText(surfaceMeasuredNm(pickY_, periodMm)), drawingColour_};
}

std::optional<PickRays> Research::rays(const MeasurementFields& fields) const
{
    switch (pick_) {
    case Pick::None: return std::nullopt;
    case Pick::UpperStrip:
    case Pick::LowerStrip: {
        const QRgb colour = pick_ == Pick::UpperStrip ? upperColour_ : lowerColour_;
        // Before any pick on a strip there is no wavelength, and the rays end on the axis;
        // after one they end where the leg Y in its field puts the wavelength.
        if (!stripPicked_)
            return PickRays{0, colour};
        const int nm = computedWavelength(pickY_, fields.periodMm, true);
        return PickRays{stripRayEnd(legForWavelength(nm, fields.periodMm, fields.legXmm, fields.order)), colour};
    }
    case Pick::Drawing:
        if (spectrumShown_)
            return std::nullopt;
        return PickRays{static_cast<double>(static_cast<int>(std::floor(pickY_))), drawingColour_};
    }
    return std::nullopt;
}

std::optional<Readout> Research::stripReadout() const
{
    if (!stripPicked_ || (pick_ != Pick::UpperStrip && pick_ != Pick::LowerStrip))
        return std::nullopt;
    const int nm = computedWavelength(pickY_, 0, true);
    // A wavelength beyond the bands (761 nm at the strip's top) gets no name.
    return Readout{stripReadoutText(nm, optics::bandName(nm, QString())),
                   pick_ == Pick::UpperStrip ? upperColour_ : lowerColour_};
}

std::optional<QString> Research::legText(const MeasurementFields& fields) const
{
    switch (pick_) {
    case Pick::None: return std::nullopt;
    case Pick::UpperStrip:
    case Pick::LowerStrip: {
        if (!stripPicked_)
            return std::nullopt;
        const int nm = computedWavelength(pickY_, fields.periodMm, true);
        const std::optional<double> leg = legForWavelength(nm, fields.periodMm, fields.legXmm, fields.order);
        return leg ? num::toText(*leg) : QString();
    }
    case Pick::Drawing:
        if (spectrumShown_)
            return std::nullopt;
        return workbench::legText(static_cast<int>(std::floor(pickY_)), kDrawingUnitsPerMm, fields.secondOrder());
    }
    return std::nullopt;
}

}  // namespace workbench
