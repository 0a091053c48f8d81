// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/rainbow_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace resources {
namespace {

struct Stop {
    int x;         // pixel column
    unsigned rgb;  // 0xRRGGBB
    double nm;     // the wavelength of light of about this colour
};

// Colour stops along the strip, blended linearly between them. Red is reached at
// column 420 and darkens slowly to the right end.
constexpr std::array<Stop, 11> kStops{{
    {0, 0xD000D0, 380},    // magenta
    {45, 0x8010F0, 410},   // violet
    {110, 0x2020FF, 450},  // blue
    {170, 0x0090FF, 475},  // light blue
    {210, 0x00D0E0, 490},  // cyan
    {265, 0x00C030, 520},  // green
    {315, 0x90E000, 555},  // yellow-green
    {345, 0xFFF000, 575},  // yellow
    {380, 0xFF9000, 600},  // orange
    {420, 0xFF0000, 640},  // red
    {598, 0xC00000, 760},  // deep red
}};

// The two stops around column x and how far x lies from the first towards the second (0..1).
std::pair<std::size_t, double> stopsAround(double x)
{
    std::size_t i = 0;
    while (i + 2 < kStops.size() && x > kStops[i + 1].x)
        ++i;
    return {i, std::clamp((x - kStops[i].x) / (kStops[i + 1].x - kStops[i].x), 0.0, 1.0)};
}

QRgb columnColour(int x)
{
    const auto [i, t] = stopsAround(x);
    const Stop& a = kStops[i];
    const Stop& b = kStops[i + 1];
    auto channel = [t](unsigned u, unsigned v, int shift) {
        const int cu = int((u >> shift) & 0xFF);
        const int cv = int((v >> shift) & 0xFF);
        return static_cast<int>(std::lround(cu + (cv - cu) * t));
    };
    return qRgb(channel(a.rgb, b.rgb, 16), channel(a.rgb, b.rgb, 8), channel(a.rgb, b.rgb, 0));
}

}  // namespace

const QImage& rainbowStrip()
{
    static const QImage image = [] {
        QImage strip(599, 80, QImage::Format_RGB32);
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb colour = columnColour(x);
            for (int y = 0; y < strip.height(); ++y)
                strip.setPixel(x, y, colour);
        }
        return strip;
    }();
    return image;
}

double rainbowStripNm(double column)
{
    const auto [i, t] = stopsAround(column);
    return kStops[i].nm + (kStops[i + 1].nm - kStops[i].nm) * t;
}

}  // namespace resources
