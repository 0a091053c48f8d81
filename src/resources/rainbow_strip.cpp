// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/rainbow_strip.h"

#include "resources/spectrum_colours.h"

#include <algorithm>

namespace resources {
namespace {

// The strip runs from violet (380 nm) at the left edge and reaches the red of 700 nm at
// column 420; the columns to the right keep that red, so that the part of the strip a
// narrow picture box shows still ends in red.
constexpr double kLeftNm = 380;
constexpr double kRedNm = 700;
constexpr double kNmPerColumn = (kRedNm - kLeftNm) / 420.0;

}  // namespace

const QImage& rainbowStrip()
{
    static const QImage image = [] {
        QImage strip(599, 80, QImage::Format_RGB32);
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb colour = spectralColour(std::min(kLeftNm + (x + 0.5) * kNmPerColumn, kRedNm)).rgb();
            for (int y = 0; y < strip.height(); ++y)
                strip.setPixel(x, y, colour);
        }
        return strip;
    }();
    return image;
}

}  // namespace resources
