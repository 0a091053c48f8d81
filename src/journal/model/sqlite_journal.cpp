// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/sqlite_journal.h"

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

SqliteJournal::SqliteJournal(JournalPlace place, Clock clock) : place_(std::move(place)), clock_(std::move(clock))
{
    if (place_.shared())
        copier_ = std::make_unique<BackgroundCopy>(place_);
}

SqliteJournal::~SqliteJournal() = default;

bool SqliteJournal::record(const Result& result)
{
    Record r;
    r.uid = result.pass.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : result.pass;
    r.recordedAt = clock_().toUTC();
    r.computer = place_.computer;
    r.pupil = result.pupil;
    r.work = workKey(result.work);
    r.mark = result.mark;
    r.right = result.right;
    r.details = result.details;
    // A later check of a pass that still waits takes its place.
    std::erase_if(unwritten_, [&](const Record& waiting) { return waiting.uid == r.uid; });
    if (unwritten_.size() >= kMaxUnwritten)
        unwritten_.erase(unwritten_.begin());
    unwritten_.push_back(std::move(r));
    if (!writeUnwritten())
        return false;
    if (copier_)
        copier_->request();
    return true;
}

bool SqliteJournal::writeUnwritten()
{
    if (!local_) {
        QDir().mkpath(QFileInfo(place_.localFile).absolutePath());
        local_ = std::make_unique<JournalFile>(place_.localFile, JournalFile::Mode::WriteLocal);
        if (!local_->open()) {
            localProblem_ = local_->error();
            local_.reset();
            return false;
        }
    }
    if (!local_->insert(unwritten_, place_.shared())) {
        localProblem_ = local_->error();
        // Opened afresh next time: the file may have been replaced or repaired meanwhile.
        local_.reset();
        return false;
    }
    unwritten_.clear();
    localProblem_.clear();
    return true;
}

CopyOutcome SqliteJournal::copyNow()
{
    if (!copier_)
        return {true, 0, {}};
    if (!unwritten_.empty())
        writeUnwritten();
    return copier_->copyNow();
}

CopyOutcome SqliteJournal::lastCopy() const
{
    if (!copier_)
        return {true, 0, {}};
    return copier_->lastOutcome();
}

JournalContents SqliteJournal::read() { return readJournal(place_); }

std::vector<FileProblem> SqliteJournal::deleteRecords(const std::vector<Record>& records)
{
    return journal::deleteRecords(records, place_);
}

}  // namespace journal
