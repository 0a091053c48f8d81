// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printout of the teacher's window: a header with the date, the selection, the
// summary line and the chart, then the table as it is shown, over as many pages as needed.

#include "journal/model/summary.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class QTextDocument;

namespace journal {

struct ReportContent {
    QDateTime printedAt;            // local time
    QString selection;              // the filters in words
    QString summary;                // the summary line
    std::vector<WorkSummary> works;  // for the chart
    QList<QStringList> rows;        // the header, then the rows as shown
};

// A document ready to print (QTextDocument::print): every text is escaped, so a pupil's
// name is printed as typed and never read as markup.
std::unique_ptr<QTextDocument> reportDocument(const ReportContent& content);

}  // namespace journal
