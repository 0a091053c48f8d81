// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom computer in miniature, for the tests of many computers at one journal server:
//   volnetika_server_writer <computer> <local folder> <records> <pause ms>
// with the server in VOLNETIKA_TEST_SERVER: host, port, database, CA file, user and password,
// one a line.
// Records results one by one, each written locally and sent to the server at once, as the
// background sender does after every result; a send that fails leaves its records waiting
// for the next. At the end it keeps sending until nothing waits (a minute at most). Prints
// how many sends failed (and why the first did, on stderr); exits 0 when nothing waits any more.
#include "journal/model/sqlite_journal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QStringList server = qEnvironmentVariable("VOLNETIKA_TEST_SERVER").split(QLatin1Char('\n'));
    if (args.size() != 5 || server.size() != 6) {
        std::fprintf(stderr, "usage: volnetika_server_writer <computer> <local folder> <records> <pause ms>\n"
                             "with VOLNETIKA_TEST_SERVER: host, port, database, CA file, user, password; one a line\n");
        return 2;
    }
    const QString computer = args[1];
    journal::JournalPlace place{QDir(args[2]).filePath(QStringLiteral("journal.sqlite")), {}, computer};
    place.server = {server[0], server[1].toInt(), server[2], server[3], {server[4], server[5]}, {}};
    journal::SqliteJournal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
    const int records = args[3].toInt();
    const unsigned long pauseMs = args[4].toULong();
    int failedSends = 0;
    for (int i = 1; i <= records; ++i) {
        journal::Result result{journal::Work::WaveOptics, QStringLiteral("%1 ученик %2").arg(computer).arg(i), i % 6,
                               std::nullopt, QStringLiteral("запись %1").arg(i)};
        if (journal.record(result) != journal::Recorded::Written) {
            std::fprintf(stderr, "local: %s\n", qPrintable(journal.localProblem()));
            return 1;
        }
        const journal::CopyOutcome sent = journal.copyNow();
        if (!sent.done && ++failedSends == 1)
            std::fprintf(stderr, "first failed send (record %d): %s\n", i, qPrintable(sent.problem));
        QThread::msleep(pauseMs);
    }
    std::printf("failed sends: %d\n", failedSends);
    QDeadlineTimer deadline(60000);
    for (;;) {
        const journal::CopyOutcome sent = journal.copyNow();
        if (sent.done)
            return 0;
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "still waiting: %s\n", qPrintable(sent.problem));
            return 1;
        }
        QThread::msleep(200);
    }
}
