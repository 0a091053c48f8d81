// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal in its files: a judged result is written at once to this computer's own
// file, in one transaction; when the journal is shared, a background thread copies it to
// this computer's file in the shared folder as soon as that can be written. Nothing here
// waits for the shared folder. A result that the local file cannot take at the moment
// (another program holds it) waits in a second file, written to the journal with the next
// result, when the teacher reads, when the journal ends and at the next start.

#include "journal/model/journal.h"
#include "journal/model/journal_file.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace journal {

class BackgroundCopy;
class TeacherKey;

class SqliteJournal final : public Journal {
public:
    using Clock = std::function<QDateTime()>;
    SqliteJournal(JournalPlace place, Clock clock, ReadLimits limits = {});
    // Writes what still waits, if the local file takes it now; what it does not take stays
    // in the second file.
    ~SqliteJournal() override;

    const JournalPlace& place() const override { return place_; }
    Recorded record(const Result& result) override;
    const QString& localProblem() const override { return localProblem_; }
    CopyOutcome copyNow() override;
    JournalContents read() override;
    std::unique_ptr<JournalReading> startReading() override;
    std::vector<FileProblem> deleteRecords(const std::vector<Record>& records) override;
    Unlock unlock(const TeacherCredentials& stored, const QString& password) override;
    // The key that opens sealed records from now on (nullptr: none).
    void setTeacherKey(std::shared_ptr<const TeacherKey> key) { key_ = std::move(key); }

    // Records that no file has taken yet.
    int unwritten() const { return static_cast<int>(unwritten_.size()); }
    // How the last copy to the shared folder went.
    CopyOutcome lastCopy() const;

private:
    bool writeWaiting();
    bool openLocal();
    bool writePending(const std::vector<Record>& records);

    JournalPlace place_;
    Clock clock_;
    ReadLimits limits_;
    std::unique_ptr<JournalFile> local_;
    std::vector<Record> unwritten_;
    QString localProblem_;
    std::unique_ptr<BackgroundCopy> copier_;
    std::shared_ptr<const TeacherKey> key_;
};

}  // namespace journal
