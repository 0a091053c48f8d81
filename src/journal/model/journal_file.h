// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One journal file: an SQLite database opened through Qt SQL. The schema carries its
// version in PRAGMA user_version and is brought forward when the file is opened for
// writing; a file opened for reading is never changed. A file that is not a journal of
// this program (another database, a damaged file) is never written.

#include "journal/model/record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

namespace journal {

// Version 1: the records. Version 2: the outbox of records that wait for the shared
// folder, and an index on the time of recording.
inline constexpr int kSchemaVersion = 2;

class JournalFile {
public:
    enum class Mode {
        Read,         // never changes the file
        WriteLocal,   // this computer's own journal: write-ahead log, on a local disk
        WriteShared,  // a file in the shared folder: a rollback journal, which network folders support
    };
    JournalFile(QString path, Mode mode);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Opens the file; for writing also creates the schema or brings it up to date.
    bool open();
    // Why the last step failed, for the teacher: our words and SQLite's in brackets.
    const QString& error() const { return error_; }
    const QString& path() const { return path_; }
    // The schema version found when the file was opened (0: an empty file).
    int version() const { return version_; }

    // Adds the records in one transaction. A record already present (the same uid) is
    // replaced by a version recorded at the same time or later, a later check of its pass,
    // and kept against an older one. With `waitForShare` they also go into the outbox.
    bool insert(const std::vector<Record>& records, bool waitForShare);
    // Every record, oldest first.
    std::optional<std::vector<Record>> readAll();
    // The records in the outbox.
    std::optional<std::vector<Record>> waiting();
    // Takes records out of the outbox once the shared folder has them: each only while it is
    // still the version copied, so that a pass checked again meanwhile is copied again.
    bool markCopied(const std::vector<Record>& copied);
    // Deletes records (and their places in the outbox) in one transaction.
    bool remove(const QStringList& uids);

private:
    struct Connection;
    bool openConnection();
    bool identify();
    bool bringSchemaForward();
    bool runInTransaction(const std::function<bool()>& steps);
    bool exec(const QString& statement);
    std::optional<std::vector<Record>> select(const QString& statement);
    bool fail(const QSqlError& error);
    bool fail(const QString& reason);

    QString path_;
    Mode mode_;
    std::unique_ptr<Connection> connection_;
    QString error_;
    int version_ = 0;
};

}  // namespace journal
