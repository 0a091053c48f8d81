// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/rainbow_strip.h"

#include "resources/pictures.h"

namespace resources {
namespace {

// The strip runs from 380 nm at its left edge to 760 nm at its right edge, in the one
// colour model: red from about column 403 (636 nm), so that the part of the strip a
// narrow picture box shows (about 500 columns) ends in full red.
constexpr int kWidth = 599;
constexpr double kLeftNm = 380;
constexpr double kRightNm = 760;

}  // namespace

PictureSource rainbowStrip()
{
    return PictureSource(QSize(kWidth, 80), [](QSize pixels) {
        return continuousSpectrum(pixels.width(), pixels.height(), kLeftNm, kRightNm);
    });
}

double rainbowStripNm(double column) { return kLeftNm + (column + 0.5) * (kRightNm - kLeftNm) / kWidth; }

}  // namespace resources
