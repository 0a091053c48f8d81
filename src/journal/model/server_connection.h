// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One connection to the journal server through Qt SQL's PostgreSQL driver (libqt6sql6-psql,
// loaded when the first connection is made). Always over TLS; every wait is bounded (a few
// seconds to connect, a limit on each statement), so that a server that is down or slow
// costs a background thread some seconds and nobody a frozen window. Used on one thread.

#include "journal/model/journal_file.h"
#include "journal/model/server_address.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;
class QSqlQuery;

namespace journal {

class ServerConnection {
public:
    ServerConnection(const ServerAddress& server, const ServerLogin& login);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    bool open();
    // Why the last step failed, for the teacher: our words and the server's in brackets.
    const QString& error() const { return error_; }

    // Adds the records through volnetika.add_record() in one transaction: all or none. The
    // server keeps the latest version of each record, as the files do.
    bool add(const std::vector<Record>& records);
    // Every record, oldest first, within the limits (texts cut, rows up to the limit); the
    // records' source is the server's name.
    std::optional<std::vector<Record>> readAll(const ReadLimits& limits);
    bool rowsCut() const { return rowsCut_; }
    int textsCut() const { return textsCut_; }
    // Deletes the records in one transaction, then checks that none of them is left.
    bool remove(const QStringList& uids);

private:
    struct Connection;
    bool runInTransaction(const std::function<bool()>& steps);
    bool failed(const QSqlQuery& query);
    bool fail(const QString& reason);

    QString name_;
    QString serverName_;
    std::unique_ptr<Connection> connection_;
    QString error_;
    bool rowsCut_ = false;
    int textsCut_ = 0;
};

// The options the driver passes to the PostgreSQL client library: TLS, the bounded waits.
QString serverConnectOptions(const ServerAddress& server);

}  // namespace journal
