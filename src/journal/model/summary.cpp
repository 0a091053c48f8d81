// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/summary.h"

#include "journal/model/journal_texts.h"
#include "platform/model/conversions.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace journal {

namespace {

// Known works in the order of kWorks, then unknown keys by name.
int workOrder(const QString& key)
{
    const auto work = workFromKey(key);
    return work ? static_cast<int>(*work) : static_cast<int>(std::size(kWorks));
}

}  // namespace

std::vector<WorkSummary> summarise(const std::vector<const Record*>& records)
{
    std::vector<WorkSummary> works;
    for (const Record* r : records) {
        auto it = std::find_if(works.begin(), works.end(), [&](const WorkSummary& w) { return w.work == r->work; });
        if (it == works.end()) {
            works.push_back({r->work});
            it = works.end() - 1;
        }
        ++it->records;
        if (r->mark) {
            ++it->marked;
            it->markSum += *r->mark;
        }
        if (r->right) {
            ++it->judged;
            it->right += *r->right ? 1 : 0;
        }
    }
    sortWorks(works);
    return works;
}

void sortWorks(std::vector<WorkSummary>& works)
{
    std::stable_sort(works.begin(), works.end(), [](const WorkSummary& a, const WorkSummary& b) {
        const int oa = workOrder(a.work), ob = workOrder(b.work);
        return oa != ob ? oa < ob : a.work < b.work;
    });
}

QString meanMarkText(double mean) { return num::toText(std::round(mean * 10) / 10); }

QString summaryLine(int records, const std::vector<WorkSummary>& works)
{
    QStringList means;
    QStringList rights;
    for (const WorkSummary& w : works) {
        if (w.marked > 0)
            means << text::kWorkValue.arg(workTitle(w.work), meanMarkText(w.meanMark()));
        if (w.judged > 0)
            rights << text::kRightOf.arg(workTitle(w.work), QString::number(w.right), QString::number(w.judged));
    }
    QString line = text::kRecordCount.arg(records);
    if (!means.isEmpty())
        line += text::kMeanMarks.arg(means.join(text::kListSeparator));
    if (!rights.isEmpty())
        line += text::kRightShares.arg(rights.join(text::kListSeparator));
    return line;
}

}  // namespace journal
