// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/wave_optics.h"

#include "optics/spectral_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace optics {
namespace {

constexpr double kNmPerMm = 1e6;
constexpr double kMmPerM = 1e3;
// Below this |sin α| the grating factor is taken at its limit 1 (a principal maximum).
constexpr double kTiny = 1e-9;
// The colour model's values are display values; light adds in linear light (the sRGB
// transfer is close to this power).
constexpr double kDisplayGamma = 2.2;

// Half the phase difference between rays from the two ends of a length L, π·L·sin φ / λ, with L
// turned into nanometres first. Example: a = 0.002 mm = 2000 nm, λ = 500 nm, sin φ = 0.25 gives
// 2000·0.25/500 = 1, so β = π and sinc²(β) = 0, the first minimum.
double phaseHalf(double lengthMm, double nm, double sinPhi)
{
    return std::numbers::pi * lengthMm * kNmPerMm * sinPhi / nm;
}

// Orders run from −last to last with last = ⌊spacing/λ⌋. Example: d = 0.01 mm = 10000 nm and λ =
// 500 nm give last = 20. Because k rises and L·tan φ rises with sin φ, the result comes out in
// increasing y.
std::vector<OrderPosition> orderPositions(double spacingMm, double nm, double distanceM, double limitMm,
                                          bool withZero)
{
    std::vector<OrderPosition> positions;
    // Written as negated comparisons so that NaN inputs are rejected as well and give an empty
    // list.
    if (!(spacingMm > 0) || !(nm > 0) || !(distanceM > 0))
        return positions;
    const int last = static_cast<int>(std::floor(spacingMm * kNmPerMm / nm));
    for (int k = -last; k <= last; ++k) {
        const double sinPhi = k * nm / (spacingMm * kNmPerMm);
        // |sin φ| = 1 (k = ±20 in the example above) would put the order at infinity, since
        // screenPosition divides by √(1 − sin²φ).
        if ((k == 0 && !withZero) || std::abs(sinPhi) >= 1)
            continue;
        const double y = screenPosition(sinPhi, distanceM);
        if (std::abs(y) <= limitMm)
            positions.push_back({k, y});
    }
    return positions;
}

struct Linear {
    double r, g, b;
};

// Display value to linear light per channel: 255 gives 1, and 128 gives about 0.22.
Linear linear(QRgb c)
{
    auto channel = [](int v) { return std::pow(v / 255.0, kDisplayGamma); };
    return {channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c))};
}

// Sums of several colours or exposures above 1 can exceed 1 in linear light. The clamp makes such
// a channel saturate at 255 instead of growing past the byte range.
QRgb display(Linear c)
{
    auto channel = [](double v) {
        return static_cast<int>(std::lround(255.0 * std::pow(std::clamp(v, 0.0, 1.0), 1.0 / kDisplayGamma)));
    };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// (760 − 380)/5 + 1 = 77 wavelengths, both ends included.
constexpr int kWhiteSamples = (kWhiteToNm - kWhiteFromNm) / kWhiteStepNm + 1;

// The spectrum's colours in linear light, each divided by the sum over the spectrum, so
// that the colours of equal intensities add up to white (1, 1, 1).
const std::array<Linear, kWhiteSamples>& balancedSpectrum()
{
    // A function-local static, so the table is built once, on the first call, and shared by every
    // white pattern after it.
    static const auto table = [] {
        std::array<Linear, kWhiteSamples> t{};
        Linear sum{0, 0, 0};
        for (int i = 0; i < kWhiteSamples; ++i) {
            t[i] = linear(spectralColour(kWhiteFromNm + i * kWhiteStepNm).rgb());
            sum = {sum.r + t[i].r, sum.g + t[i].g, sum.b + t[i].b};
        }
        for (Linear& c : t)
            c = {c.r / sum.r, c.g / sum.g, c.b / sum.b};
        return t;
    }();
    return table;
}

// Evenly spaced with both ends included. Example: −10 to 10 mm with 5 samples gives −10, −5, 0, 5,
// 10. A single sample sits at fromMm.
double samplePosition(double fromMm, double toMm, int samples, int i)
{
    return samples > 1 ? fromMm + (toMm - fromMm) * i / (samples - 1) : fromMm;
}

}  // namespace

double singleSlitFactor(double widthMm, double nm, double sinPhi)
{
    const double beta = phaseHalf(widthMm, nm, sinPhi);
    // Straight ahead sin β/β is 0/0; its limit 1 is taken instead.
    if (std::abs(beta) < kTiny)
        return 1;
    const double sinc = std::sin(beta) / beta;
    return sinc * sinc;
}

double gratingFactor(int count, double periodMm, double nm, double sinPhi)
{
    // One slit has no grating factor, so the period is never read.
    if (count <= 1)
        return 1;
    const double alpha = phaseHalf(periodMm, nm, sinPhi);
    const double s = std::sin(alpha);
    // At a principal maximum sin(Nα)/(N·sin α) tends to ±1, so the squared limit 1 is taken.
    // Example with N = 2 and α = π/3: 0.866/1.732 = 0.5, squared 0.25 = cos²(π/3).
    if (std::abs(s) < kTiny)
        return 1;
    const double ratio = std::sin(count * alpha) / (count * s);
    return ratio * ratio;
}

double relativeIntensity(const Slits& slits, double nm, double sinPhi)
{
    return singleSlitFactor(slits.widthMm, nm, sinPhi) * gratingFactor(slits.count, slits.periodMm, nm, sinPhi);
}

double screenSine(double yMm, double distanceM)
{
    // L in millimetres, so that y and L share one unit. Example: y = 500 mm at L = 1 m gives
    // 500/√(500² + 1000²) ≈ 0.447.
    const double l = distanceM * kMmPerM;
    return yMm / std::hypot(yMm, l);
}

double screenPosition(double sinPhi, double distanceM)
{
    return distanceM * kMmPerM * sinPhi / std::sqrt(1 - sinPhi * sinPhi);
}

double screenIntensity(const Slits& slits, double nm, double distanceM, double yMm)
{
    return relativeIntensity(slits, nm, screenSine(yMm, distanceM));
}

std::vector<OrderPosition> gratingMaxima(double periodMm, double nm, double distanceM, double limitMm)
{
    return orderPositions(periodMm, nm, distanceM, limitMm, true);
}

std::vector<OrderPosition> singleSlitMinima(double widthMm, double nm, double distanceM, double limitMm)
{
    return orderPositions(widthMm, nm, distanceM, limitMm, false);
}

ScreenPattern monochromePattern(const Slits& slits, double nm, double distanceM, double fromMm, double toMm,
                                int samples)
{
    ScreenPattern pattern;
    pattern.colours.reserve(samples);
    pattern.intensities.reserve(samples);
    // The colour of λ is looked up once, then scaled by each sample's intensity in linear light.
    const Linear colour = linear(spectralColour(nm).rgb());
    for (int i = 0; i < samples; ++i) {
        const double intensity = screenIntensity(slits, nm, distanceM, samplePosition(fromMm, toMm, samples, i));
        pattern.intensities.push_back(intensity);
        pattern.colours.push_back(display({colour.r * intensity, colour.g * intensity, colour.b * intensity}));
    }
    return pattern;
}

ScreenPattern whitePattern(const Slits& slits, double distanceM, double fromMm, double toMm, int samples,
                           double exposure)
{
    ScreenPattern pattern;
    pattern.colours.reserve(samples);
    pattern.intensities.reserve(samples);
    const auto& spectrum = balancedSpectrum();
    for (int i = 0; i < samples; ++i) {
        // sin φ depends only on the point, so it is computed once per sample and reused for all 77
        // wavelengths.
        const double sinPhi = screenSine(samplePosition(fromMm, toMm, samples, i), distanceM);
        Linear sum{0, 0, 0};
        double total = 0;
        for (int w = 0; w < kWhiteSamples; ++w) {
            const double intensity = relativeIntensity(slits, kWhiteFromNm + w * kWhiteStepNm, sinPhi);
            sum = {sum.r + spectrum[w].r * intensity, sum.g + spectrum[w].g * intensity,
                   sum.b + spectrum[w].b * intensity};
            total += intensity;
        }
        // At the central maximum every intensity is 1, so the balanced colours add to white (1, 1,
        // 1) and the mean is 1. The exposure scales only the colours, never these intensities.
        pattern.intensities.push_back(total / kWhiteSamples);
        pattern.colours.push_back(display({sum.r * exposure, sum.g * exposure, sum.b * exposure}));
    }
    return pattern;
}

}  // namespace optics
