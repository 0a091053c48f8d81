// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers of the journal tests: records to write, raw SQLite files to plant in a
// folder, and the bytes of a file to prove that nothing touched it.

#include "journal/model/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace journal_test {

inline journal::Record record(const QString& pupil, journal::Work work, std::optional<int> mark,
                              std::optional<bool> right = std::nullopt, const QString& details = {},
                              const QDateTime& at = QDateTime(QDate(2026, 12, 9), QTime(9, 30), Qt::UTC))
{
    journal::Record r;
    r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.recordedAt = at;
    r.computer = QStringLiteral("класс-1");
    r.pupil = pupil;
    r.work = journal::workKey(work);
    r.mark = mark;
    r.right = right;
    r.details = details;
    return r;
}

inline QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Runs statements on a raw SQLite file, as another program (or an older one) would.
inline void runSql(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("journal-test-raw");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& s : statements)
            ASSERT_TRUE(query.exec(s)) << s.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// The records table as version 1 of the schema made it.
inline const QString kRecordsTable = QStringLiteral(
    "CREATE TABLE records (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,"
    " recorded_at TEXT NOT NULL, computer TEXT NOT NULL, pupil TEXT NOT NULL,"
    " work TEXT NOT NULL, mark INTEGER, passed INTEGER, details TEXT NOT NULL DEFAULT '')");
// The header that marks a file as one of ours, at a schema version.
inline QStringList journalHeader(int version)
{
    return {QStringLiteral("PRAGMA application_id = 1448037454"), QStringLiteral("PRAGMA user_version = %1").arg(version)};
}

// A journal file as version 1 of the schema wrote it: the records, no outbox.
inline void writeVersion1(const QString& path, const QString& uid, const QString& pupil)
{
    runSql(path, {kRecordsTable,
                  QStringLiteral("INSERT INTO records (uid, recorded_at, computer, pupil, work, mark, passed, details)"
                                 " VALUES ('%1', '2026-09-01T08:00:00.000Z', 'класс-2', '%2', 'lab6', NULL, 1, 'd = 0,01')")
                      .arg(uid, pupil),
                  QStringLiteral("PRAGMA application_id = 1448037454"), QStringLiteral("PRAGMA user_version = 1")});
}

// Another program holding a journal file: a write lock (IMMEDIATE: the local file's readers
// still read; EXCLUSIVE: nobody reads either) until the object ends.
class HeldLock {
public:
    HeldLock(const QString& path, const char* lock) : name_(QStringLiteral("journal-test-lock-%1").arg(++count()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        held_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN %1").arg(QLatin1String(lock))) &&
                QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
    ~HeldLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }

private:
    static int& count()
    {
        static int n = 0;
        return n;
    }
    QString name_;
    bool held_ = false;
};

}  // namespace journal_test
