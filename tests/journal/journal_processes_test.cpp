// SPDX-License-Identifier: GPL-3.0-or-later
// Two computers write their own files into one shared folder at the same time while the
// teacher's window reads the folder: every read succeeds, and at the end every record of
// both is there once.
#include "journal/model/journal_reader.h"
#include "journal/model/teacher_key.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Each writer process is asked for this many records, and the final count for each computer must
// equal it.
constexpr int kRecordsEach = 60;

}  // namespace

TEST(JournalProcesses, TwoWritersAndAReaderShareOneFolder)
{
    QTemporaryDir dir;
    const QString shared = QDir(dir.path()).filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // One key pair is made: the writers get only its public half, as hex text on their command
    // line, and the reader gets the whole key.
    const std::shared_ptr<journal::TeacherKey> key = journal::TeacherKey::generate();
    ASSERT_TRUE(key);
    const QString publicKey = QString::fromLatin1(key->publicKey().toHex());
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& computer : {QStringLiteral("pc-a"), QStringLiteral("pc-b")}) {
        auto writer = std::make_unique<QProcess>();
        // Arguments: the shared folder, the computer's name, a folder of its own named after it,
        // the record count and the public key.
        writer->start(QStringLiteral(VOLNETIKA_JOURNAL_WRITER),
                      {shared, computer, QDir(dir.path()).filePath(computer), QString::number(kRecordsEach), publicKey});
        ASSERT_TRUE(writer->waitForStarted()) << writer->errorString().toStdString();
        writers.push_back(std::move(writer));
    }

    int reads = 0;
    auto writing = [&] {
        for (const auto& w : writers)
            if (w->state() != QProcess::NotRunning)
                return true;
        return false;
    };
    // The reader runs while any writer is alive, and any problem reported during these overlapping
    // reads counts as a failure.
    while (writing()) {
        const journal::JournalContents contents =
            journal::readJournalFiles(journal::journalFilesIn(shared)->files, {}, {}, key.get());
        for (const journal::FileProblem& p : contents.problems)
            ADD_FAILURE() << "read " << reads << ": " << p.file.toStdString() << ": " << p.reason.toStdString();
        ++reads;
        // Each wait lasts at most 5 ms, which paces the loop and refreshes each process's state.
        for (const auto& w : writers)
            w->waitForFinished(5);
    }
    for (const auto& w : writers) {
        if (w->state() != QProcess::NotRunning) {
            // A writer still running after the loop gets up to 60 seconds to end.
            ASSERT_TRUE(w->waitForFinished(60000));
        }
        EXPECT_EQ(w->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    }
    // If only one read happened, the reads never overlapped the writing.
    EXPECT_GT(reads, 1) << "the writers ended before the reader read twice";

    const journal::JournalContents contents =
        journal::readJournalFiles(journal::journalFilesIn(shared)->files, {}, {}, key.get());
    EXPECT_TRUE(contents.problems.empty());
    EXPECT_EQ(contents.filesRead, 2);
    std::map<QString, int> perComputer;
    for (const journal::Record& r : contents.records)
        ++perComputer[r.computer];
    // A computer with no records reads as 0 from the map, so the check fails instead of throwing.
    EXPECT_EQ(perComputer[QStringLiteral("pc-a")], kRecordsEach);
    EXPECT_EQ(perComputer[QStringLiteral("pc-b")], kRecordsEach);
}
