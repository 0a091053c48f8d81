// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small chart of the teacher's window and the printout: one horizontal bar per work
// that gives marks, as long as its mean mark, with the value at its end.

#include "journal/model/summary.h"

#include <QRectF>
#include <vector>

class QPainter;

namespace journal {

// The top of the chart's scale: the highest mark a work gives (the problem sets and the
// slide tests count right answers, five in a full pass), or a higher mean.
inline constexpr double kChartScaleTop = 5;

// Paints the chart into the rectangle with the painter's font (the title a little larger).
void paintMarksChart(QPainter& painter, const QRectF& area, const std::vector<WorkSummary>& works);

}  // namespace journal
