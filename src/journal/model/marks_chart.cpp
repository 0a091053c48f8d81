// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/marks_chart.h"

#include "journal/model/journal_texts.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace journal {

namespace {

// One colour per work, in the order of kWorks; dark enough for black value text beside it.
const QColor kBarColours[] = {
    QColor(0x3B, 0x6F, 0xB6), QColor(0x7A, 0x4E, 0xA8), QColor(0x2E, 0x8B, 0x57), QColor(0xC2, 0x6A, 0x1E),
    QColor(0x8C, 0x8C, 0x8C), QColor(0x8C, 0x8C, 0x8C), QColor(0x8C, 0x8C, 0x8C), QColor(0x8C, 0x8C, 0x8C),
};
// Colour for the bar of a key that workFromKey does not recognise, so a key unknown to this
// program still gets a bar.
const QColor kUnknownColour(0x60, 0x60, 0x60);
const QColor kGridColour(0xD0, 0xD0, 0xD0);
// Spaces inside the chart, in line heights.
constexpr double kGapLines = 0.4;
// Caps a row's height: with a line height of 16, a row is at most 19.2 high however much room the
// plot has.
constexpr double kBarLines = 1.2;
// Smallest row height that still counts as fitting. It sets how many works are drawn, not the
// height the rows are drawn at.
constexpr double kLeastRowLines = 0.5;

// A key that names no known work is shown as the key itself.
QString shortTitle(const QString& key)
{
    const auto work = workFromKey(key);
    return work ? text::kShortTitles[static_cast<int>(*work)] : key;
}

// Same lookup as shortTitle, falling back to kUnknownColour.
QColor barColour(const QString& key)
{
    const auto work = workFromKey(key);
    return work ? kBarColours[static_cast<int>(*work)] : kUnknownColour;
}

}  // namespace

void paintMarksChart(QPainter& painter, const QRectF& area, const std::vector<WorkSummary>& works)
{
    // Keeps the order of `works`; the pointers are used only within this call, while `works` is
    // alive.
    std::vector<const WorkSummary*> marked;
    for (const WorkSummary& w : works)
        if (w.marked > 0)
            marked.push_back(&w);

    // Paired with restore on both the empty return and the normal end, so the caller's painter
    // state comes back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = painter.font();
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetricsF metrics(font);
    // Every gap, bar and box below is measured in this line height, so the chart scales with the
    // painter's font.
    const double line = metrics.height();
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QRectF titleBox(area.left(), area.top(), area.width(), line * 1.3);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, text::kChartTitle);
    painter.setFont(font);
    // The plot starts under the 1.3-line title plus a gap of 0.4 line.
    const QRectF plot = area.adjusted(0, titleBox.height() + line * kGapLines, 0, 0);
    // As many works as have rows of half a line at least: the first ones, those this program gives.
    const auto fitting = static_cast<std::size_t>(std::max(1.0, plot.height() / (line * kLeastRowLines)));
    // Example: a plot 40 high with a line of 16 fits 40 / 8 = 5 rows, so only the first five
    // marked works are drawn; a plot shorter than one such row still keeps one.
    if (marked.size() > fitting)
        marked.resize(fitting);
    // No work with marks leaves only the empty-chart text under the title.
    if (marked.empty()) {
        painter.drawText(plot, Qt::AlignLeft | Qt::AlignTop, text::kChartEmpty);
        painter.restore();
        return;
    }

    double labelWidth = 0;
    // The scale reaches at least kChartScaleTop, and a larger mean stretches it so that no bar
    // runs past barsWidth. A mean of 5.6 makes the top 5.6.
    double top = kChartScaleTop;
    for (const WorkSummary* w : marked) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(shortTitle(w->work)));
        top = std::max(top, w->meanMark());
    }
    // Reserves room after the bars for a value as wide as "0,0", plus a gap.
    const double valueWidth = metrics.horizontalAdvance(QStringLiteral("0,0")) + line * kGapLines;
    const double barsLeft = plot.left() + labelWidth + line * kGapLines;
    // Kept at least 1 so that a very narrow area still gives bars a positive width.
    const double barsWidth = std::max(1.0, plot.right() - valueWidth - barsLeft);
    const double rowHeight = std::min(line * kBarLines, plot.height() / static_cast<double>(marked.size()));

    // A light line at every whole mark.
    painter.setPen(kGridColour);
    const double rowsBottom = plot.top() + rowHeight * static_cast<double>(marked.size());
    // Marks 0 to floor(top). With a top of 5.6 there are lines at 0 to 5, and the last sits at
    // 5/5.6 of the width.
    for (int mark = 0; mark <= static_cast<int>(top); ++mark) {
        const double x = barsLeft + barsWidth * mark / top;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, rowsBottom));
    }
    double y = plot.top();
    for (const WorkSummary* w : marked) {
        const QRectF row(plot.left(), y, plot.width(), rowHeight);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(row.left(), row.top(), labelWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         shortTitle(w->work));
        // A mean of 2.5 on a top of 5 gives half of barsWidth.
        const double length = barsWidth * w->meanMark() / top;
        // The bar fills the middle 70% of the row, leaving 15% above and below.
        const QRectF bar(barsLeft, row.top() + rowHeight * 0.15, length, rowHeight * 0.7);
        painter.fillRect(bar, barColour(w->work));
        // The value starts 0.2 line after the bar's end, so it moves with the bar's length.
        painter.drawText(QRectF(bar.right() + line * 0.2, row.top(), valueWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, meanMarkText(w->meanMark()));
        y += rowHeight;
    }
    painter.restore();
}

}  // namespace journal
