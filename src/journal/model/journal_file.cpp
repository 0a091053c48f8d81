// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_file.h"

#include "journal/model/journal_texts.h"
#include "journal/model/sealed_record.h"
#include "journal/model/teacher_key.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <sqlite3.h>
#include <thread>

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
        {QStringLiteral("ALTER TABLE records ADD COLUMN sealed BLOB")},
    }};
    return steps;
}

// The columns a reader needs; `id` orders records of one moment.
constexpr const char* kReadColumns[] = {"uid", "recorded_at", "computer", "pupil", "work", "mark", "passed", "details", "id"};

// The columns as selected: texts cut in SQL to one character more than is kept (0: whole), so
// that a cut is seen; numbers only when they are integers, so that a text or a blob in a number's
// place costs nothing. A sealed part that is no blob, or one too long to be ours, comes as an
// empty blob, which opens with no key.
QString selectedColumns(int textLength, bool sealedColumn)
{
    const auto text = [textLength](const char* column) {
        return textLength > 0 ? QStringLiteral("substr(r.%1, 1, %2)").arg(QLatin1String(column)).arg(textLength + 1)
                              : QStringLiteral("r.") + QLatin1String(column);
    };
    const auto integer = [](const char* column) {
        return QStringLiteral("CASE WHEN typeof(r.%1) = 'integer' AND r.%1 BETWEEN -1000000 AND 1000000 THEN r.%1 END")
            .arg(QLatin1String(column));
    };
    // The time as milliseconds since 1970, parsed by SQLite (NULL when it is no time).
    const QString time = QStringLiteral("CAST(round((julianday(r.recorded_at) - 2440587.5) * 86400000.0) AS INTEGER)");
    const QString sealed = sealedColumn ? QStringLiteral("CASE WHEN r.sealed IS NULL THEN NULL"
                                                         " WHEN typeof(r.sealed) = 'blob' AND length(r.sealed) <= %1"
                                                         " THEN r.sealed ELSE x'' END")
                                              .arg(kMaxSealedBytes)
                                        : QStringLiteral("NULL");
    return QStringList{QStringLiteral("r.uid"),  time, text("computer"), text("pupil"),
                       text("work"), integer("mark"),     integer("passed"), text("details"), sealed}
        .join(QStringLiteral(", "));
}

// Ids are UUIDs (36 characters); a reader takes none longer than this.
constexpr int kMaxUidLength = 100;

// How many of SQLite's virtual machine steps pass between two looks at the clock.
constexpr int kProgressSteps = 1000;
constexpr auto kBusyPause = std::chrono::milliseconds(10);

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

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

QFile::Permissions qtPermissions(int mode)
{
    QFile::Permissions permissions;
    const std::pair<int, QFile::Permissions> bits[] = {
        {0400, QFile::ReadOwner | QFile::ReadUser}, {0200, QFile::WriteOwner | QFile::WriteUser},
        {0040, QFile::ReadGroup}, {0020, QFile::WriteGroup}, {0004, QFile::ReadOther}, {0002, QFile::WriteOther}};
    for (const auto& [bit, permission] : bits)
        if (mode & bit)
            permissions |= permission;
    return permissions;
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
        // A reader waits for locks in its own handler (JournalFile::onBusy), which also
        // gives up when the reading is cancelled.
        const int busyMs = mode == Mode::WriteLocal ? kLocalBusyMs : mode == Mode::WriteShared ? kSharedBusyMs : 0;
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

JournalFile::JournalFile(QString path, Mode mode, ReadLimits limits)
    : path_(std::move(path)), mode_(mode), limits_(limits)
{
}

JournalFile::~JournalFile() = default;

bool JournalFile::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(text::kNoDriver);
    if (mode_ == Mode::Read && !QFileInfo(path_).isFile())
        return fail(text::kCannotOpen);
    if (mode_ != Mode::Read && !hasWritePermission(path_))
        return fail(text::kReadOnly);
    if (mode_ != Mode::Read && !QFileInfo::exists(path_) && !createFile())
        return false;
    if (!openConnection() || !guardConnection() || !identify() || !checkSchema())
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

// SQLite would make a new file readable by everyone (0644 less the umask), and its journal
// files take the file's mode: the file is made first, empty (SQLite's empty database), with
// the mode asked for. Another program that made it meanwhile wins.
bool JournalFile::createFile()
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, qtPermissions(createMode_)))
        return QFileInfo::exists(path_) || fail(QStringLiteral("%1 (%2)").arg(text::kCannotOpen.toString(), file.errorString()));
    // The umask may have taken bits that the mode asks for (the teacher's group's read bit).
    file.setPermissions(qtPermissions(createMode_));
    return true;
}

bool JournalFile::openConnection()
{
    connection_ = std::make_unique<Connection>(path_, mode_);
    if (!connection_->db.open())
        return fail(connection_->db.lastError());
    return true;
}

// Whatever the file holds, its schema runs nothing that reaches outside the file, and a
// reader stops at its time limit or when cancelled, also while it waits for a lock.
bool JournalFile::guardConnection()
{
    sqlite3* handle = sqliteHandle(connection_->db);
    if (!handle)
        return fail(text::kNoDriver);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (!exec(QStringLiteral("PRAGMA trusted_schema = OFF")))
        return false;
    if (mode_ != Mode::Read)
        return true;
    deadline_ = std::chrono::steady_clock::now() + limits_.time;
    sqlite3_progress_handler(handle, kProgressSteps, &JournalFile::onProgress, this);
    sqlite3_busy_handler(handle, &JournalFile::onBusy, this);
    return exec(QStringLiteral("PRAGMA query_only = ON"));
}

int JournalFile::onProgress(void* self)
{
    auto* file = static_cast<JournalFile*>(self);
    if (file->limits_.cancelled && file->limits_.cancelled->load(std::memory_order_relaxed))
        return 1;
    if (std::chrono::steady_clock::now() < file->deadline_)
        return 0;
    file->timedOut_ = true;
    return 1;
}

int JournalFile::onBusy(void* self, int attempt)
{
    auto* file = static_cast<JournalFile*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        file->busySince_ = now;
    const bool cancelled = file->limits_.cancelled && file->limits_.cancelled->load(std::memory_order_relaxed);
    if (cancelled || now - file->busySince_ >= file->limits_.busy || now >= file->deadline_)
        return 0;
    std::this_thread::sleep_for(kBusyPause);
    return 1;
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
    // Our files get their tables and their version in one transaction: tables without a
    // version are not ours, and must not pass for an empty journal.
    if (version == 0 && objects > 0)
        return fail(text::kNotAJournal);
    version_ = version;
    return true;
}

// The records must be a plain table with the columns read, each stored as written. Views
// and triggers, which run queries of the file's author on every read or change, are refused
// outright: the program never makes them. Columns added by a later version are welcome.
bool JournalFile::checkSchema()
{
    if (version_ == 0)
        return true;
    QSqlQuery query(connection_->db);
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')),"
                                   " (SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'records' COLLATE NOCASE)")) ||
        !query.next())
        return fail(query.lastError());
    if (query.value(0).toInt() > 0)
        return fail(text::kUnsafeSchema);
    if (!query.value(1).toString().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
        return fail(text::kNotARecordsTable);
    query.finish();
    if (!query.exec(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo('records')")))
        return fail(query.lastError());
    QSet<QString> stored;
    while (query.next())
        if (query.value(1).toInt() == 0)
            stored << query.value(0).toString().toLower();
    for (const char* column : kReadColumns)
        if (!stored.contains(QLatin1String(column)))
            return fail(text::kNotARecordsTable);
    hasSealedColumn_ = stored.contains(QStringLiteral("sealed"));
    return true;
}

bool JournalFile::bringSchemaForward()
{
    if (version_ == kSchemaVersion) {
        hasSealedColumn_ = true;
        return true;
    }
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
        hasSealedColumn_ = true;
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
                                   " (uid, recorded_at, computer, pupil, work, mark, passed, details, sealed)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO UPDATE SET"
                                   " recorded_at = excluded.recorded_at, computer = excluded.computer,"
                                   " pupil = excluded.pupil, work = excluded.work, mark = excluded.mark,"
                                   " passed = excluded.passed, details = excluded.details, sealed = excluded.sealed"
                                   " WHERE excluded.recorded_at >= records.recorded_at"));
        QSqlQuery queue(connection_->db);
        queue.prepare(QStringLiteral("INSERT INTO outbox (uid) VALUES (?) ON CONFLICT (uid) DO NOTHING"));
        const bool sealing = !sealTo_.isEmpty();
        for (const Record& r : records) {
            // A sealed record keeps its name, mark, verdict and details only in its sealed part.
            QVariant sealed(QMetaType::fromType<QByteArray>());
            if (sealing) {
                sealed = sealRecord(r, sealTo_);
                if (sealed.toByteArray().isEmpty())
                    return fail(text::kNoTeacherKey);
            }
            const QVariant values[] = {
                r.uid,
                r.recordedAt.toUTC().toString(Qt::ISODateWithMs),
                notNull(r.computer),
                sealing ? QVariant(QLatin1String("")) : notNull(r.pupil),
                r.work,
                sealing ? nullable(std::nullopt) : nullable(r.mark),
                sealing ? nullable(std::nullopt) : nullable(r.right ? std::optional<int>(*r.right ? 1 : 0) : std::nullopt),
                sealing ? QVariant(QLatin1String("")) : notNull(r.details),
                sealed,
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
    // An id longer than any this program makes belongs to no record of it: such a row could
    // not even be deleted by its id when shown cut.
    return select(QStringLiteral("SELECT %1 FROM records r WHERE length(r.uid) BETWEEN 1 AND %3"
                                 " ORDER BY r.recorded_at, r.id LIMIT %2")
                      .arg(selectedColumns(limits_.textLength, hasSealedColumn_))
                      .arg(qint64(limits_.rows) + 1)
                      .arg(kMaxUidLength),
                  limits_.textLength);
}

std::optional<std::vector<Record>> JournalFile::waiting()
{
    // Before version 2 there is no outbox: nothing waits.
    if (version_ < 2)
        return std::vector<Record>{};
    // This computer's own records, whole: the rest of a long outbox goes with the next copy.
    return select(QStringLiteral("SELECT %1 FROM records r JOIN outbox o ON o.uid = r.uid ORDER BY r.recorded_at, r.id LIMIT %2")
                      .arg(selectedColumns(0, hasSealedColumn_))
                      .arg(limits_.rows),
                  0);
}

std::optional<std::vector<Record>> JournalFile::select(const QString& statement, int textLength)
{
    std::vector<Record> records;
    rowsCut_ = false;
    textsCut_ = 0;
    sealedUnread_ = 0;
    sealsBroken_ = 0;
    // An empty file has no table yet: a journal with nothing in it.
    if (version_ == 0)
        return records;
    QSqlQuery query(connection_->db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        fail(query.lastError());
        return std::nullopt;
    }
    // Names, works and computers repeat from record to record: equal texts share one copy,
    // and so do the records' lists of sources.
    QHash<QString, QString> shared;
    const auto share = [&shared](QString text) { return *shared.insert(text, text); };
    const QStringList sources{path_};
    while (query.next()) {
        if (records.size() >= static_cast<std::size_t>(limits_.rows)) {
            rowsCut_ = true;
            break;
        }
        Record r;
        bool cut = false;
        r.uid = takeText(query.value(0), textLength, cut);
        if (const QVariant ms = query.value(1); !ms.isNull())
            r.recordedAt = QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC);
        r.computer = share(takeText(query.value(2), textLength, cut));
        r.pupil = share(takeText(query.value(3), textLength, cut));
        r.work = share(takeText(query.value(4), textLength, cut));
        r.mark = optionalInt(query.value(5));
        if (const auto passed = optionalInt(query.value(6)))
            r.right = *passed != 0;
        r.details = takeText(query.value(7), textLength, cut);
        if (!query.value(8).isNull() && !takeSealed(r, query.value(8), textLength, cut))
            continue;
        r.sources = sources;
        if (cut) {
            r.doubts |= Doubt::TextCut;
            ++textsCut_;
        }
        records.push_back(std::move(r));
    }
    if (query.lastError().isValid()) {
        fail(query.lastError());
        return std::nullopt;
    }
    // The teacher's window keeps every file's records as read: not the room they grew in,
    // up to twice their size.
    records.shrink_to_fit();
    return records;
}

QString takeText(const QVariant& value, int textLength, bool& cut)
{
    QString text = value.toString();
    // SQLite counts characters, Qt UTF-16 units: only a text of more characters is cut.
    if (textLength > 0 && text.size() > textLength && text.toUcs4().size() > textLength) {
        text.truncate(textLength);
        text += QChar(0x2026);
        cut = true;
    }
    return text;
}

// A sealed record opened with the key; without a key it is left out (false). One that does not
// open keeps only its clear part and is marked, never shown as a pupil's result.
bool JournalFile::takeSealed(Record& r, const QVariant& sealed, int textLength, bool& cut)
{
    if (!key_) {
        ++sealedUnread_;
        return false;
    }
    r.pupil.clear();
    r.mark.reset();
    r.right.reset();
    r.details.clear();
    if (!openRecord(r, sealed.toByteArray(), *key_)) {
        r.doubts |= Doubt::SealBroken;
        ++sealsBroken_;
        return true;
    }
    r.pupil = takeText(r.pupil, textLength, cut);
    r.details = takeText(r.details, textLength, cut);
    return true;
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
    const bool removed = runInTransaction([&] {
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
    return removed && verifyRemoved(uids);
}

// A deletion counts only when the records are gone once it is done: whatever put them back
// (another program, a rule in a file not made by this program), the teacher is told.
bool JournalFile::verifyRemoved(const QStringList& uids)
{
    QSqlQuery query(connection_->db);
    query.prepare(QStringLiteral("SELECT count(*) FROM records WHERE uid = ?"));
    qint64 left = 0;
    for (const QString& uid : uids) {
        query.bindValue(0, uid);
        if (!query.exec() || !query.next())
            return fail(query.lastError());
        left += query.value(0).toLongLong();
    }
    return left == 0 || fail(text::kDeleteUndone.arg(left));
}

bool JournalFile::fail(const QSqlError& error)
{
    if (timedOut_)
        return fail(text::kTooSlow.arg(std::max<qint64>(1, std::chrono::ceil<std::chrono::seconds>(limits_.time).count())));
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

QString fileProblem(const JournalFile& file)
{
    return QFileInfo(file.path()).fileName() + QStringLiteral(": ") + file.error();
}

std::optional<std::vector<Record>> waitingRecordsOf(const QString& localFile, QString& problem)
{
    JournalFile reader(localFile, JournalFile::Mode::Read);
    std::optional<std::vector<Record>> waiting;
    if (reader.open())
        waiting = reader.waiting();
    if (!waiting)
        problem = fileProblem(reader);
    return waiting;
}

}  // namespace journal
