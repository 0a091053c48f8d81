// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One journal file: an SQLite database opened through Qt SQL. The schema carries its
// version in PRAGMA user_version and is brought forward when the file is opened for
// writing; a file opened for reading is never changed. A file that is not a journal of
// this program (another database, a damaged file) is never written.

#include "journal/model/record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

namespace journal {

// Version 1: the records. Version 2: the outbox of records that wait for the shared
// folder, and an index on the time of recording. Version 3: the sealed part of records in the
// shared folder (sealed_record.h).
inline constexpr int kSchemaVersion = 3;

class TeacherKey;

// What a reader takes from one file, so that no file can hold the teacher's window for
// long or fill its memory, whatever it holds.
struct ReadLimits {
    // The whole file read in this time, or not at all.
    std::chrono::milliseconds time{10000};
    // How long a reader waits for another program's write lock before naming the file busy.
    std::chrono::milliseconds busy{1000};
    // Records read from one file; the rest are left and the file is named.
    int rows = 100000;
    // Characters of each text; a longer one is cut and its record marked.
    int textLength = 4000;
    // Set by another thread: the reading stops at once.
    const std::atomic_bool* cancelled = nullptr;
};

// A text as the teacher's reader keeps it: at most `textLength` characters (0: any), a longer
// one cut with "…" and `cut` set.
QString takeText(const QVariant& value, int textLength, bool& cut);

class JournalFile {
public:
    enum class Mode {
        Read,         // never changes the file
        WriteLocal,   // this computer's own journal: write-ahead log, on a local disk
        WriteShared,  // a file in the shared folder: a rollback journal, which network folders support
    };
    JournalFile(QString path, Mode mode, ReadLimits limits = {});
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Opens the file; for writing also creates the schema or brings it up to date. A file
    // that does not exist yet is made with `createMode` (permission bits) whatever the umask.
    bool open();
    void setCreateMode(int permissions) { createMode_ = permissions; }
    // Records inserted from now on are sealed to this public key (raw bytes).
    void sealTo(const QByteArray& publicKey) { sealTo_ = publicKey; }
    // Sealed records read from now on are opened with this key; without one they are left
    // out and counted.
    void openWith(const TeacherKey* key) { key_ = key; }
    // Why the last step failed, for the teacher: our words and SQLite's in brackets.
    const QString& error() const { return error_; }
    const QString& path() const { return path_; }
    // The schema version found when the file was opened (0: an empty file).
    int version() const { return version_; }

    // Adds the records in one transaction. A record already present (the same uid) is
    // replaced by a version recorded at the same time or later, a later check of its pass,
    // and kept against an older one. With `waitForShare` they also go into the outbox.
    bool insert(const std::vector<Record>& records, bool waitForShare);
    // Every record, oldest first, within the limits (texts cut, rows up to the limit).
    std::optional<std::vector<Record>> readAll();
    // Whether the last readAll() left records out (more than the limit of rows), and how many
    // records it took with a text cut.
    bool rowsCut() const { return rowsCut_; }
    int textsCut() const { return textsCut_; }
    // Sealed records the last readAll() left out for want of the key, and those that did not
    // open with it (changed since they were sealed): the latter are read with the doubt
    // SealBroken and nothing but their clear part.
    int sealedUnread() const { return sealedUnread_; }
    int sealsBroken() const { return sealsBroken_; }
    // The records in the outbox.
    std::optional<std::vector<Record>> waiting();
    // Takes records out of the outbox once the shared folder has them: each only while it is
    // still the version copied, so that a pass checked again meanwhile is copied again.
    bool markCopied(const std::vector<Record>& copied);
    // Deletes records (and their places in the outbox) in one transaction, then checks that
    // none of them is there any more.
    bool remove(const QStringList& uids);

private:
    struct Connection;
    bool createFile();
    bool openConnection();
    bool guardConnection();
    bool identify();
    bool checkSchema();
    bool bringSchemaForward();
    bool verifyRemoved(const QStringList& uids);
    bool runInTransaction(const std::function<bool()>& steps);
    bool exec(const QString& statement);
    std::optional<std::vector<Record>> select(const QString& statement, int textLength);
    bool takeSealed(Record& r, const QVariant& sealed, int textLength, bool& cut);
    static int onProgress(void* self);
    static int onBusy(void* self, int attempt);
    bool fail(const QSqlError& error);
    bool fail(const QString& reason);

    QString path_;
    Mode mode_;
    std::unique_ptr<Connection> connection_;
    ReadLimits limits_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::time_point busySince_;
    bool timedOut_ = false;
    QString error_;
    int version_ = 0;
    bool rowsCut_ = false;
    int textsCut_ = 0;
    int sealedUnread_ = 0;
    int sealsBroken_ = 0;
    bool hasSealedColumn_ = false;
    int createMode_ = 0600;
    QByteArray sealTo_;
    const TeacherKey* key_ = nullptr;
};

// A file's error as the copies report it: "journal.sqlite: why".
QString fileProblem(const JournalFile& file);
// The records of this computer's file that wait in its outbox, read without opening the file for
// writing; nothing, with the reason in `problem`, when it cannot be read.
std::optional<std::vector<Record>> waitingRecordsOf(const QString& localFile, QString& problem);

}  // namespace journal
