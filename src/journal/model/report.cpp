// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/report.h"

#include "journal/model/journal_table.h"
#include "journal/model/journal_texts.h"
#include "journal/model/marks_chart.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace journal {

namespace {

const QUrl kChartUrl(QStringLiteral("volnetika:chart"));
// The chart on paper: its width and height in the document's pixels (the page is about
// 700 wide), drawn at twice that for print.
constexpr int kChartWidth = 420;
constexpr int kChartLineHeight = 22;
constexpr int kChartDrawScale = 2;
constexpr double kTextPoints = 9;

QFont reportFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPoints);
    return font;
}

int chartHeight(const std::vector<WorkSummary>& works)
{
    int rows = 0;
    for (const WorkSummary& w : works)
        rows += w.marked > 0 ? 1 : 0;
    return kChartLineHeight * (std::max(rows, 1) + 2);
}

QImage chartImage(const std::vector<WorkSummary>& works)
{
    QImage image(kChartWidth * kChartDrawScale, chartHeight(works) * kChartDrawScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kChartDrawScale, kChartDrawScale);
    QFont font = reportFont();
    font.setPixelSize(kChartLineHeight * 6 / 10);
    painter.setFont(font);
    paintMarksChart(painter, QRectF(0, 0, kChartWidth, chartHeight(works)), works);
    return image;
}

QString paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

QString tableHtml(const QList<QStringList>& rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QString cell = rows[r][c].toHtmlEscaped();
            if (r > 0)
                html += QStringLiteral("<td>%1</td>").arg(cell);
            else if (c < kColumnCount)
                html += QStringLiteral("<th width=\"%1%\">%2</th>").arg(QString::number(kPrintedWidths[c]), cell);
            else
                html += QStringLiteral("<th>%1</th>").arg(cell);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

std::unique_ptr<QTextDocument> reportDocument(const ReportContent& content)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(reportFont());
    document->addResource(QTextDocument::ImageResource, kChartUrl, chartImage(content.works));
    QString html = QStringLiteral("<h2>") + text::kReportTitle.toString().toHtmlEscaped() + QStringLiteral("</h2>");
    html += paragraph(text::kPrintedOn.arg(content.printedAt.toString(text::kDateTimeFormat)));
    if (!content.selection.isEmpty())
        html += paragraph(text::kSelection.arg(content.selection));
    html += paragraph(content.summary);
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                .arg(kChartUrl.toString())
                .arg(kChartWidth)
                .arg(chartHeight(content.works));
    html += tableHtml(content.rows);
    document->setHtml(html);
    return document;
}

}  // namespace journal
