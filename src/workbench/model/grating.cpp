// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/grating.h"

#include "workbench/model/workbench_texts.h"

#include "optics/spectral_colour.h"

#include "platform/model/conversions.h"
#include <algorithm>
#include <cmath>

namespace workbench {

// For 500 nm this gives waveStep 27.5, screenX 750, firstOrderY 100 and slitDash 12.5, with arcs
// from 1.75·pi to pi/3.1.
InterferenceGeometry interferenceGeometry(int nm, double piApprox)
{
    const double l = nm;
    return {
        kFrontSpacingPerNm * l,
        700.0 + 20.0 * l / 200.0,
        l / 5.0,
        l / 40.0,
        piApprox * (4.0 - l / 1000.0) / 2.0,
        piApprox / (3.6 - l / 1000.0),
    };
}

// For 500 nm the drawn arc runs from 1.75·pi to pi/3.1, inside this span of 1.6·pi to pi/2.8.
ArcSpan interferenceEraseArc(double piApprox) { return {1.6 * piApprox, piApprox / 2.8}; }

// For 500 nm: 500/4.15 + 5 ≈ 125.5.
double diffractionMarkY(int nm) { return nm / kDiffractionRayDivisor + nm / 100.0; }

double diffractionLensY(int nm, int i) { return 20.0 * i + nm / kDiffractionRayDivisor; }

double stripRayEnd(std::optional<double> legMm)
{
    if (!legMm)
        return kEdgeY;
    // The sign of the leg is dropped. A 30 mm leg gives 150, and −50 mm gives 250, which is cut to
    // 199.
    return std::min(std::abs(*legMm) * kUnitsPerMm, kEdgeY);
}

std::optional<StripSpan> stripSpan(double periodMm, double legXmm, double order)
{
    const std::optional<double> nearLeg = legForWavelength(kStripNearNm, periodMm, legXmm, order);
    const std::optional<double> farLeg = legForWavelength(kStripFarNm, periodMm, legXmm, order);
    if (!nearLeg || !farLeg)
        return std::nullopt;
    // With d = 0.01, X = 500 and k = 1, the legs are 19.05 and 38.05 mm, so the span is 95.25 to
    // 190.25. That fits inside 199 and is longer than 20.
    const StripSpan span{std::abs(*nearLeg) * kUnitsPerMm, std::abs(*farLeg) * kUnitsPerMm};
    if (span.farY > kEdgeY || span.farY - span.nearY < kStripShortest)
        return std::nullopt;
    return span;
}

double passRadius(int n) { return (758 - n) / kPassRayDivisor + 93.1; }

// The colour is that of the wavelength measured at the line's radius, not of n itself. For n = 382
// the radius is 188.05, which measures 752 nm.
QRgb passColour(int n) { return optics::spectralColour(surfaceMeasuredNm(passRadius(n), kPassPeriodMm)).rgb(); }

double wholePart(double value)
{
    // The nudge grows with the magnitude: 1749.9999999999998 gains 1.75e-6 and floors to 1750.
    return std::floor(value + 1e-9 * std::max(1.0, std::abs(value)));
}

int computedWavelength(double pickY, double periodMm, bool stripPick)
{
    // With d = 0.01 the drawing branch reduces to 5·pickY. The clamp keeps the cast to int in
    // range.
    const double nm = stripPick ? wholePart(pickY) : wholePart(1000000.0 * (periodMm * ((pickY / 4.0) / 500.0)));
    return static_cast<int>(std::clamp(nm, -2.0e9, 2.0e9));
}

std::optional<double> legForWavelength(int nm, double periodMm, double legXmm, double order)
{
    constexpr double kNmPerMm = 1e6;
    if (periodMm == 0 || order == 0)
        return std::nullopt;
    // With 500 nm, X = 500 mm, k = 1 and d = 0.01 mm, the leg is 0.0005·500/0.01 = 25 mm.
    const double leg = nm / kNmPerMm * legXmm * order / periodMm;
    if (!std::isfinite(leg))
        return std::nullopt;
    return leg;
}

int surfaceMeasuredNm(double pickY, double periodMm)
{
    // pickY = 125 gives 1e6·0.01·(25/500) = 500 nm.
    const double nm = wholePart(1000000.0 * periodMm * ((pickY / 5.0) / 500.0));
    return static_cast<int>(std::clamp(nm, -2.0e9, 2.0e9));
}

QString stripReadoutText(int measuredNm, const QString& colourName)
{
    return text::stripReadout.arg(num::toText(measuredNm), colourName);
}

QString surfaceReadoutText(int measuredNm)
{
    return text::surfaceReadout.arg(num::toText(std::floor(measuredNm) / 1000.0));
}

QString legText(int pickHeight, double unitsPerMm, bool secondOrder)
{
    const double leg = pickHeight / unitsPerMm;
    // A height of 100 at 5 units per mm gives 20 mm, or 40 mm for the second order.
    return num::toText(secondOrder ? 2.0 * leg : leg);
}

QString researchTaskText(double order, double periodMm)
{
    return text::researchTask.arg(num::toText(order), num::toText(periodMm));
}


}  // namespace workbench
