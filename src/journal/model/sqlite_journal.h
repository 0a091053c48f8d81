// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal in its files: a judged result is written at once to this computer's own
// file, in one transaction; when the journal is shared, a background thread copies it to
// this computer's file in the shared folder as soon as that can be written. Nothing here
// waits for the shared folder.

#include "journal/model/journal.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace journal {

class BackgroundCopy;
class JournalFile;

class SqliteJournal final : public Journal {
public:
    using Clock = std::function<QDateTime()>;
    SqliteJournal(JournalPlace place, Clock clock);
    ~SqliteJournal() override;

    const JournalPlace& place() const override { return place_; }
    // A record the local file did not take waits in memory and is written with the next one.
    bool record(const Result& result) override;
    const QString& localProblem() const override { return localProblem_; }
    CopyOutcome copyNow() override;
    JournalContents read() override;
    std::vector<FileProblem> deleteRecords(const std::vector<Record>& records) override;

    // Records that no file has taken yet.
    int unwritten() const { return static_cast<int>(unwritten_.size()); }
    // How the last copy to the shared folder went.
    CopyOutcome lastCopy() const;

private:
    bool writeUnwritten();

    JournalPlace place_;
    Clock clock_;
    std::unique_ptr<JournalFile> local_;
    std::vector<Record> unwritten_;
    QString localProblem_;
    std::unique_ptr<BackgroundCopy> copier_;
};

}  // namespace journal
