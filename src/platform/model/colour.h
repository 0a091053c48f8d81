// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours are Qt's QRgb values. A fully transparent value stands for "no colour"
// (a point read outside a picture, a control without a background of its own); every
// colour the program draws is opaque.

#include <QColor>
#include <QRgb>

inline constexpr QRgb kNoColour = 0;
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

constexpr bool isColour(QRgb c) { return qAlpha(c) != 0; }
// Colours written #RRGGBB in the texts that describe the windows.
constexpr QRgb hexColour(unsigned rrggbb) { return 0xFF000000u | (rrggbb & 0xFFFFFFu); }
// The colour code the pupils are shown: R + 256·G + 65536·B.
constexpr int colourCode(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }
