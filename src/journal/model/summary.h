// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of the records the teacher is looking at: how many, the mean mark of each
// work that gives marks, and how many were right in each work that judges right or wrong.

#include "journal/model/record.h"

#include <QString>
#include <vector>

namespace journal {

struct WorkSummary {
    QString work;  // workKey()
    int records = 0;
    int marked = 0;  // records with a mark
    double markSum = 0;
    int judged = 0;  // records judged right or wrong
    int right = 0;
    double meanMark() const { return marked > 0 ? markSum / marked : 0; }
};

// One entry per work present, in the order of kWorks, unknown works after them.
std::vector<WorkSummary> summarise(const std::vector<const Record*>& records);
// Puts works in that order.
void sortWorks(std::vector<WorkSummary>& works);

// A mean mark as the teacher reads it: one decimal, the regional separator ("4,3").
QString meanMarkText(double mean);

// The works each list of the summary line names before it says how many more there are:
// every work this program gives, and a few more.
inline constexpr qsizetype kSummaryWorks = 12;

// "Записей: 12. Средняя оценка: Задачи: волновая оптика — 4,3. Верно: Лабораторная работа № 6 — 3 из 4."
QString summaryLine(int records, const std::vector<WorkSummary>& works);

}  // namespace journal
