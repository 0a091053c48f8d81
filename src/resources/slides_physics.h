// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physics behind the slides' curves and labels, kept apart from the drawing so
// that it can be checked against reference values.

#include <QColor>
#include <array>

namespace resources::physics {

// Planck's law: spectral radiance of a black body (W·sr⁻¹·m⁻³) at a wavelength in nm.
double planck(double nm, double kelvin);
// Wien's displacement law: the wavelength (nm) of the maximum of planck() at a temperature.
double wienPeakNm(double kelvin);
// The colour a black body glows with, at full brightness (sRGB).
QColor blackBodyColour(double kelvin);

// Hydrogen: the energy of level n in eV (Bohr model), −13.6 eV / n².
double hydrogenLevelEv(int n);
// The wavelength in air (nm) of the transition from level k down to level n, from the
// Rydberg formula for hydrogen with the refractive index of air.
double hydrogenLineNm(int n, int k);

// The four visible Balmer lines (transitions 3, 4, 5, 6 -> 2), wavelengths in air, nm
// (NIST Atomic Spectra Database, rounded to 0.1 nm).
struct BalmerLine {
    const char* name;  // Hα ...
    int upper;         // k
    double nm;
};
inline constexpr std::array<BalmerLine, 4> kBalmer{{
    {"H\u03b1", 3, 656.3},
    {"H\u03b2", 4, 486.1},
    {"H\u03b3", 5, 434.0},
    {"H\u03b4", 6, 410.2},
}};

// Relative spectral response of a typical silicon photodiode (1 at its maximum near 950 nm).
double siliconResponse(double nm);

}  // namespace resources::physics
