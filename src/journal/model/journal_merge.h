// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's records merged from every file, one file at a time as each is read. A record
// is the same record in two files only when its id and its whole content agree: the local
// file and its shared copy, or a file copied whole. An id that comes back with other content
// is never taken for the first one nor dropped: both are kept, and both are marked.

#include "journal/model/record.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace journal {

// One file as the teacher's reader found it.
struct FileContents {
    QString file;
    bool read = false;    // false: not read, and `remarks` say why
    QStringList remarks;  // why it was not read, or what to know of what was read
    std::vector<Record> records;
};

class RecordMerge {
public:
    struct Added {
        std::size_t firstNew = 0;     // the records from here on are new
        bool earlierChanged = false;  // a record before them got a source or a doubt
        int repeatedIds = 0;          // records whose id another file holds with other content
    };
    Added add(std::vector<Record> records);

    std::size_t size() const { return records_.size(); }
    const Record& record(std::size_t i) const { return *records_[i]; }
    // Every record, moved out; the merge is empty after it.
    std::vector<Record> takeRecords();

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    // Each file's records stay where they were read, never moved again however many files
    // follow; the merged list points into them.
    std::vector<std::vector<Record>> files_;
    std::vector<Record*> records_;
    // The first record of each id, and from each record the next of the same id.
    QHash<QString, std::size_t> firstWithUid_;
    std::vector<std::size_t> nextWithUid_;
};

}  // namespace journal
