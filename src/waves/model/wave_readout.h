// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the wave picture window says in words: where the formula puts the maxima (one slit:
// the minima) on the screen, and the ruler's reading. The same texts are shown, drawn on the
// graph and read by screen readers.

#include "optics/wave_optics.h"

#include <QString>
#include <vector>

namespace waves {

class WaveModel;

// The positions the formula gives on the shown part of the screen: d·sin φ = k·λ for a
// grating or two slits (the principal maxima, k = 0 included), a·sin φ = k·λ for one slit
// (the minima).
std::vector<optics::OrderPosition> formulaPositions(const WaveModel& model);
// A length on the screen as the pupil reads it, mm: to 0,1 mm from 10 mm on, to 0,01 mm below.
QString millimetresText(double mm);
// «Максимумы при λ = 500 нм, мм: k = 0: 0; k = ±1: ±25; …» — each order once, with ±.
QString ordersText(const WaveModel& model);
// «Линейка: между метками 25 мм».
QString rulerText(const WaveModel& model);

}  // namespace waves
