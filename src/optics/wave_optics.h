// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fraunhofer diffraction by N equal slits: the intensity on a distant screen, where its
// maxima and minima lie, and the time-averaged pattern of white light. doc/model.md,
// section "Waves behind slits", has the formulas and their sources.
//
// Units as the pupil reads them: wavelengths in nanometres, the period d and the slit width
// a in millimetres, the screen distance L in metres, positions on the screen in millimetres.

#include <QRgb>
#include <vector>

namespace optics {

// N slits of width a, their centres a period d apart (d is unused for one slit).
struct Slits {
    int count = 2;
    double periodMm = 0.01;
    double widthMm = 0.002;
};

// The single-slit factor sinc²(β), β = π·a·sin φ / λ: 1 straight ahead, 0 where
// a·sin φ = k·λ (k ≠ 0).
double singleSlitFactor(double widthMm, double nm, double sinPhi);
// The grating factor [sin(Nα) / (N·sin α)]², α = π·d·sin φ / λ: 1 at the principal
// maxima d·sin φ = k·λ; for N = 2 it is cos²(α).
double gratingFactor(int count, double periodMm, double nm, double sinPhi);
// Their product: the intensity relative to the central maximum (1 there).
double relativeIntensity(const Slits& slits, double nm, double sinPhi);

// sin φ of the direction to the point y (mm) of a screen at distance L (m).
double screenSine(double yMm, double distanceM);
// Where a direction meets the screen, mm: L·tan φ.
double screenPosition(double sinPhi, double distanceM);
// The relative intensity at the point y (mm) of the screen.
double screenIntensity(const Slits& slits, double nm, double distanceM, double yMm);

// An order k and where the formula puts it on the screen.
struct OrderPosition {
    int order;
    double yMm;
};
// The positions on the screen where spacing·sin φ = k·λ, for every order k with
// |sin φ| < 1 and |y| ≤ limitMm, in increasing y. With the period d these are the
// principal maxima (order 0 included); with the slit width a the minima of one slit
// (order 0 left out: the middle of the screen is the brightest place).
std::vector<OrderPosition> gratingMaxima(double periodMm, double nm, double distanceM, double limitMm);
std::vector<OrderPosition> singleSlitMinima(double widthMm, double nm, double distanceM, double limitMm);

// The visible spectrum that white light is summed over, nm, and the step of the sum.
inline constexpr int kWhiteFromNm = 380;
inline constexpr int kWhiteToNm = 760;
inline constexpr int kWhiteStepNm = 5;

// The time-averaged pattern on a screen: for each sample point its colour and its
// intensity relative to the central maximum.
struct ScreenPattern {
    std::vector<QRgb> colours;
    std::vector<double> intensities;
};
// Monochromatic light: the colour model's colour of λ at the sample's intensity (linear
// light), samples evenly from fromMm to toMm, both included.
ScreenPattern monochromePattern(const Slits& slits, double nm, double distanceM, double fromMm, double toMm,
                                int samples);
// White light: every wavelength of the visible spectrum in equal power, each in the colour
// model's colour, added in linear light and balanced so that equal intensities of every
// wavelength (the central maximum) give white. The intensity is the mean over the spectrum.
// The colours are shown at the given exposure: a longer one (above 1) brings out the faint
// coloured orders and leaves the central maximum saturated white.
ScreenPattern whitePattern(const Slits& slits, double distanceM, double fromMm, double toMm, int samples,
                           double exposure = 1);

}  // namespace optics
