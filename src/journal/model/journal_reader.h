// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's side: every journal file opened read-only and merged into one list, the
// files that could not be read listed with the reason, and deletion of chosen records.

#include "journal/model/journal_place.h"
#include "journal/model/record.h"

#include <vector>

namespace journal {

struct FileProblem {
    QString file;
    QString reason;
};

struct JournalContents {
    std::vector<Record> records;  // oldest first; a record held by several files appears once
    std::vector<FileProblem> problems;
    int filesRead = 0;
};

// What the teacher's window shows: this computer's own file and, when the journal is
// shared, every journal file of the folder.
JournalContents readJournal(const JournalPlace& place);
// The given files, read-only, merged by the records' ids.
JournalContents readJournalFiles(const QStringList& files);

// Deletes the records from every file that holds them, each file in one transaction;
// the files that refused, with the reason.
std::vector<FileProblem> deleteRecords(const std::vector<Record>& records, const JournalPlace& place);

}  // namespace journal
