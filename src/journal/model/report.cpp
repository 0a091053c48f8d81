// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/report.h"

#include "journal/model/journal_table.h"
#include "journal/model/journal_texts.h"
#include "journal/model/marks_chart.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace journal {

namespace {

// Sizes on paper, in points (1/72 inch).
constexpr double kPointsPerInch = 72;
// Font sizes are used as point sizes; the widths, heights and paddings are turned into device
// units through pt().
constexpr double kTextPoints = 9;
constexpr double kTitlePoints = 13.5;
constexpr double kChartWidth = 315;
constexpr double kChartLineHeight = 16.5;
constexpr double kChartTextPoints = 9.9;
constexpr double kCellPadding = 2.25;
constexpr double kRuleWidth = 0.75;
// Space under each paragraph of the header, in lines of text.
constexpr double kParagraphGap = 0.5;
// The page keeps at least this margin, millimetres, whatever the device's own.
constexpr double kMinimumMargin = 15;

// Falls back through the listed families, then to any sans-serif face, on systems without the
// first.
QFont reportFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double chartHeight(const std::vector<WorkSummary>& works)
{
    // One chart row per work with marks, at least one, plus two rows for the title and the gap.
    // Three marked works give 5 × 16.5 = 82.5 points.
    const auto rows = std::count_if(works.begin(), works.end(), [](const WorkSummary& w) { return w.marked > 0; });
    return kChartLineHeight * static_cast<double>(std::max<std::ptrdiff_t>(rows, 1) + 2);
}

void keepMinimumMargins(QPagedPaintDevice& device)
{
    // Each margin is raised to 15 mm on its own; a larger margin the device already has is kept.
    const QMarginsF current = device.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF wanted(std::max(current.left(), kMinimumMargin), std::max(current.top(), kMinimumMargin),
                           std::max(current.right(), kMinimumMargin), std::max(current.bottom(), kMinimumMargin));
    // The layout is set only when a margin changed. paintReport calls this before the painter
    // begins, while the page can still change.
    if (wanted != current)
        device.setPageMargins(wanted, QPageLayout::Millimeter);
}

// One cell's text laid out in its width: a single line when it fits (most cells), otherwise
// wrapped at spaces, at most `maxLines` lines, the last of a longer text ending in "…".
class CellText {
public:
    CellText(const QString& text, const QFont& font, const QFontMetricsF& metrics, QPaintDevice* device, double width,
             int maxLines)
        : text_(text), width_(width)
    {
        // Fast path: a one-line text that fits keeps no layout, and lines_ stays 1.
        if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width)
            return;
        QString wrapped = text;
        // A line separator breaks the line inside one paragraph, so the whole cell stays a single
        // layout.
        wrapped.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout_ = std::make_unique<QTextLayout>(wrapped, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        lines_ = 0;
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            // Each line is placed a full font height below the one before, the same spacing
            // rowHeight counts.
            line.setPosition(QPointF(0, metrics.height() * lines_));
            ++lines_;
            if (lines_ == maxLines) {
                // Only if text remains after the last allowed line. Example: maxLines 2, a text of
                // 100 characters, a second line covering 40 to 79: 80 < 100, so cutFrom_ = 40. The
                // replace above is one-to-one, so the sizes match.
                cutFrom_ = line.textStart() + line.textLength() < wrapped.size() ? line.textStart() : -1;
                break;
            }
        }
        layout_->endLayout();
    }
    int lines() const { return lines_; }
    void paint(QPainter& painter, const QPointF& topLeft, const QFontMetricsF& metrics) const
    {
        if (!layout_) {
            // drawText takes a baseline, hence the ascent added to the top.
            painter.drawText(topLeft + QPointF(0, metrics.ascent()), text_);
            return;
        }
        for (int i = 0; i < layout_->lineCount(); ++i) {
            const QTextLine line = layout_->lineAt(i);
            // The cut last line is redrawn from cutFrom_ with its newlines as spaces and an
            // ellipsis appended, then elided to the width, so it always ends in "…".
            if (i == layout_->lineCount() - 1 && cutFrom_ >= 0) {
                QString rest = text_.mid(cutFrom_);
                rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
                painter.drawText(topLeft + QPointF(0, line.y() + metrics.ascent()),
                                 metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, width_));
            } else {
                line.draw(&painter, topLeft);
            }
        }
    }

private:
    QString text_;
    double width_;
    std::unique_ptr<QTextLayout> layout_;
    int lines_ = 1;
    qsizetype cutFrom_ = -1;  // the last line shows the text from here on, cut
};

class ReportPainter {
public:
    // unit_ turns points into device pixels. page_ spans the device and leaves 1.5 text lines at
    // the bottom for the page number.
    ReportPainter(const ReportContent& content, QPagedPaintDevice& device, QPainter& painter)
        : content_(content), device_(device), painter_(painter),
          unit_(device.logicalDpiY() / kPointsPerInch),
          textFont_(reportFont(kTextPoints)), headerFont_(reportFont(kTextPoints, true)),
          text_(textFont_, &device), header_(headerFont_, &device),
          page_(0, 0, device.width(), device.height() - text_.height() * 1.5)
    {
        const QAbstractItemModel& table = *content_.table;
        columns_ = table.columnCount();
        double x = page_.left();
        for (int c = 0; c < columns_; ++c) {
            left_.push_back(x);
            // With the expected column count, the widths are kPrintedWidths percentages; otherwise
            // the columns share equally. Four columns on 500 pixels give 125 each.
            const double share = columns_ == kColumnCount ? kPrintedWidths[c] / 100.0 : 1.0 / columns_;
            x += page_.width() * share;
        }
        // left_ ends with the right edge, so it holds columns_ + 1 entries and cellWidth(c) can
        // read left_[c + 1].
        left_.push_back(page_.right());
        for (int c = 0; c < columns_; ++c)
            headers_ << table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A row at most as tall as a page below the columns' header.
        maxLines_ = std::max(1, static_cast<int>((page_.height() - rowHeight(headerLines()) - 2 * pt(kCellPadding)) /
                                                 text_.height()) - 1);
    }

    void paint()
    {
        startPage();
        paintTitle();
        paintColumnHeaders();
        const QAbstractItemModel& table = *content_.table;
        // Reused for each row, so only one row's texts are held at a time.
        QStringList cells;
        for (int r = 0; r < table.rowCount(); ++r) {
            cells.clear();
            for (int c = 0; c < columns_; ++c)
                cells << table.index(r, c).data(Qt::DisplayRole).toString();
            paintRow(cells);
        }
        // Closes the last page, which the loop leaves open.
        finishPage();
    }

private:
    double pt(double points) const { return points * unit_; }

    bool pageShown() const
    {
        const QPageRanges ranges = device_.pageRanges();
        // pageNumber_ counts from 1 here, because startPage increments it first.
        return ranges.isEmpty() || ranges.contains(pageNumber_);
    }

    void startPage()
    {
        ++pageNumber_;
        shown_ = pageShown();
        // The device already has a page when painting begins, so only a shown page that follows an
        // earlier shown one asks for a new page.
        if (shown_ && anyShown_)
            device_.newPage();
        anyShown_ = anyShown_ || shown_;
        // Hidden pages are still laid out in full, so page breaks and numbers match whichever
        // ranges are chosen.
        y_ = page_.top();
        rowsOnPage_ = 0;
    }

    // The table's frame down to the last row, and the page's number at its foot.
    void finishPage()
    {
        // A hidden page gets neither frame nor number.
        if (!shown_)
            return;
        painter_.setPen(QPen(Qt::black, pt(kRuleWidth)));
        for (double x : left_)
            painter_.drawLine(QPointF(x, tableTop_), QPointF(x, y_));
        painter_.drawLine(QPointF(page_.left(), tableTop_), QPointF(page_.right(), tableTop_));
        painter_.setFont(textFont_);
        // Placed in the strip under page_ that the constructor reserved.
        painter_.drawText(QRectF(0, page_.bottom(), device_.width(), device_.height() - page_.bottom()),
                          Qt::AlignRight | Qt::AlignBottom, QString::number(pageNumber_));
    }

    // A paragraph over the page's width, wrapped.
    void paintParagraph(const QString& text, const QFont& font)
    {
        const QFontMetricsF metrics(font, &device_);
        const QRectF area(page_.left(), y_, page_.width(), page_.bottom() - y_);
        // Measured even on hidden pages, so y_ advances the same whether or not the paragraph is
        // painted.
        const QRectF used = metrics.boundingRect(area, Qt::TextWordWrap, text);
        if (shown_) {
            painter_.setFont(font);
            painter_.drawText(area, Qt::TextWordWrap, text);
        }
        y_ += used.height() + metrics.height() * kParagraphGap;
    }

    void paintTitle()
    {
        paintParagraph(text::kReportTitle, reportFont(kTitlePoints, true));
        paintParagraph(text::kPrintedOn.arg(content_.printedAt.toString(text::kDateTimeFormat)), textFont_);
        if (!content_.selection.isEmpty())
            paintParagraph(text::kSelection.arg(content_.selection), textFont_);
        paintParagraph(content_.summary, textFont_);
        // Its size is given in points and converted, so the chart is the same size on paper at any
        // resolution.
        const QRectF chart(page_.left(), y_, pt(kChartWidth), pt(chartHeight(content_.works)));
        if (shown_) {
            painter_.save();
            painter_.setFont(reportFont(kChartTextPoints));
            paintMarksChart(painter_, chart, content_.works);
            painter_.restore();
        }
        // Moves past the full chart box, not just the rows actually drawn.
        y_ = chart.bottom() + text_.height() * kParagraphGap;
    }

    // Two lines of 12 with a padding of 3 give 2 × 12 + 6 = 30.
    double rowHeight(int lines) const { return lines * text_.height() + 2 * pt(kCellPadding); }

    int headerLines() const
    {
        int lines = 1;
        for (int c = 0; c < columns_; ++c)
            lines = std::max(lines, CellText(headers_[c], headerFont_, header_, &device_, cellWidth(c), 3).lines());
        return lines;
    }

    // The column's span less the padding on both sides.
    double cellWidth(int column) const { return left_[column + 1] - left_[column] - 2 * pt(kCellPadding); }

    using LaidOut = std::vector<std::unique_ptr<CellText>>;

    // The row's cells laid out in their columns, and the lines of the tallest.
    LaidOut layOut(const QStringList& cells, const QFont& font, const QFontMetricsF& metrics, int& lines) const
    {
        LaidOut laidOut;
        lines = 1;
        for (int c = 0; c < columns_; ++c) {
            // Each CellText keeps its own layout, held through unique_ptr until the row is
            // painted.
            laidOut.push_back(std::make_unique<CellText>(cells[c], font, metrics, &device_, cellWidth(c), maxLines_));
            lines = std::max(lines, laidOut.back()->lines());
        }
        return laidOut;
    }

    void paintColumnHeaders()
    {
        // Each page's frame starts where its column header starts.
        tableTop_ = y_;
        int lines = 1;
        const LaidOut cells = layOut(headers_, headerFont_, header_, lines);
        paintLaidOut(cells, lines, headerFont_, header_, true);
    }

    // A row that does not fit under the last one starts the next page, unless it is the
    // page's first row (then it is cut at the foot).
    void paintRow(const QStringList& cells)
    {
        int lines = 1;
        const LaidOut laidOut = layOut(cells, textFont_, text_, lines);
        // A row that does not fit starts a new page. The page's first row is exempt, so a row
        // taller than a page is painted and cut instead of forcing new page after new page.
        if (y_ + rowHeight(lines) > page_.bottom() && rowsOnPage_ > 0) {
            finishPage();
            startPage();
            paintColumnHeaders();
        }
        paintLaidOut(laidOut, lines, textFont_, text_, false);
        ++rowsOnPage_;
    }

    void paintLaidOut(const LaidOut& cells, int lines, const QFont& font,
                      const QFontMetricsF& metrics, bool centred)
    {
        const double height = rowHeight(lines);
        if (shown_) {
            painter_.setFont(font);
            painter_.setPen(QPen(Qt::black, pt(kRuleWidth)));
            for (int c = 0; c < columns_; ++c) {
                double x = left_[c] + pt(kCellPadding);
                if (centred)
                    x += std::max(0.0, (cellWidth(c) - metrics.horizontalAdvance(headers_[c])) / 2);
                cells[c]->paint(painter_, QPointF(x, y_ + pt(kCellPadding)), metrics);
            }
            // The rule under each row; finishPage draws the one above the header.
            painter_.drawLine(QPointF(page_.left(), y_ + height), QPointF(page_.right(), y_ + height));
        }
        // Advances even on hidden pages, so the page breaks do not depend on which pages are
        // shown.
        y_ += height;
    }

    const ReportContent& content_;
    QPagedPaintDevice& device_;
    QPainter& painter_;
    // Device pixels per point, worked out from the device's logical DPI.
    const double unit_;  // device pixels per point
    const QFont textFont_;
    const QFont headerFont_;
    const QFontMetricsF text_;
    const QFontMetricsF header_;
    const QRectF page_;  // where the printout goes, above the line of the page's number
    int columns_ = 0;
    std::vector<double> left_;  // each column's left edge, then the table's right edge
    QStringList headers_;
    int maxLines_ = 1;
    int pageNumber_ = 0;
    bool shown_ = false;     // the page under way is painted (in the device's page ranges)
    bool anyShown_ = false;  // a page has been painted: the next one needs a new page
    double y_ = 0;
    double tableTop_ = 0;
    int rowsOnPage_ = 0;
};

}  // namespace

bool paintReport(const ReportContent& content, QPagedPaintDevice& device)
{
    // Margins are fixed before begin, since the painter takes the page layout when it starts.
    keepMinimumMargins(device);
    QPainter painter;
    // A null table or a device that cannot be painted on gives false, and nothing is painted.
    if (!content.table || !painter.begin(&device))
        return false;
    ReportPainter(content, device, painter).paint();
    // The result of ending the painter is the result of the whole printout.
    return painter.end();
}

}  // namespace journal
