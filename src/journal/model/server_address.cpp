// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/server_address.h"

#include "journal/model/server_texts.h"

namespace journal {

// The server's name fills kServerName with host, port and database in that order, so two addresses
// that differ only in port or database get different names.
QString ServerAddress::name() const { return text::kServerName.arg(host).arg(port).arg(database); }

ServerAddress serverFromSettings(const std::function<QString(const QString&)>& setting)
{
    ServerAddress server;
    server.host = setting(kServerKey).trimmed();
    // Without a host the other keys are not read at all, and the result means "no server" with no
    // problem.
    if (!server.set())
        return server;
    if (const QString port = setting(kServerPortKey).trimmed(); !port.isEmpty()) {
        bool ok = false;
        server.port = port.toInt(&ok);
        // A port such as "abc" fails toInt, and "70000" parses but is out of range; both keep the
        // text as typed for the problem and fall back to 5432.
        if (!ok || server.port < 1 || server.port > 65535) {
            server.problem = text::kBadServerPort.arg(port);
            server.port = 5432;
        }
    }
    if (const QString database = setting(kServerDatabaseKey).trimmed(); !database.isEmpty())
        server.database = database;
    server.caFile = setting(kServerCaKey).trimmed();
    // The driver takes its options as one text in which ';' separates them.
    if (server.caFile.contains(QLatin1Char(';')))
        server.problem = text::kBadCaFile.arg(server.caFile);
    server.pupils = {setting(kServerUserKey).trimmed(), setting(kServerPasswordKey)};
    // A missing pupils' login is reported only when no port or CA problem was found first.
    if (server.pupils.empty() && server.problem.isEmpty())
        server.problem = text::kNoPupilLogin;
    return server;
}

}  // namespace journal
