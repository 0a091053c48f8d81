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

// Each work's place found once, not at every comparison: a journal may hold many thousands
// of works a newer program wrote.
void sortWorks(std::vector<WorkSummary>& works)
{
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(works.size());
    for (std::size_t i = 0; i < works.size(); ++i)
        order.emplace_back(workOrder(works[i].work), i);
    std::stable_sort(order.begin(), order.end(), [&works](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : works[a.second].work < works[b.second].work;
    });
    std::vector<WorkSummary> sorted;
    sorted.reserve(works.size());
    for (const auto& [place, i] : order)
        sorted.push_back(std::move(works[i]));
    works = std::move(sorted);
}

QString meanMarkText(double mean) { return num::toText(std::round(mean * 10) / 10); }

// At most kSummaryWorks works in each list, then how many more: the line stays a line
// however many works the records name.
QString summaryLine(int records, const std::vector<WorkSummary>& works)
{
    QStringList means;
    QStringList rights;
    int moreMeans = 0;
    int moreRights = 0;
    for (const WorkSummary& w : works) {
        if (w.marked > 0 && means.size() == kSummaryWorks)
            ++moreMeans;
        else if (w.marked > 0)
            means << text::kWorkValue.arg(workTitle(w.work), meanMarkText(w.meanMark()));
        if (w.judged > 0 && rights.size() == kSummaryWorks)
            ++moreRights;
        else if (w.judged > 0)
            rights << text::kRightOf.arg(workTitle(w.work), QString::number(w.right), QString::number(w.judged));
    }
    if (moreMeans > 0)
        means << text::kMoreWorks.arg(moreMeans);
    if (moreRights > 0)
        rights << text::kMoreWorks.arg(moreRights);
    QString line = text::kRecordCount.arg(records);
    if (!means.isEmpty())
        line += text::kMeanMarks.arg(means.join(text::kListSeparator));
    if (!rights.isEmpty())
        line += text::kRightShares.arg(rights.join(text::kListSeparator));
    return line;
}

}  // namespace journal
