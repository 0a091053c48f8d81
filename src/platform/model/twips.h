// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry is written in twips: 1/1440 inch, 15 twips to a pixel at 96 dpi.

#include <QRect>
#include <cmath>

inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
