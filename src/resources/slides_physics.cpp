// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/slides_physics.h"

#include "resources/spectrum_colours.h"

#include <algorithm>
#include <cmath>

namespace resources::physics {
namespace {

// CODATA 2018 (exact SI values for h, c, k).
constexpr double kPlanck = 6.62607015e-34;      // J·s
constexpr double kLight = 2.99792458e8;         // m/s
constexpr double kBoltzmann = 1.380649e-23;     // J/K
constexpr double kWien = 2.897771955e-3;        // m·K
constexpr double kRydbergInfinity = 10973731.568;  // 1/m
constexpr double kProtonElectronMass = 1836.15267;
// Hydrogen's ionisation energy in the Bohr model, rounded as school books give it.
constexpr double kHydrogenEv = 13.6;
// Refractive index of standard air in the visible (Edlén): wavelengths in air are shorter.
constexpr double kAirIndex = 1.000277;

struct ResponsePoint {
    double nm;
    double value;
};
// A typical silicon photodiode's responsivity, normalised to its maximum (manufacturers'
// data sheets: about 0.2 A/W at 400 nm rising to 0.6 A/W near 950 nm, gone past 1150 nm).
constexpr ResponsePoint kSilicon[] = {
    {300, 0.10}, {350, 0.22}, {400, 0.32}, {450, 0.40}, {500, 0.48}, {550, 0.55}, {600, 0.62},
    {650, 0.69}, {700, 0.75}, {750, 0.81}, {800, 0.87}, {850, 0.92}, {900, 0.97}, {950, 1.00},
    {1000, 0.90}, {1050, 0.62}, {1100, 0.22}, {1150, 0.03},
};

double encodeSrgb(double linear)
{
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

}  // namespace

double planck(double nm, double kelvin)
{
    if (nm <= 0 || kelvin <= 0)
        return 0;
    const double m = nm * 1e-9;
    const double exponent = kPlanck * kLight / (m * kBoltzmann * kelvin);
    if (exponent > 700)
        return 0;  // far on the short-wave side: nothing measurable, and exp() would overflow
    return 2 * kPlanck * kLight * kLight / std::pow(m, 5) / std::expm1(exponent);
}

double wienPeakNm(double kelvin) { return kelvin > 0 ? kWien / kelvin * 1e9 : 0; }

QColor blackBodyColour(double kelvin)
{
    double x = 0, y = 0, z = 0;
    for (double nm = 380; nm <= 780; nm += 5) {
        const double power = planck(nm, kelvin);
        const Xyz c = cie1931(nm);
        x += power * c.x;
        y += power * c.y;
        z += power * c.z;
    }
    double r = std::max(0.0, 3.2406 * x - 1.5372 * y - 0.4986 * z);
    double g = std::max(0.0, -0.9689 * x + 1.8758 * y + 0.0415 * z);
    double b = std::max(0.0, 0.0557 * x - 0.2040 * y + 1.0570 * z);
    const double top = std::max({r, g, b});
    if (top <= 0)
        return QColor(0, 0, 0);
    return QColor::fromRgbF(encodeSrgb(r / top), encodeSrgb(g / top), encodeSrgb(b / top));
}

double hydrogenLevelEv(int n) { return n > 0 ? -kHydrogenEv / (double(n) * n) : 0; }

double hydrogenLineNm(int n, int k)
{
    if (n <= 0 || k <= n)
        return 0;
    const double rydberg = kRydbergInfinity / (1 + 1 / kProtonElectronMass);
    const double inverse = rydberg * (1.0 / (double(n) * n) - 1.0 / (double(k) * k));
    return 1e9 / inverse / kAirIndex;
}

double siliconResponse(double nm)
{
    constexpr int count = sizeof(kSilicon) / sizeof(kSilicon[0]);
    if (nm <= kSilicon[0].nm || nm >= kSilicon[count - 1].nm)
        return 0;
    int i = 0;
    while (kSilicon[i + 1].nm < nm)
        ++i;
    const double t = (nm - kSilicon[i].nm) / (kSilicon[i + 1].nm - kSilicon[i].nm);
    return kSilicon[i].value + t * (kSilicon[i + 1].value - kSilicon[i].value);
}

}  // namespace resources::physics
