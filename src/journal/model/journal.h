// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal as the pupils' windows see it: a judged result is written at once to
// this computer's own file, in one transaction; when the journal is shared, a background
// thread copies it to this computer's file in the shared folder as soon as that can be
// written. Nothing here waits for the shared folder.

#include "journal/model/journal_place.h"
#include "journal/model/record.h"
#include "journal/model/shared_copy.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

namespace journal {

class BackgroundCopy;
class JournalFile;

class Journal {
public:
    using Clock = std::function<QDateTime()>;
    Journal(JournalPlace place, Clock clock);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const JournalPlace& place() const { return place_; }

    // Records a judged result under this moment, this computer and a new id. False when not
    // even the local file took it (a full disk, a folder that cannot be written): the record
    // then waits in memory and is written with the next one.
    bool record(const Result& result);
    // Why the last write of the local file failed (empty after a success).
    const QString& localProblem() const { return localProblem_; }
    // Records that no file has taken yet.
    int unwritten() const { return static_cast<int>(unwritten_.size()); }

    // Copies waiting records to the shared folder now, on this thread: the teacher's window
    // does so before it reads the folder.
    CopyOutcome copyNow();
    // How the last copy to the shared folder went.
    CopyOutcome lastCopy() const;

    // The name that the laboratory works and the slide tests record under: asked once in a
    // run, when the first of their results is recorded, and kept until the program ends.
    const QString& labPupil() const { return labPupil_; }
    void setLabPupil(const QString& name) { labPupil_ = name; }

private:
    bool writeUnwritten();

    JournalPlace place_;
    Clock clock_;
    std::unique_ptr<JournalFile> local_;
    std::vector<Record> unwritten_;
    QString localProblem_;
    QString labPupil_;
    std::unique_ptr<BackgroundCopy> copier_;
};

}  // namespace journal
