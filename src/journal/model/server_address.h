// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school's journal server (PostgreSQL), as the teacher's settings name it. With a server,
// every computer sends its records there through a login that may only add records; the
// teacher's window reads and deletes them with the teacher's own login, asked in the window.
// The connection always uses TLS: with a CA file the server's certificate and name are
// checked too.

#include <QString>
#include <functional>

namespace journal {

// A login of the server. The teacher's is asked in the window and kept only in memory.
struct ServerLogin {
    QString user;
    QString password;
    bool empty() const { return user.isEmpty(); }
};

struct ServerAddress {
    QString host;  // empty: no server
    int port = 5432;
    QString database = QStringLiteral("volnetika");
    // The certificate of the authority that signed the server's: with it the connection
    // checks the server's certificate and name (sslmode=verify-full), without it it only
    // requires TLS (sslmode=require).
    QString caFile;
    // The login of the pupils' computers, which may only add records (school-wide).
    ServerLogin pupils;
    // Why the settings cannot be used as they are; records then wait locally.
    QString problem;

    bool set() const { return !host.isEmpty(); }
    // How the teacher's window names the server, and the source of the records read from it.
    QString name() const;
};

// The settings' keys: journal/server (the host), journal/server_port, journal/server_database,
// journal/server_ca, journal/server_user and journal/server_password.
inline const QString kServerKey = QStringLiteral("journal/server");
inline const QString kServerPortKey = QStringLiteral("journal/server_port");
inline const QString kServerDatabaseKey = QStringLiteral("journal/server_database");
inline const QString kServerCaKey = QStringLiteral("journal/server_ca");
inline const QString kServerUserKey = QStringLiteral("journal/server_user");
inline const QString kServerPasswordKey = QStringLiteral("journal/server_password");

// The server from the settings; `setting` gives a key's value, empty when nobody set it.
ServerAddress serverFromSettings(const std::function<QString(const QString&)>& setting);

}  // namespace journal
