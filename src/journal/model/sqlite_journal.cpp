// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/sqlite_journal.h"

#include "journal/model/background_copy.h"
#include "journal/model/background_reading.h"
#include "journal/model/server_journal.h"
#include "journal/model/teacher_key.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace journal {

namespace {

// Records kept in memory while neither file can take them; beyond this the oldest go.
constexpr std::size_t kMaxUnwritten = 10000;

QStringList uidsOf(const std::vector<Record>& records)
{
    QStringList uids;
    for (const Record& r : records)
        uids << r.uid;
    return uids;
}

}  // namespace

SqliteJournal::SqliteJournal(JournalPlace place, Clock clock, ReadLimits limits)
    : place_(std::move(place)), clock_(std::move(clock)), limits_(limits)
{
    // Results that waited when an earlier run ended go into the journal now.
    if (QFileInfo::exists(place_.pendingFile()))
        writeWaiting();
    // With a server, records go there; the shared folder is for a school without one.
    if (place_.server.set())
        copier_ = std::make_unique<BackgroundCopy>([place = place_] { return sendWaitingRecords(place); });
    else if (place_.shared())
        copier_ = std::make_unique<BackgroundCopy>([place = place_] { return copyWaitingRecords(place); });
}

SqliteJournal::~SqliteJournal()
{
    if (unwritten_.empty() && !QFileInfo::exists(place_.pendingFile()))
        return;
    if (!writeWaiting() && !unwritten_.empty() && writePending(unwritten_))
        unwritten_.clear();
}

Recorded SqliteJournal::record(const Result& result)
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
    if (writeWaiting()) {
        if (copier_)
            copier_->request();
        return Recorded::Written;
    }
    if (writePending(unwritten_)) {
        unwritten_.clear();
        return Recorded::Waiting;
    }
    return Recorded::NotSaved;
}

bool SqliteJournal::openLocal()
{
    if (local_)
        return true;
    // The pupil's own results: the folder and the file are this account's alone.
    const QString folder = QFileInfo(place_.localFile).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    local_ = std::make_unique<JournalFile>(place_.localFile, JournalFile::Mode::WriteLocal);
    if (local_->open())
        return true;
    localProblem_ = local_->error();
    local_.reset();
    return false;
}

// The waiting results, oldest first: those of the second file, then those in memory.
bool SqliteJournal::writeWaiting()
{
    if (!openLocal())
        return false;
    if (QFileInfo::exists(place_.pendingFile())) {
        JournalFile pending(place_.pendingFile(), JournalFile::Mode::WriteLocal, limits_);
        std::optional<std::vector<Record>> waiting;
        if (pending.open())
            waiting = pending.waiting();
        if (waiting && !waiting->empty()) {
            if (!local_->insert(*waiting, place_.sends())) {
                localProblem_ = local_->error();
                // Opened afresh next time: the file may have been replaced or repaired meanwhile.
                local_.reset();
                return false;
            }
            // A crash before this only writes them again, and the journal skips what it has.
            pending.remove(uidsOf(*waiting));
        }
    }
    if (!unwritten_.empty() && !local_->insert(unwritten_, place_.sends())) {
        localProblem_ = local_->error();
        local_.reset();
        return false;
    }
    unwritten_.clear();
    localProblem_.clear();
    return true;
}

// The second file lists its records in its outbox, which is what is read back from it.
bool SqliteJournal::writePending(const std::vector<Record>& records)
{
    JournalFile pending(place_.pendingFile(), JournalFile::Mode::WriteLocal, limits_);
    return pending.open() && pending.insert(records, true);
}

CopyOutcome SqliteJournal::copyNow()
{
    writeWaiting();
    if (!copier_)
        return {true, 0, {}};
    return copier_->copyNow();
}

CopyOutcome SqliteJournal::lastCopy() const
{
    if (!copier_)
        return {true, 0, {}};
    return copier_->lastOutcome();
}

JournalContents SqliteJournal::read()
{
    copyNow();
    return readJournal(place_, limits_, key_.get(), teacherLogin());
}

std::unique_ptr<JournalReading> SqliteJournal::startReading()
{
    writeWaiting();
    return std::make_unique<BackgroundReading>(place_, limits_, teacherLogin(), key_);
}

Unlock SqliteJournal::unlock(const TeacherCredentials& stored, const QString& password)
{
    QByteArray typed = password.toUtf8();
    Unlock outcome = Unlock::Unavailable;
    key_ = TeacherKey::unlock(stored, typed, outcome);
    typed.fill('\0');
    return outcome;
}

std::vector<FileProblem> SqliteJournal::deleteRecords(const std::vector<Record>& records)
{
    // The server's records are deleted there, with the teacher's login; the rest in their files.
    const QString server = place_.server.set() ? place_.server.name() : QString();
    std::vector<Record> inFiles = records;
    QStringList onServer;
    for (Record& r : inFiles)
        if (!server.isEmpty() && r.sources.removeAll(server) > 0)
            onServer << r.uid;
    std::vector<FileProblem> problems = journal::deleteRecords(inFiles, place_);
    if (!onServer.isEmpty())
        if (const std::optional<QString> why = deleteOnServer(place_.server, teacherLogin(), onServer))
            problems.push_back({server, *why});
    return problems;
}

}  // namespace journal
