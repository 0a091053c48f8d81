// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/spectral_colour.h"

#include <algorithm>
#include <cmath>

namespace optics {
namespace {

// Knots of the rendering, after D. Bruton's piecewise-linear "approximate RGB values for
// visible wavelengths" (1996), with his gamma 0.8 and fall-off towards the ends. Between
// knots each channel runs linearly. The knots are placed so that the hue crosses from one
// colour name to the next within 2 nm of the band edges of the colour table (violet |450|
// blue |480| light blue |500| green |565| yellow |590| orange |625| red): pure blue at
// 465 nm, cyan at 488, green at 530, yellow at 571, red from 636; the knot at 480 nm is
// the blue that just turns light blue, and violet stays a bluish purple, never magenta.
struct Knot {
    double nm;
    double r, g, b;
};
constexpr Knot kKnots[] = {
    {380, 0.5, 0, 1},   {430, 0.45, 0, 1}, {465, 0, 0, 1}, {480, 0, 0.335, 1}, {488, 0, 1, 1},
    {530, 0, 1, 0},     {571, 1, 1, 0},    {636, 1, 0, 0}, {780, 1, 0, 0},
};
constexpr int kKnotCount = sizeof(kKnots) / sizeof(kKnots[0]);
constexpr double kGamma = 0.8;

// The eye's sensitivity falls off at both ends: dimmed to 30 % at 380 and 780 nm, so violet
// and deep red stay visible.
double endFalloff(double nm)
{
    if (nm < 420)
        return 0.3 + 0.7 * (nm - 380.0) / 40.0;
    if (nm > 700)
        return 0.3 + 0.7 * (780.0 - nm) / 80.0;
    return 1.0;
}

int channel(double value, double falloff)
{
    return value > 0 ? static_cast<int>(std::lround(255.0 * std::pow(value * falloff, kGamma))) : 0;
}

}  // namespace

QColor spectralColour(double nm)
{
    nm = std::clamp(nm, kKnots[0].nm, kKnots[kKnotCount - 1].nm);
    int i = 0;
    while (i < kKnotCount - 2 && nm > kKnots[i + 1].nm)
        ++i;
    const Knot& a = kKnots[i];
    const Knot& b = kKnots[i + 1];
    const double t = (nm - a.nm) / (b.nm - a.nm);
    const double falloff = endFalloff(nm);
    auto mix = [t, falloff](double u, double v) { return channel(u + (v - u) * t, falloff); };
    return QColor(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

}  // namespace optics
