// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/server_connection.h"

#include "journal/model/server_texts.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace journal {

namespace {

const QString kDriver = QStringLiteral("QPSQL");
// Seconds to reach the server: a server that is down costs the background thread this long.
constexpr int kConnectSeconds = 5;
// The server ends any statement that runs longer, and any wait for a lock, milliseconds.
constexpr int kStatementMs = 15000;
constexpr int kLockMs = 5000;
// A connection whose other end stopped answering (a cable pulled) is given up after this long
// without an acknowledgement, milliseconds, and its idle state is probed every few seconds.
constexpr int kTcpUserTimeoutMs = 20000;

// A value of the client library's connection string, quoted as it asks.
QString quoted(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

QVariant nullableInt(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

QVariant nullableBool(const std::optional<bool>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<bool>());
}

// The server's words for an error, on one line (the driver appends the error's code in
// brackets, empty when the connection itself failed).
QString serverText(const QSqlError& error)
{
    QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    text = text.simplified();
    if (text.endsWith(QLatin1String("()")))
        text.chop(2);
    return text.trimmed();
}

QVariant notNull(const QString& text) { return text.isNull() ? QVariant(QLatin1String("")) : QVariant(text); }

// A text column as selected: cut on the server to one character more than is kept.
QString textColumn(const char* column, int textLength)
{
    if (textLength <= 0)
        return QLatin1String(column);
    return QStringLiteral("left(%1, %2)").arg(QLatin1String(column)).arg(textLength + 1);
}

}  // namespace

QString serverConnectOptions(const ServerAddress& server)
{
    QStringList options;
    // TLS always; with the school's CA the server's certificate and name are checked as well.
    // Channel binding ties the password exchange (SCRAM) to this TLS connection, so that a
    // machine in between learns nothing even when no CA is set.
    if (server.caFile.isEmpty())
        options << QStringLiteral("sslmode=require");
    else
        options << QStringLiteral("sslmode=verify-full") << QStringLiteral("sslrootcert=") + quoted(server.caFile);
    options << QStringLiteral("channel_binding=require") << QStringLiteral("connect_timeout=%1").arg(kConnectSeconds)
            << QStringLiteral("keepalives_idle=10") << QStringLiteral("keepalives_interval=5")
            << QStringLiteral("keepalives_count=3") << QStringLiteral("tcp_user_timeout=%1").arg(kTcpUserTimeoutMs)
            << QStringLiteral("application_name=volnetika")
            << QStringLiteral("options='-c statement_timeout=%1 -c lock_timeout=%2'").arg(kStatementMs).arg(kLockMs);
    return options.join(QLatin1Char(';'));
}

struct ServerConnection::Connection {
    Connection(const QString& name, const ServerAddress& server, const ServerLogin& login)
    {
        db = QSqlDatabase::addDatabase(kDriver, name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setDatabaseName(server.database);
        db.setUserName(login.user);
        db.setPassword(login.password);
        db.setConnectOptions(serverConnectOptions(server));
    }
    ~Connection()
    {
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db;
};

ServerConnection::ServerConnection(const ServerAddress& server, const ServerLogin& login)
{
    // Named after this object: unique among the connections alive, on every thread.
    name_ = QStringLiteral("volnetika-server-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    serverName_ = server.name();
    if (!server.problem.isEmpty()) {
        fail(server.problem);
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        fail(text::kNoServerDriver);
        return;
    }
    connection_ = std::make_unique<Connection>(name_, server, login);
}

ServerConnection::~ServerConnection() = default;

bool ServerConnection::open()
{
    if (!connection_)
        return false;
    if (connection_->db.open())
        return true;
    const QString detail = serverText(connection_->db.lastError());
    connection_.reset();
    return fail(text::kServerUnreachable.arg(detail));
}

bool ServerConnection::runInTransaction(const std::function<bool()>& steps)
{
    if (!connection_)
        return false;
    QSqlDatabase& db = connection_->db;
    if (!db.transaction())
        return fail(text::kServerUnreachable.arg(serverText(db.lastError())));
    if (steps() && db.commit())
        return true;
    const QString reason = error_.isEmpty() ? text::kServerRefused.arg(serverText(db.lastError())) : error_;
    // A connection the server cut has no transaction left to roll back.
    if (db.isOpen())
        db.rollback();
    return fail(reason);
}

bool ServerConnection::add(const std::vector<Record>& records)
{
    error_.clear();
    if (!connection_)
        return false;
    // Prepared before the transaction and freed after it: a statement freed inside a
    // transaction that failed only adds an error of its own.
    QSqlQuery add(connection_->db);
    if (!add.prepare(QStringLiteral("SELECT volnetika.add_record(?, ?, ?, ?, ?, ?, ?, ?)")))
        return failed(add);
    return runInTransaction([&] {
        for (const Record& r : records) {
            const QVariant values[] = {
                r.uid,
                r.recordedAt.toUTC().toString(Qt::ISODateWithMs),
                notNull(r.computer),
                notNull(r.pupil),
                r.work,
                nullableInt(r.mark),
                nullableBool(r.right),
                notNull(r.details),
            };
            for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
                add.bindValue(i, values[i]);
            if (!add.exec())
                return failed(add);
        }
        return true;
    });
}

std::optional<std::vector<Record>> ServerConnection::readAll(const ReadLimits& limits)
{
    rowsCut_ = false;
    textsCut_ = 0;
    error_.clear();
    if (!connection_)
        return std::nullopt;
    const int textLength = limits.textLength;
    QSqlQuery query(connection_->db);
    query.setForwardOnly(true);
    // The time as milliseconds since 1970, which is what the program records.
    const QString statement =
        QStringLiteral("SELECT uid, round(extract(epoch FROM recorded_at) * 1000)::bigint, %1, %2, %3, mark,"
                       " passed::integer, %4 FROM volnetika.records ORDER BY recorded_at, uid LIMIT %5")
            .arg(textColumn("computer", textLength), textColumn("pupil", textLength), textColumn("work", textLength),
                 textColumn("details", textLength))
            .arg(qint64(limits.rows) + 1);
    if (!query.exec(statement)) {
        failed(query);
        return std::nullopt;
    }
    std::vector<Record> records;
    const QStringList sources{serverName_};
    while (query.next()) {
        if (records.size() >= static_cast<std::size_t>(limits.rows)) {
            rowsCut_ = true;
            break;
        }
        Record r;
        bool cut = false;
        r.uid = query.value(0).toString();
        r.recordedAt = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        r.computer = takeText(query.value(2), textLength, cut);
        r.pupil = takeText(query.value(3), textLength, cut);
        r.work = takeText(query.value(4), textLength, cut);
        if (!query.value(5).isNull())
            r.mark = query.value(5).toInt();
        if (!query.value(6).isNull())
            r.right = query.value(6).toInt() != 0;
        r.details = takeText(query.value(7), textLength, cut);
        r.sources = sources;
        if (cut) {
            r.doubts |= Doubt::TextCut;
            ++textsCut_;
        }
        records.push_back(std::move(r));
    }
    if (query.lastError().isValid()) {
        failed(query);
        return std::nullopt;
    }
    return records;
}

bool ServerConnection::remove(const QStringList& uids)
{
    error_.clear();
    if (!connection_)
        return false;
    QSqlQuery remove(connection_->db);
    if (!remove.prepare(QStringLiteral("DELETE FROM volnetika.records WHERE uid = ?")))
        return failed(remove);
    const bool removed = runInTransaction([&] {
        for (const QString& uid : uids) {
            remove.bindValue(0, uid);
            if (!remove.exec())
                return failed(remove);
        }
        return true;
    });
    if (!removed)
        return false;
    // A deletion counts only when the records are gone once it is done.
    QSqlQuery count(connection_->db);
    if (!count.prepare(QStringLiteral("SELECT count(*) FROM volnetika.records WHERE uid = ?")))
        return failed(count);
    qint64 left = 0;
    for (const QString& uid : uids) {
        count.bindValue(0, uid);
        if (!count.exec() || !count.next())
            return failed(count);
        left += count.value(0).toLongLong();
    }
    return left == 0 || fail(text::kServerDeleteUndone.arg(left));
}

bool ServerConnection::failed(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    const bool lost = !connection_->db.isOpen() || error.type() == QSqlError::ConnectionError;
    return fail((lost ? text::kServerUnreachable : text::kServerRefused).arg(serverText(error)));
}

bool ServerConnection::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

}  // namespace journal
