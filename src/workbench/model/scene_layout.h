// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things stand on the workbench's drawing area, and its colours. The scenes draw
// under the user rectangle Scale (0, -200)-(1000, 200): x to the right, y downwards, the
// axis of the set-up along y = 0, 5 units per millimetre on the screen's ruler.

#include "platform/model/colour.h"

namespace workbench::scene {

// The user rectangle of the drawing area.
inline constexpr double kLeft = 0;
inline constexpr double kTop = -200;
inline constexpr double kRight = 1000;
inline constexpr double kBottom = 200;

inline constexpr double kGratingX = 200;  // the grating, or the barrier with two slits
inline constexpr double kLensX = 500;     // the lens of the diffraction scene
inline constexpr double kScreenX = 700;   // the screen with its ruler
inline constexpr double kMarkLength = 100;  // a line on the screen is marked this far to its right

// Incident light and the diffraction grating are drawn every 20 units, ten lines a side.
inline constexpr double kFixedSpacing = 20;
inline constexpr int kLastLine = 9;

// The axis: ticks at x = 100·i for i = 2..9, 5 units up and down.
inline constexpr int kFirstAxisTick = 2;
inline constexpr int kLastAxisTick = 9;
inline constexpr double kAxisTickStep = 100;
inline constexpr double kTickHalf = 5;

inline constexpr QRgb kBackground = hexColour(0xE0E0E0);
// The dot set before each ruler number by the spectrum pass.
inline constexpr QRgb kPassRulerDot = qRgb(128, 128, 128);

}  // namespace workbench::scene
