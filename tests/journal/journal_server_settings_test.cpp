// SPDX-License-Identifier: GPL-3.0-or-later
// The journal server as the machine-wide settings file names it, and the connection options
// made from it: TLS whatever the settings say, the server's certificate checked with a CA.
#include "journal/model/journal_settings.h"
#include "journal/model/server_connection.h"
#include "journal/model/server_texts.h"
#include "platform/teacher_setting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The server read from a machine-wide INI file of these lines, as an administrator writes it.
journal::ServerAddress serverFromIni(const QByteArray& lines)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Volnetika.conf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[journal]\n" + lines);
    file.close();
    TeacherSetting setting({path, QDir(dir.path()).filePath(QStringLiteral("none.conf"))});
    return journal::serverFromSettings([&setting](const QString& key) { return setting.value(key); });
}

}  // namespace

TEST(JournalServerSettings, ReadFromTheMachineWideFile)
{
    struct Case {
        const char* what;
        QByteArray lines;
        QString host;
        int port;
        QString database;
        QString password;
        QString problem;
    };
    const Case cases[] = {
        {"no server", "folder=/srv/class\n", {}, 5432, QStringLiteral("volnetika"), {}, {}},
        {"every key",
         "server=journal.school.local\nserver_port=6432\nserver_database=school7\nserver_ca=/etc/volnetika/ca.pem\n"
         "server_user=class_pc\nserver_password=secret\n",
         QStringLiteral("journal.school.local"), 6432, QStringLiteral("school7"), QStringLiteral("secret"), {}},
        // QSettings reads a bare comma as a list; the administrator's page says to quote such a password.
        {"a quoted password with a comma, a semicolon and spaces",
         "server=db\nserver_user=class_pc\nserver_password=\"a,b; c d\"\n", QStringLiteral("db"), 5432,
         QStringLiteral("volnetika"), QStringLiteral("a,b; c d"), {}},
        {"no pupils' login", "server=db\n", QStringLiteral("db"), 5432, QStringLiteral("volnetika"), {},
         journal::text::kNoPupilLogin},
        {"a port that is no number", "server=db\nserver_port=postgres\nserver_user=u\n", QStringLiteral("db"), 5432,
         QStringLiteral("volnetika"), {}, journal::text::kBadServerPort.arg(QStringLiteral("postgres"))},
        {"a port out of range", "server=db\nserver_port=70000\nserver_user=u\n", QStringLiteral("db"), 5432,
         QStringLiteral("volnetika"), {}, journal::text::kBadServerPort.arg(QStringLiteral("70000"))},
    };
    for (const Case& c : cases) {
        const journal::ServerAddress s = serverFromIni(c.lines);
        EXPECT_EQ(s.host, c.host) << c.what;
        EXPECT_EQ(s.port, c.port) << c.what;
        EXPECT_EQ(s.database, c.database) << c.what;
        EXPECT_EQ(s.pupils.password, c.password) << c.what;
        EXPECT_EQ(s.problem, c.problem) << c.what;
    }
}

// TLS is required with or without a CA; with one, the certificate and the name are checked.
// A CA path of any characters stays one value of the driver's options.
TEST(JournalServerSettings, ConnectionAlwaysRequiresTls)
{
    journal::ServerAddress s;
    s.host = QStringLiteral("db");
    const QStringList plain = journal::serverConnectOptions(s).split(QLatin1Char(';'));
    EXPECT_TRUE(plain.contains(QStringLiteral("sslmode=require")));
    EXPECT_TRUE(plain.contains(QStringLiteral("channel_binding=require")));

    s.caFile = QStringLiteral("C:\\Program Files\\school's CA.pem");
    const QStringList checked = journal::serverConnectOptions(s).split(QLatin1Char(';'));
    EXPECT_TRUE(checked.contains(QStringLiteral("sslmode=verify-full")));
    EXPECT_TRUE(checked.contains(QStringLiteral("sslrootcert='C:\\\\Program Files\\\\school\\'s CA.pem'")));

    // A ';' would end the value early: such a path is refused, and nothing is connected.
    const journal::ServerAddress bad = serverFromIni("server=db\nserver_user=u\nserver_ca=\"/etc/ca.pem;sslmode=disable\"\n");
    ASSERT_FALSE(bad.problem.isEmpty());
    journal::ServerConnection connection(bad, bad.pupils);
    EXPECT_FALSE(connection.open());
    EXPECT_EQ(connection.error(), bad.problem);
}
