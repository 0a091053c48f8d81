// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printout of the teacher's window: a header with the date, the selection, the
// summary line and the chart, then the table as it is shown, over as many pages as needed,
// each page under the columns' header and with its number at the foot.
//
// The rows are read from the table's model one at a time while their page is painted, so a
// printout of half a million rows holds no more than one row's texts at once.

#include "journal/model/summary.h"

#include <QDateTime>
#include <QString>
#include <vector>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace journal {

struct ReportContent {
    QDateTime printedAt;             // local time
    QString selection;               // the filters in words
    QString summary;                 // the summary line
    std::vector<WorkSummary> works;  // for the chart
    // The header and the rows as shown (display texts), read while the pages are painted.
    const QAbstractItemModel* table = nullptr;
};

// Paints the printout onto the device, page after page: only the pages in the device's page
// ranges when it has any. Every text is painted as typed, never read as markup. A row too tall
// for a page is cut at the page's foot and ends in "…". false when the device could not be
// painted on.
bool paintReport(const ReportContent& content, QPagedPaintDevice& device);

}  // namespace journal
