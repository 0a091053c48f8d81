// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lab 4: the relative refractive index of glass from a ray construction in a circle.
//
// Lengths are millimetres. The construction has x to the right and y downwards; the
// glass surface is the line y = 0, the normal at the point of incidence O is x = 0,
// air lies above (y < 0) and glass below (y > 0). The incident ray meets the circle of
// radius R in A, the refracted ray in C; the legs are the distances of A and C from
// the normal, so n = AE / CD = sin(incidence) / sin(refraction).

#include "platform/model/colour.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace lab4 {

// Colours of the pictures.
inline constexpr QRgb kGlass = hexColour(0xE0E0E0);     // the glass, light grey
inline constexpr QRgb kRay = hexColour(0x00FFFF);       // rays of the construction, cyan
inline constexpr QRgb kLeg = hexColour(0xFF0000);       // the legs, red
inline constexpr QRgb kRightRay = hexColour(0xFF0000);  // a mouse ray right of the normal
inline constexpr QRgb kLeftRay = hexColour(0x00FFFF);   // and left of it
inline constexpr QRgb kChartLow = hexColour(0x00FF00);  // chart box from n − Δn to n
inline constexpr QRgb kChartHigh = hexColour(0xFF0000); // chart box from n to n + Δn

// The index assumed before any measurement, and after clearing.
inline constexpr double kDefaultIndex = 1.5;
// The radius the prism animation leaves stored for a following Enter step, mm.
inline constexpr double kPrismRadius = 100;

// Rounding down (towards minus infinity) to tenths.
double floorTenths(double value);
// Rounding to the nearest hundredth, halves away from zero (1.4706 gives 1.47), and
// rounding up to hundredths (0.0988 gives 0.1), as measurement errors are rounded. A
// decimal value that binary arithmetic lands a hair off (100 · 0.1 · 1.5) keeps its
// hundredths.
double nearestHundredths(double value);
double ceilHundredths(double value);

// A leg is longer than the hypotenuse (the radius): the point would lie outside the
// circle. A leg above the radius counts, and so does one whose length is greater (a
// negative leg), so that √(R² − leg²) is defined whenever this is false.
bool legTooLong(double leg, double radius);

// How far A or C lies from the surface, √(R² − leg²), or nothing for a leg that does
// not fit the circle.
std::optional<double> legDepth(double radius, double leg);

// The lower leg made of opposite sign to the upper one (A and C lie on opposite sides
// of the normal); a zero leg stays as it is.
double oppositeLowerLeg(double upperLeg, double lowerLeg);

// n = |upper / lower| rounded to the nearest hundredth (50 and 34 give 1.47), the legs
// made of opposite sign first. Nothing when the lower leg is 0 or the ratio is too large
// to be a number.
std::optional<double> refractiveIndex(double upperLeg, double lowerLeg);

// The results table: one row per measurement, rows 1 to 6.
inline constexpr int kRows = 6;
// Reading error of each leg on a school ruler, mm.
inline constexpr double kLegError = 2;

struct Measurement {
    double n = 0;   // refractive index
    double da = 0;  // error of the upper leg, mm
    double db = 0;  // error of the lower leg, mm
    double dn = 0;  // absolute error of n
};
// Row r is at index r − 1.
using Results = std::array<Measurement, kRows>;

// ε = ⌈100 · (Δa / |a| + Δb / |b|)⌉ / 100: errors are rounded up (0.0988 gives 0.1).
double relativeError(double da, double db, double upperLeg, double lowerLeg);
// Δn = ⌈100 · ε · n⌉ / 100.
double absoluteError(double relative, double n);
// The row a new measurement goes to: the next one, the sixth being reused from then on.
int nextRow(int measureCount);

struct Stored {
    int measureCount;      // the row just written
    double relativeError;  // ε of this measurement
};
// Writes a measurement of n from the two legs into its row.
Stored storeMeasurement(Results& rows, int measureCount, double n, double upperLeg, double lowerLeg);

// The second ray of a ray drawn from O to the point (x, y), for the index n of glass
// relative to air, ending at the same distance from O as the clicked point.
struct RayEnd {
    double x = 0;
    double y = 0;
    bool reflected = false;  // total internal reflection (or no refraction at all)
};
RayEnd secondRay(double x, double y, double n);

// What a mouse ray writes into the three input boxes: the radius, the upper leg and
// the lower leg rounded down to tenths, in the regional number format.
struct RayTexts {
    QString radius;
    QString upperLeg;
    QString lowerLeg;
};
RayTexts rayTexts(double x, double y, const RayEnd& end);

// The comparison chart, in chart units: x is the value of n, y runs downwards.
struct ChartBar {
    double n = 0;   // the value (the mean on the last bar)
    double dn = 0;  // its error
    double y = 0;   // top of the bar
    QString low;    // n − Δn as printed
    QString high;   // n + Δn as printed
    QString value;  // n as printed (with "ср." on the mean)
};
// The mean of n over the charted rows that hold a measurement, rounded to the nearest
// hundredth like each n; nothing without one.
std::optional<double> chartMean(const Results& rows, int measureCount);
// One bar per row, then the bar of the mean; empty without rows.
std::vector<ChartBar> chartBars(const Results& rows, int measureCount);

// The prism animation's frame counter runs 2, 3, … 349, 2, …
int nextFrameCounter(int frameCounter);
// The wait after each prism frame, s, for the speed scroll bar's value.
double prismSpeed(int scrollValue);
// The speed the prism starts with (the slowest, 30 ms a frame) until its first frame
// reads the scroll bar.
inline constexpr double kStartPrismSpeed = 5;
double prismWaitSeconds(double prismSpeed);

}  // namespace lab4
