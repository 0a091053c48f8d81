// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom computer in miniature, for the test of several computers at one folder:
//   volnetika_journal_writer <shared folder> <computer> <local folder> <records> <teacher's public key>
// records results one by one, each written locally and copied to its own file in the
// shared folder at once, as the background copy does after every result.
#include "journal/model/sqlite_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: volnetika_journal_writer <shared folder> <computer> <local folder> <records> "
                             "<teacher's public key>\n");
        return 2;
    }
    const QString computer = args[2];
    journal::JournalPlace place{QDir(args[3]).filePath(QStringLiteral("journal.sqlite")), args[1], computer};
    place.teacherPublicKey = journal::publicKeyFromText(args[5]);
    journal::SqliteJournal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
    const int records = args[4].toInt();
    for (int i = 1; i <= records; ++i) {
        journal::Result result{journal::Work::WaveOptics, QStringLiteral("%1 ученик %2").arg(computer).arg(i), i % 6,
                               std::nullopt, QStringLiteral("запись %1").arg(i)};
        if (journal.record(result) != journal::Recorded::Written) {
            std::fprintf(stderr, "local: %s\n", qPrintable(journal.localProblem()));
            return 1;
        }
        const journal::CopyOutcome copy = journal.copyNow();
        if (!copy.done) {
            std::fprintf(stderr, "shared: %s\n", qPrintable(copy.problem));
            return 1;
        }
    }
    return 0;
}
