// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a pupil reads a window: rows from top to bottom, each row from
// left to right. A control starts a new row when its top lies at or below the bottom
// of the shortest control of the current row, so a tall picture beside a column of
// buttons reads picture first, then the buttons from the top down.

#include <QRect>
#include <vector>

// Indices into rects, in reading order.
std::vector<int> readingOrder(const std::vector<QRect>& rects);
