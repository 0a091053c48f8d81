// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry and the arithmetic of the workbench scenes: where the slits, wave
// fronts, rays and marks go for a wavelength, and the wavelength a pick stands for.
//
// Scene coordinates are those of the workbench's drawing area under
// Scale (0, -200)-(1000, 200): x to the right, y downwards, the grating or the slits
// at x = 200, the screen at x = 700 (interference: 700 + λ/10), 5 units per millimetre
// on the screen's ruler. Wavelengths are in nanometres, grating periods in millimetres.

#include "platform/model/colour.h"

#include <QString>
#include <optional>

namespace workbench {

// ---------------------------------------------------------------- two slits

// The wave fronts stand λ apart on the sketch's own scale: 27.5 units at 500 nm, so that a
// wavelength twice as long draws fronts twice as far apart.
inline constexpr double kFrontSpacingPerNm = 0.055;

struct InterferenceGeometry {
    double waveStep;     // distance between neighbouring wave fronts, proportional to λ
    double screenX;      // x of the screen
    double firstOrderY;  // distance of the first-order maxima from the axis
    double slitDash;     // length of the barrier dash next to each slit
    double arcStart;     // wave-front arcs, radians counter-clockwise; start > end passes 0
    double arcEnd;
};
InterferenceGeometry interferenceGeometry(int nm, double piApprox);

// The arcs that erase the wave fronts: wider than any wavelength draws.
struct ArcSpan {
    double start, end;
};
ArcSpan interferenceEraseArc(double piApprox);

// ---------------------------------------------------------------- grating and lens

// The divisor of the diffraction rays; with 5 units per mm it gives 0.0502·λ mm, close to
// L·λ/d = 0.05·λ mm for d = 0.01 mm and L = 500 mm.
inline constexpr double kDiffractionRayDivisor = 4.15;
// Distance of the first-order marks from the axis.
double diffractionMarkY(int nm);
// Distance from the axis where ray i (1 to 3) meets the lens.
double diffractionLensY(int nm, int i);

// ---------------------------------------------------------------- research scene

// Scene units per millimetre of the leg Y, on the screen's ruler.
inline constexpr double kUnitsPerMm = 5;
// The farthest a line can stand from the axis and still show: the drawing ends at ±200.
inline constexpr double kEdgeY = 199;

// How far from the axis the rays of a strip pick meet the screen: where the leg Y of the
// picked wavelength puts them (kUnitsPerMm a millimetre), so that the drawn point and the
// Y field agree for any d, X and k. A leg beyond the drawing, or none (d = 0), puts them
// at its edge; the readouts still give the leg itself.
double stripRayEnd(std::optional<double> legMm);

// The strips of the spectrum beside the screen run from 381 nm (nearest the axis) to
// 761 nm. They stand where the rays of their rows meet the screen for the fields' period
// d, leg X and order k: nearY and farY are the distances from the axis (scene units) of
// the rays of 381 and 761 nm, so the ray of a wavelength picked on a strip lands on that
// wavelength's row. Nothing when the strips would not fit the drawing or would be too
// short to pick on; the workbench then draws them for kDesignStripPeriod and says so.
inline constexpr int kStripNearNm = 381;
inline constexpr int kStripFarNm = 761;
inline constexpr double kStripShortest = 20;  // scene units, 23 pixels at factor 1
inline constexpr double kDesignStripPeriod = 0.01;
inline constexpr double kDesignStripLegX = 500;
struct StripSpan {
    double nearY, farY;
};
std::optional<StripSpan> stripSpan(double periodMm, double legXmm, double order);

// The slit points and incident lines of the research grating lie every 2000·d units.
inline double gratingSpacing(double periodMm) { return 2000.0 * periodMm; }

// ---------------------------------------------------------------- spectrum pass

// The pass draws the first-order spectrum of d = 0.01 mm at its own scale.
inline constexpr double kPassRayDivisor = 3.96;
// Where the pass draws wavelength n on the screen (distance from the axis):
// 188.1 for 382 nm, 93.1 for 758 nm.
double passRadius(int n);
// The pass draws the lines of n = 382..758 (from 380 after a clear or a pick on the lower strip).
inline constexpr int kPassLastNm = 758;
inline constexpr double kPassPeriodMm = 0.01;
// The colour of the pass's line of n: the colour model's colour of the wavelength that a
// pick at its height measures (d = 0.01 mm), so the spectrum runs red outside, violet inside,
// and every line reads as the colour it is named.
QRgb passColour(int n);

// ---------------------------------------------------------------- measurement

// The whole part of a product of decimal fractions: binary arithmetic can land a hair
// below a whole result (0.01·0.175·10⁶ gives 1749.9999999999998), and a pick at exactly
// 350 nm must read 350, not 349.
double wholePart(double value);

// The wavelength that a pick of height pickY stands for: for a pick on a strip (pickY
// is then in nm) the whole part of pickY, whatever the period; for a pick on the
// drawing with a grating period d, the whole part of 5·pickY when d = 0.01.
int computedWavelength(double pickY, double periodMm, bool stripPick);
// The leg Y in mm that gives the wavelength back in the calculator with the period d
// (mm), the leg X (mm) and the order k: λ = d·Y/(X·k), so Y = λ·X·k/d with λ in mm.
// None when d or k is 0 or the result is no finite number.
std::optional<double> legForWavelength(int nm, double periodMm, double legXmm, double order);
// The wavelength that a pick on the drawn spectrum measures: the leg Y is pickY/5 mm,
// the leg X 500 mm, so λ = d·Y/X, in nm.
int surfaceMeasuredNm(double pickY, double periodMm);

// ---------------------------------------------------------------- texts

// "523 нм зелёный": the computed wavelength and its colour name.
QString stripReadoutText(int measuredNm, const QString& colourName);
// "0,5 мкм": the measured wavelength in micrometres.
QString surfaceReadoutText(int measuredNm);
// The leg Y in mm for the text box: pickHeight / unitsPerMm, doubled for the second order.
QString legText(int pickHeight, double unitsPerMm, bool secondOrder);
// The task of the research scene, with the order k as the program reads the typed text
// (so that no typed text can fill the label) and the period d.
QString researchTaskText(double order, double periodMm);

}  // namespace workbench
