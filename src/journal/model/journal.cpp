// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal.h"

#include "journal/model/background_copy.h"
#include "journal/model/journal_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace journal {

namespace {

// Records kept in memory while the local file cannot take them; beyond this the oldest go.
constexpr std::size_t kMaxUnwritten = 10000;

}  // namespace

// A background copier exists only for a shared journal; without one, copyNow and lastCopy report
// success with nothing copied.
Journal::Journal(JournalPlace place, Clock clock) : place_(std::move(place)), clock_(std::move(clock))
{
    if (place_.shared())
        copier_ = std::make_unique<BackgroundCopy>(place_);
}

Journal::~Journal() = default;

bool Journal::record(const Result& result)
{
    Record r;
    r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Stored in UTC, so the file's ISO times compare as texts.
    r.recordedAt = clock_().toUTC();
    r.computer = place_.computer;
    r.pupil = result.pupil;
    r.work = workKey(result.work);
    r.mark = result.mark;
    r.right = result.right;
    r.details = result.details;
    // The queue holds at most kMaxUnwritten records: at 10000 the oldest is dropped before the new
    // one joins.
    if (unwritten_.size() >= kMaxUnwritten)
        unwritten_.erase(unwritten_.begin());
    unwritten_.push_back(std::move(r));
    // The whole queue is written, so records kept after an earlier failure go with this one; on
    // failure they stay queued and the copier is not asked.
    if (!writeUnwritten())
        return false;
    if (copier_)
        copier_->request();
    return true;
}

bool Journal::writeUnwritten()
{
    // Opened on first use and kept open; after a failed open local_ stays empty, so the next call
    // tries again.
    if (!local_) {
        QDir().mkpath(QFileInfo(place_.localFile).absolutePath());
        local_ = std::make_unique<JournalFile>(place_.localFile, JournalFile::Mode::WriteLocal);
        if (!local_->open()) {
            localProblem_ = local_->error();
            local_.reset();
            return false;
        }
    }
    // The second argument puts each record in the outbox for copying only when the journal is
    // shared.
    if (!local_->insert(unwritten_, place_.shared())) {
        localProblem_ = local_->error();
        // Opened afresh next time: the file may have been replaced or repaired meanwhile.
        local_.reset();
        return false;
    }
    // Cleared only after the transaction commits, so a failed write loses nothing.
    unwritten_.clear();
    localProblem_.clear();
    return true;
}

CopyOutcome Journal::copyNow()
{
    if (!copier_)
        return {true, 0, {}};
    // Memory-held records go to the file first so this copy can take them; a failed write does not
    // stop the copy.
    if (!unwritten_.empty())
        writeUnwritten();
    return copier_->copyNow();
}

CopyOutcome Journal::lastCopy() const
{
    if (!copier_)
        return {true, 0, {}};
    return copier_->lastOutcome();
}

}  // namespace journal
