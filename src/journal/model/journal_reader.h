// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's side: every journal file opened read-only, within limits that no file can
// overstep, and merged into one list; every file or folder entry that could not be read
// named with the reason; and deletion of chosen records, checked once it is done.

#include "journal/model/journal_file.h"
#include "journal/model/journal_merge.h"
#include "journal/model/journal_place.h"
#include "journal/model/record.h"

#include <vector>

namespace journal {

struct JournalContents {
    std::vector<Record> records;        // oldest first; a record held by several files appears once
    std::vector<FileProblem> problems;  // files and folder entries not read
    std::vector<FileProblem> remarks;   // what to know of files that were read
    int filesRead = 0;
};

// What the teacher's reader goes through: this computer's own file, then the shared folder's.
struct JournalSources {
    QString localFile;  // empty: nothing recorded on this computer yet
    QStringList sharedFiles;
    std::vector<FileProblem> skipped;  // the folder itself, or entries that are not journal files
};
JournalSources journalSources(const JournalPlace& place);

// One file, read-only within the limits. In a computer's file of the shared folder, a record
// of another computer is marked. Sealed records open with the teacher's key; without it they
// are left out and counted in a remark, and those that do not open are marked and counted.
FileContents readJournalFile(const QString& path, bool computersFile, const ReadLimits& limits = {},
                             const TeacherKey* key = nullptr);

// What the teacher's window shows: this computer's own file and, when the journal is
// shared, every journal file of the folder.
// Sealed records open with the key (none: they are left out and counted). With a server, its
// records too, read with the teacher's login.
JournalContents readJournal(const JournalPlace& place, const ReadLimits& limits = {}, const TeacherKey* key = nullptr,
                            const ServerLogin& teacher = {});
// The given files, read-only, merged; each but `localFile` is a computer's file.
JournalContents readJournalFiles(const QStringList& files, const QString& localFile = {}, const ReadLimits& limits = {},
                                 const TeacherKey* key = nullptr);

// Deletes the records from every file that holds them, each file in one transaction, and
// checks that they are gone; the files that refused or kept them, with the reason.
std::vector<FileProblem> deleteRecords(const std::vector<Record>& records, const JournalPlace& place);

}  // namespace journal
