// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal as the windows see it: a judged result is recorded at once, and the
// teacher's window reads, merges and deletes records. Its files are SQLite databases
// (SqliteJournal); the program reaches them only through this interface, so that Qt SQL is
// loaded when a journal is first needed, never at the start (platform/journal_library.h).

#include "journal/model/journal_place.h"
#include "journal/model/journal_reader.h"
#include "journal/model/record.h"
#include "journal/model/shared_copy.h"

#include <vector>

namespace journal {

class Journal {
public:
    virtual ~Journal() = default;

    virtual const JournalPlace& place() const = 0;

    // Records a judged result under this moment and this computer, with the id of its pass:
    // a result of a pass already recorded replaces that record. False when not even the
    // local file took it (a full disk, a folder that cannot be written).
    virtual bool record(const Result& result) = 0;
    // Why the last write of the local file failed (empty after a success).
    virtual const QString& localProblem() const = 0;

    // Copies waiting records to the shared folder now, on this thread: the teacher's window
    // does so before it reads the folder.
    virtual CopyOutcome copyNow() = 0;
    // What the teacher's window shows: this computer's own file and, when the journal is
    // shared, every journal file of the folder, read-only and merged.
    virtual JournalContents read() = 0;
    // Deletes the records from every file that holds them, each file in one transaction;
    // the files that refused, with the reason.
    virtual std::vector<FileProblem> deleteRecords(const std::vector<Record>& records) = 0;

    // The name that the laboratory works and the slide tests record under: asked once in a
    // run, when the first of their results is recorded, and kept until the program ends.
    const QString& labPupil() const { return labPupil_; }
    void setLabPupil(const QString& name) { labPupil_ = name; }

protected:
    Journal() = default;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

private:
    QString labPupil_;
};

}  // namespace journal
