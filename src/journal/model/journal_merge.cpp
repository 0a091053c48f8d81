// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_merge.h"

#include <algorithm>

namespace journal {

// firstNew is the size before this file, so every index from it on is one of this call's records.
RecordMerge::Added RecordMerge::add(std::vector<Record> records)
{
    Added added{records_.size(), false, 0};
    const std::size_t needed = records_.size() + records.size();
    // Reserving before any push, by at least half again the capacity, keeps repeated adds
    // amortized; nextWithUid_ runs parallel to records_ and gets the same room.
    if (needed > records_.capacity()) {
        records_.reserve(std::max(needed, records_.capacity() * 3 / 2));
        nextWithUid_.reserve(records_.capacity());
        firstWithUid_.reserve(static_cast<qsizetype>(records_.capacity()));
    }
    // Moving the vector in keeps its buffer, so the Record addresses stored below stay valid when
    // files_ itself grows.
    std::vector<Record>& file = files_.emplace_back(std::move(records));
    for (Record& r : file) {
        const auto first = firstWithUid_.constFind(r.uid);
        if (first == firstWithUid_.cend()) {
            firstWithUid_.insert(r.uid, records_.size());
            nextWithUid_.push_back(kEnd);
            records_.push_back(&r);
            continue;
        }
        std::size_t last = *first;
        std::size_t same = kEnd;
        // Stops at the first record of this uid with the same content; `last` ends at the chain's
        // tail, where a new record is linked.
        for (std::size_t i = *first; i != kEnd && same == kEnd; i = nextWithUid_[i]) {
            last = i;
            if (sameContent(*records_[i], r))
                same = i;
        }
        if (same != kEnd) {
            Record& held = *records_[same];
            for (const QString& source : r.sources)
                if (!held.sources.contains(source))
                    held.sources << source;
            held.doubts |= r.doubts;
            added.earlierChanged = added.earlierChanged || same < added.firstNew;
            continue;
        }
        // Example: file A holds uid x, file B holds x with other content: A's record gets
        // IdRepeats, earlierChanged is set, and repeatedIds is 1.
        for (std::size_t i = *first; i != kEnd; i = nextWithUid_[i]) {
            if (!records_[i]->doubts.testFlag(Doubt::IdRepeats)) {
                records_[i]->doubts |= Doubt::IdRepeats;
                added.earlierChanged = added.earlierChanged || i < added.firstNew;
            }
        }
        r.doubts |= Doubt::IdRepeats;
        ++added.repeatedIds;
        nextWithUid_[last] = records_.size();
        nextWithUid_.push_back(kEnd);
        records_.push_back(&r);
    }
    return added;
}

std::vector<Record> RecordMerge::takeRecords()
{
    std::vector<Record> records;
    records.reserve(records_.size());
    for (Record* r : records_)
        records.push_back(std::move(*r));
    *this = RecordMerge();
    return records;
}

}  // namespace journal
