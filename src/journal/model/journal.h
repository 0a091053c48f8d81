// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal as the windows see it: a judged result is recorded at once, and the
// teacher's window reads, merges and deletes records. Its files are SQLite databases
// (SqliteJournal); the program reaches them only through this interface, so that Qt SQL is
// loaded when a journal is first needed, never at the start (journal/journal_library.h).

#include "journal/model/journal_merge.h"
#include "journal/model/journal_place.h"
#include "journal/model/journal_reader.h"
#include "journal/model/record.h"
#include "journal/model/shared_copy.h"
#include "journal/model/teacher_credentials.h"

#include <memory>
#include <vector>

namespace journal {

// What became of a result handed to the journal.
enum class Recorded {
    Written,   // in this computer's journal
    Waiting,   // the journal was held by another program: kept in a second file, written later
    NotSaved,  // neither file could take it (a full disk, a folder that cannot be written):
               // kept in memory and written with the next result that can be
};

// The teacher's reading of every journal file, under way on a thread of its own.
class JournalReading {
public:
    // Stops the reading; never waits long for a file.
    virtual ~JournalReading() = default;
    // The files read since the last call, in the order read.
    virtual std::vector<FileContents> takeRead() = 0;
    // Every file has been read (the last ones may still wait in takeRead()).
    virtual bool finished() const = 0;

protected:
    JournalReading() = default;
    JournalReading(const JournalReading&) = delete;
    JournalReading& operator=(const JournalReading&) = delete;
};

class Journal {
public:
    virtual ~Journal() = default;

    virtual const JournalPlace& place() const = 0;

    // Records a judged result under this moment and this computer, with the id of its pass:
    // a result of a pass already recorded replaces that record.
    virtual Recorded record(const Result& result) = 0;
    // Why the last write of the local file failed (empty after a success).
    virtual const QString& localProblem() const = 0;

    // Copies waiting records to the shared folder now, on this thread: the teacher's window
    // does so before it reads the folder.
    virtual CopyOutcome copyNow() = 0;
    // What the teacher's window shows: this computer's own file and, when the journal is
    // shared, every journal file of the folder, read-only and merged.
    virtual JournalContents read() = 0;
    // The same, read on a thread of its own (after this computer's waiting records are copied
    // there), file by file: the window shows each file as soon as it is read.
    virtual std::unique_ptr<JournalReading> startReading() = 0;
    // Deletes the records from every file that holds them, each file in one transaction, and
    // checks that they are gone; the files that refused or kept them, with the reason.
    virtual std::vector<FileProblem> deleteRecords(const std::vector<Record>& records) = 0;
    // Checks the teacher's password against the settings and, when it is right, opens the
    // teacher's secret key: the readings started from then on open sealed records. A wrong
    // password closes a key opened earlier.
    virtual Unlock unlock(const TeacherCredentials& stored, const QString& password) = 0;

    // The name that the laboratory works and the slide tests record under: asked once in a
    // run, when the first of their results is recorded, and kept until the program ends.
    const QString& labPupil() const { return labPupil_; }
    void setLabPupil(const QString& name) { labPupil_ = name; }

    // Whether the pupil has been told in this run that results wait or were not saved: told
    // once, not after every result.
    bool pupilTold() const { return pupilTold_; }
    void setPupilTold() { pupilTold_ = true; }

    // The teacher's login on the journal server, asked in the teacher's window and kept only
    // in memory until the program ends (or the server refuses it); reading and deleting on the
    // server use it.
    const ServerLogin& teacherLogin() const { return teacherLogin_; }
    void setTeacherLogin(ServerLogin login) { teacherLogin_ = std::move(login); }

protected:
    Journal() = default;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

private:
    QString labPupil_;
    bool pupilTold_ = false;
    ServerLogin teacherLogin_;
};

}  // namespace journal
