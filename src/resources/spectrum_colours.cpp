// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/spectrum_colours.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

// CIE 1931 2-degree standard observer, x-bar, y-bar, z-bar every 10 nm from 380 to 780 nm
// (CIE 15:2004, table T.4).
constexpr double kStepNm = 10.0;
constexpr double kFirstNm = 380.0;
constexpr Xyz kObserver[] = {
    {0.001368, 0.000039, 0.006450}, {0.004243, 0.000120, 0.020050}, {0.014310, 0.000396, 0.067850},
    {0.043510, 0.001210, 0.207400}, {0.134380, 0.004000, 0.645600}, {0.283900, 0.011600, 1.385600},
    {0.348280, 0.023000, 1.747060}, {0.336200, 0.038000, 1.772110}, {0.290800, 0.060000, 1.669200},
    {0.195360, 0.090980, 1.287640}, {0.095640, 0.139020, 0.812950}, {0.032010, 0.208020, 0.465180},
    {0.004900, 0.323000, 0.272000}, {0.009300, 0.503000, 0.158200}, {0.063270, 0.710000, 0.078250},
    {0.165500, 0.862000, 0.042160}, {0.290400, 0.954000, 0.020300}, {0.433450, 0.994950, 0.008750},
    {0.594500, 0.995000, 0.003900}, {0.762100, 0.952000, 0.002100}, {0.916300, 0.870000, 0.001650},
    {1.026300, 0.757000, 0.001100}, {1.062200, 0.631000, 0.000800}, {1.002600, 0.503000, 0.000340},
    {0.854450, 0.381000, 0.000190}, {0.642400, 0.265000, 0.000050}, {0.447900, 0.175000, 0.000020},
    {0.283500, 0.107000, 0.000000}, {0.164900, 0.061000, 0.000000}, {0.087400, 0.032000, 0.000000},
    {0.046770, 0.017000, 0.000000}, {0.022700, 0.008210, 0.000000}, {0.011359, 0.004102, 0.000000},
    {0.005790, 0.002091, 0.000000}, {0.002899, 0.001047, 0.000000}, {0.001440, 0.000520, 0.000000},
    {0.000690, 0.000249, 0.000000}, {0.000332, 0.000120, 0.000000}, {0.000166, 0.000060, 0.000000},
    {0.000083, 0.000030, 0.000000}, {0.000042, 0.000015, 0.000000},
};
constexpr int kRows = sizeof(kObserver) / sizeof(kObserver[0]);

// The colour of light as school charts paint it: D. Bruton's piecewise-linear "approximate RGB
// values for visible wavelengths" (1996), with his gamma 0.8 and fall-off towards the ends.
// Between the knots each channel runs linearly from one knot's value to the next; the two
// segments that meet at cyan (490 nm) run their ramp as t squared instead, so that blue lasts to
// about 480 nm and light blue to about 500 nm, as the laboratory colour names have them.
struct Knot {
    double nm;
    double r, g, b;
    bool easeIn;  // the segment that starts here follows t squared
};
constexpr Knot kKnots[] = {
    {380, 1, 0, 1, false}, {440, 0, 0, 1, true}, {490, 0, 1, 1, true}, {510, 0, 1, 0, false},
    {580, 1, 1, 0, false}, {645, 1, 0, 0, false}, {780, 1, 0, 0, false},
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

Xyz cie1931(double nm)
{
    const double position = (nm - kFirstNm) / kStepNm;
    if (!(position >= 0) || position > kRows - 1)
        return {0, 0, 0};
    const int i = std::min(static_cast<int>(position), kRows - 2);
    const double t = position - i;
    const Xyz& a = kObserver[i];
    const Xyz& b = kObserver[i + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

double photopic(double nm)
{
    // y-bar is V(λ) itself (1.0 at 555 nm; the 10 nm table gives 0.995 there).
    return cie1931(nm).y;
}

QColor spectralColour(double nm)
{
    nm = std::clamp(nm, kKnots[0].nm, kKnots[kKnotCount - 1].nm);
    int i = 0;
    while (i < kKnotCount - 2 && nm > kKnots[i + 1].nm)
        ++i;
    const Knot& a = kKnots[i];
    const Knot& b = kKnots[i + 1];
    double t = (nm - a.nm) / (b.nm - a.nm);
    if (a.easeIn)
        t *= t;
    const double falloff = endFalloff(nm);
    auto mix = [t, falloff](double u, double v) { return channel(u + (v - u) * t, falloff); };
    return QColor(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

}  // namespace resources
