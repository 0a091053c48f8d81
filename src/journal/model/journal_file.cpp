// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_file.h"

#include "journal/model/journal_texts.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <array>

namespace journal {

namespace {

// PRAGMA application_id of every journal file ("VOLN"): a database of another program,
// even one named like a journal, is never read as one or written.
constexpr int kApplicationId = 0x564F4C4E;

// How long a statement waits for another connection's lock before giving up, milliseconds.
// The local file is written from the pupil's window: with its write-ahead log only another
// writer (the background copy, for a moment) can hold it up, and a longer wait would slow
// the pupil; a record that meets a lock waits in memory for the next one. Readers and the
// shared folder wait longer: a network folder is slow, and nobody waits for them but the
// teacher or the background copy.
constexpr int kLocalBusyMs = 250;
constexpr int kSharedBusyMs = 5000;

// The statements that bring a file from version k to k + 1, at index k.
const std::array<QStringList, kSchemaVersion>& schemaSteps()
{
    static const std::array<QStringList, kSchemaVersion> steps{{
        {QStringLiteral("CREATE TABLE records ("
                        " id INTEGER PRIMARY KEY,"
                        " uid TEXT NOT NULL UNIQUE,"
                        " recorded_at TEXT NOT NULL,"  // UTC, ISO 8601 with milliseconds
                        " computer TEXT NOT NULL,"
                        " pupil TEXT NOT NULL,"
                        " work TEXT NOT NULL,"
                        " mark INTEGER,"
                        " passed INTEGER,"
                        " details TEXT NOT NULL DEFAULT '')")},
        {QStringLiteral("CREATE TABLE outbox (uid TEXT PRIMARY KEY)"),
         QStringLiteral("CREATE INDEX records_time ON records (recorded_at)")},
    }};
    return steps;
}

const QString kColumns = QStringLiteral("r.uid, r.recorded_at, r.computer, r.pupil, r.work, r.mark, r.passed, r.details");

// SQLite's primary result codes that have words of their own.
enum SqliteCode { kPerm = 3, kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kCantOpen = 14,
                  kNotADatabase = 26 };

QString reasonFor(int code)
{
    switch (code) {
    case kCorrupt:
    case kNotADatabase: return text::kNotAJournal;
    case kBusy:
    case kLocked: return text::kBusy;
    case kPerm:
    case kReadOnly: return text::kReadOnly;
    case kFull: return text::kDiskFull;
    case kCantOpen: return text::kCannotOpen;
    default: return text::kOtherError;
    }
}

QVariant nullable(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// A text column that must hold a text: a null QString would be bound as SQL NULL.
QVariant notNull(const QString& text) { return text.isNull() ? QVariant(QLatin1String("")) : QVariant(text); }

std::optional<int> optionalInt(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

bool hasWritePermission(const QString& path)
{
    const QFileInfo info(path);
    // A file nobody may write (also not an administrator, who the system would let):
    // someone made it read-only on purpose.
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.exists() || (info.permissions() & kAnyWrite) != 0;
}

}  // namespace

struct JournalFile::Connection {
    Connection(const QString& path, Mode mode)
    {
        // Named after this object: unique among the connections alive, also when two copies of
        // this code share the process (the tests' own and the journal library's).
        name = QStringLiteral("volnetika-journal-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        const int busyMs = mode == Mode::WriteLocal ? kLocalBusyMs : kSharedBusyMs;
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs);
        if (mode == Mode::Read)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
    }
    ~Connection()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QString name;
    QSqlDatabase db;
};

JournalFile::JournalFile(QString path, Mode mode) : path_(std::move(path)), mode_(mode) {}

JournalFile::~JournalFile() = default;

bool JournalFile::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(text::kNoDriver);
    if (mode_ == Mode::Read && !QFileInfo(path_).isFile())
        return fail(text::kCannotOpen);
    if (mode_ != Mode::Read && !hasWritePermission(path_))
        return fail(text::kReadOnly);
    if (!openConnection() || !identify())
        return false;
    if (mode_ == Mode::Read)
        return true;
    if (version_ > kSchemaVersion)
        return fail(text::kNewerVersion);
    // A new local file gets a write-ahead log, which it keeps; changing the mode needs the
    // file to itself, so a file in use is never asked to. Shared files keep SQLite's
    // rollback journal, which network file systems support.
    if (mode_ == Mode::WriteLocal && version_ == 0 && !exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return false;
    return exec(QStringLiteral("PRAGMA synchronous = FULL")) && bringSchemaForward();
}

bool JournalFile::openConnection()
{
    connection_ = std::make_unique<Connection>(path_, mode_);
    if (!connection_->db.open())
        return fail(connection_->db.lastError());
    return true;
}

// Reads the file's header: ours, an empty file, or something else. One statement, so that
// the three values come from one moment: another program may be creating the schema.
bool JournalFile::identify()
{
    QSqlQuery query(connection_->db);
    if (!query.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id),"
                                   " (SELECT user_version FROM pragma_user_version),"
                                   " (SELECT count(*) FROM sqlite_master)")) ||
        !query.next())
        return fail(query.lastError());
    const int applicationId = query.value(0).toInt();
    const int version = query.value(1).toInt();
    const int objects = query.value(2).toInt();
    const bool empty = applicationId == 0 && version == 0 && objects == 0;
    if (applicationId != kApplicationId && !empty)
        return fail(text::kNotAJournal);
    version_ = version;
    return true;
}

bool JournalFile::bringSchemaForward()
{
    if (version_ == kSchemaVersion)
        return true;
    return runInTransaction([this] {
        // Another program may have brought the file forward since it was opened.
        QSqlQuery query(connection_->db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return fail(query.lastError());
        version_ = query.value(0).toInt();
        query.finish();
        for (int step = version_; step < kSchemaVersion; ++step)
            for (const QString& statement : schemaSteps()[static_cast<std::size_t>(step)])
                if (!exec(statement))
                    return false;
        if (!exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)) ||
            !exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
            return false;
        version_ = kSchemaVersion;
        return true;
    });
}

// BEGIN IMMEDIATE takes the write lock at once, so that two writers never deadlock
// upgrading their locks; a failed step rolls everything back.
bool JournalFile::runInTransaction(const std::function<bool()>& steps)
{
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (steps() && exec(QStringLiteral("COMMIT")))
        return true;
    const QString reason = error_;
    QSqlQuery(connection_->db).exec(QStringLiteral("ROLLBACK"));
    error_ = reason;
    return false;
}

bool JournalFile::exec(const QString& statement)
{
    QSqlQuery query(connection_->db);
    return query.exec(statement) || fail(query.lastError());
}

bool JournalFile::insert(const std::vector<Record>& records, bool waitForShare)
{
    return runInTransaction([&] {
        QSqlQuery add(connection_->db);
        // A record that is there already takes the new version when that is not older (ISO
        // times in UTC compare as texts); any other refusal is an error.
        add.prepare(QStringLiteral("INSERT INTO records"
                                   " (uid, recorded_at, computer, pupil, work, mark, passed, details)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO UPDATE SET"
                                   " recorded_at = excluded.recorded_at, computer = excluded.computer,"
                                   " pupil = excluded.pupil, work = excluded.work, mark = excluded.mark,"
                                   " passed = excluded.passed, details = excluded.details"
                                   " WHERE excluded.recorded_at >= records.recorded_at"));
        QSqlQuery queue(connection_->db);
        queue.prepare(QStringLiteral("INSERT INTO outbox (uid) VALUES (?) ON CONFLICT (uid) DO NOTHING"));
        for (const Record& r : records) {
            const QVariant values[] = {
                r.uid,
                r.recordedAt.toUTC().toString(Qt::ISODateWithMs),
                notNull(r.computer),
                notNull(r.pupil),
                r.work,
                nullable(r.mark),
                nullable(r.right ? std::optional<int>(*r.right ? 1 : 0) : std::nullopt),
                notNull(r.details),
            };
            for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
                add.bindValue(i, values[i]);
            if (!add.exec())
                return fail(add.lastError());
            if (waitForShare) {
                queue.bindValue(0, r.uid);
                if (!queue.exec())
                    return fail(queue.lastError());
            }
        }
        return true;
    });
}

std::optional<std::vector<Record>> JournalFile::readAll()
{
    return select(QStringLiteral("SELECT %1 FROM records r ORDER BY r.recorded_at, r.id").arg(kColumns));
}

std::optional<std::vector<Record>> JournalFile::waiting()
{
    // Before version 2 there is no outbox: nothing waits.
    if (version_ < 2)
        return std::vector<Record>{};
    return select(
        QStringLiteral("SELECT %1 FROM records r JOIN outbox o ON o.uid = r.uid ORDER BY r.recorded_at, r.id").arg(kColumns));
}

std::optional<std::vector<Record>> JournalFile::select(const QString& statement)
{
    std::vector<Record> records;
    // An empty file has no table yet: a journal with nothing in it.
    if (version_ == 0)
        return records;
    QSqlQuery query(connection_->db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        fail(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        Record r;
        r.uid = query.value(0).toString();
        r.recordedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        r.computer = query.value(2).toString();
        r.pupil = query.value(3).toString();
        r.work = query.value(4).toString();
        r.mark = optionalInt(query.value(5));
        if (const auto passed = optionalInt(query.value(6)))
            r.right = *passed != 0;
        r.details = query.value(7).toString();
        r.sources = QStringList{path_};
        records.push_back(std::move(r));
    }
    if (query.lastError().isValid()) {
        fail(query.lastError());
        return std::nullopt;
    }
    return records;
}

bool JournalFile::markCopied(const std::vector<Record>& copied)
{
    return runInTransaction([&] {
        QSqlQuery query(connection_->db);
        query.prepare(QStringLiteral("DELETE FROM outbox WHERE uid = ?"
                                     " AND (SELECT recorded_at FROM records WHERE records.uid = outbox.uid) = ?"));
        for (const Record& r : copied) {
            query.bindValue(0, r.uid);
            query.bindValue(1, r.recordedAt.toUTC().toString(Qt::ISODateWithMs));
            if (!query.exec())
                return fail(query.lastError());
        }
        return true;
    });
}

bool JournalFile::remove(const QStringList& uids)
{
    return runInTransaction([&] {
        QSqlQuery record(connection_->db);
        record.prepare(QStringLiteral("DELETE FROM records WHERE uid = ?"));
        QSqlQuery queued(connection_->db);
        queued.prepare(QStringLiteral("DELETE FROM outbox WHERE uid = ?"));
        for (const QString& uid : uids) {
            record.bindValue(0, uid);
            queued.bindValue(0, uid);
            if (!record.exec())
                return fail(record.lastError());
            if (!queued.exec())
                return fail(queued.lastError());
        }
        return true;
    });
}

bool JournalFile::fail(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    const QString reason = ok ? reasonFor(code & 0xFF) : text::kOtherError;
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return fail(detail.isEmpty() ? reason : reason + QStringLiteral(" (") + detail + QLatin1Char(')'));
}

bool JournalFile::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

}  // namespace journal
