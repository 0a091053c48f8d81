// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour stored as one number, R + 256*G + 65536*B (red in the lowest byte);
// -1 stands for "no colour" (a point read outside a picture).

#include <QColor>
#include <QRgb>

using Colour = int;

inline constexpr Colour kNoColour = -1;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = 16777215;

constexpr Colour rgbColour(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }

inline QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline Colour fromQRgb(QRgb rgb) { return rgbColour(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
inline Colour fromQColor(const QColor& c) { return rgbColour(c.red(), c.green(), c.blue()); }
// Colours written #RRGGBB in the texts that describe the windows.
constexpr Colour hexColour(unsigned rrggbb)
{
    return rgbColour(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                     static_cast<int>(rrggbb & 0xFF));
}
