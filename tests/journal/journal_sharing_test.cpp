// SPDX-License-Identifier: GPL-3.0-or-later
// The journal across a classroom: each computer writes its own file in the shared folder,
// records wait locally while the folder cannot take them, and the teacher reads every
// file, read-only, merged.
#include "journal/model/sqlite_journal.h"
#include "journal/model/journal_file.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal/model/teacher_key.h"
#include "journal_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <set>

using journal::Work;
using namespace journal_test;

namespace {

class JournalSharingTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Records go to the folder sealed to the teacher's key, which the readers here hold.
    journal::JournalPlace place(const QString& computer) const
    {
        return {path(computer + QStringLiteral("-local/journal.sqlite")), path(QStringLiteral("shared")), computer, {},
                key()->publicKey()};
    }
    static const journal::TeacherKey* key()
    {
        static const std::shared_ptr<journal::TeacherKey> teachers = journal::TeacherKey::generate();
        return teachers.get();
    }
    static journal::SqliteJournal::Clock clock()
    {
        return [] { return QDateTime(QDate(2026, 12, 9), QTime(10, 0), Qt::UTC); };
    }
    static journal::Result result(const QString& pupil)
    {
        return {Work::Lab6, pupil, std::nullopt, true, QStringLiteral("λ = 0,55")};
    }
    static std::size_t count(const QString& file)
    {
        journal::JournalFile f(file, journal::JournalFile::Mode::Read);
        f.openWith(key());
        return f.open() ? f.readAll().value_or(std::vector<journal::Record>{}).size() : 0;
    }
    static std::size_t waiting(const journal::JournalPlace& p)
    {
        journal::JournalFile f(p.localFile, journal::JournalFile::Mode::WriteLocal);
        return f.open() ? f.waiting()->size() : 0;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST(JournalFileNames, OneFilePerComputerWhateverItsName)
{
    EXPECT_EQ(journal::fileNameForComputer(QStringLiteral("pc-12")), QStringLiteral("pc-12.sqlite"));
    // Computer names ignore case, and so do Windows folders: one computer, one file.
    EXPECT_EQ(journal::fileNameForComputer(QStringLiteral("PC-12")), QStringLiteral("pc-12.sqlite"));
    const QStringList names{QStringLiteral("класс 3"), QStringLiteral("класс_3"), QStringLiteral("a/b"),
                            QStringLiteral("a\\b"),    QStringLiteral("a:b"),     QStringLiteral("..")};
    std::set<QString> files;
    for (const QString& name : names) {
        const QString file = journal::fileNameForComputer(name);
        files.insert(file);
        EXPECT_TRUE(file.endsWith(QStringLiteral(".sqlite")));
        EXPECT_FALSE(file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) || file.contains(QLatin1Char(':')) ||
                     file.startsWith(QLatin1Char('.')))
            << file.toStdString();
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(names.size()));
}

TEST_F(JournalSharingTest, RecordsWaitForAMissingFolderAndFollowWhenItIsBack)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-1"));
    journal::SqliteJournal journal(p, clock());
    ASSERT_EQ(journal.record(result(QStringLiteral("Аня"))), journal::Recorded::Written) << journal.localProblem().toStdString();
    const journal::CopyOutcome missing = journal.copyNow();
    EXPECT_FALSE(missing.done);
    EXPECT_TRUE(missing.problem.endsWith(journal::text::kFolderMissing)) << missing.problem.toStdString();
    // An unplugged network folder is never replaced by a local one.
    EXPECT_FALSE(QDir(p.sharedFolder).exists());
    EXPECT_EQ(count(p.localFile), 1u);
    EXPECT_EQ(waiting(p), 1u);

    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    ASSERT_EQ(journal.record(result(QStringLiteral("Боря"))), journal::Recorded::Written);
    const journal::CopyOutcome back = journal.copyNow();
    EXPECT_TRUE(back.done) << back.problem.toStdString();
    EXPECT_EQ(count(p.sharedFile()), 2u);
    EXPECT_EQ(waiting(p), 0u);
}

TEST_F(JournalSharingTest, TheBackgroundCopyDeliversWithoutBeingWaitedFor)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-2"));
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    journal::SqliteJournal journal(p, clock());
    ASSERT_EQ(journal.record(result(QStringLiteral("Вика"))), journal::Recorded::Written);
    QElapsedTimer waited;
    waited.start();
    while (count(p.sharedFile()) == 0 && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(count(p.sharedFile()), 1u);

    // A result recorded as the program ends is copied before it ends.
    {
        journal::SqliteJournal last(place(QStringLiteral("pc-2b")), clock());
        ASSERT_EQ(last.record(result(QStringLiteral("Вика"))), journal::Recorded::Written);
    }
    EXPECT_EQ(count(place(QStringLiteral("pc-2b")).sharedFile()), 1u);
}

// A read-only file of the computer's, which this account cannot write, is no reason to wait:
// the account starts a file of its own (teacher_sealing_test).
TEST_F(JournalSharingTest, ADamagedSharedFileIsLeftAloneAndRecordsWait)
{
    struct Case {
        const char* name;
        QString reason;
        void (*spoil)(const QString&);
    };
    const Case cases[] = {
        {"damaged", journal::text::kNotAJournal, [](const QString& f) { writeBytes(f, QByteArray(2048, '\x11')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const journal::JournalPlace p = place(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
        c.spoil(p.sharedFile());
        const QByteArray before = bytes(p.sharedFile());

        journal::SqliteJournal journal(p, clock());
        ASSERT_EQ(journal.record(result(QStringLiteral("Гриша"))), journal::Recorded::Written) << journal.localProblem().toStdString();
        const journal::CopyOutcome copy = journal.copyNow();
        EXPECT_FALSE(copy.done);
        EXPECT_TRUE(copy.problem.contains(c.reason)) << copy.problem.toStdString();
        EXPECT_EQ(bytes(p.sharedFile()), before);
        EXPECT_EQ(waiting(p), 1u);

        // The teacher moves the file away: the next copy writes a new one with the record.
        QFile::setPermissions(p.sharedFile(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::rename(p.sharedFile(), p.sharedFile() + QStringLiteral(".old")));
        EXPECT_TRUE(journal.copyNow().done);
        EXPECT_EQ(count(p.sharedFile()), 1u);
    }
}

TEST_F(JournalSharingTest, ALocalFileThatCannotBeWrittenLosesNothing)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-3"));
    // A file where the data folder should be: nothing can be created under it.
    const QString blocker = QFileInfo(p.localFile).absolutePath();
    writeBytes(blocker, "not a folder");
    journal::SqliteJournal journal(p, clock());
    EXPECT_EQ(journal.record(result(QStringLiteral("Даша"))), journal::Recorded::NotSaved);
    EXPECT_FALSE(journal.localProblem().isEmpty());
    EXPECT_EQ(journal.unwritten(), 1);

    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_EQ(journal.record(result(QStringLiteral("Егор"))), journal::Recorded::Written);
    EXPECT_EQ(journal.unwritten(), 0);
    EXPECT_EQ(count(p.localFile), 2u);
}

TEST_F(JournalSharingTest, ResultsMetByAHeldJournalWaitInASecondFileThroughTheEndOfTheProgram)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-6"));
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    {
        journal::SqliteJournal first(p, clock());
        ASSERT_EQ(first.record(result(QStringLiteral("Аня"))), journal::Recorded::Written);
    }
    const QStringList later{QStringLiteral("Боря"), QStringLiteral("Вика"), QStringLiteral("Гена"), QStringLiteral("Даша"),
                            QStringLiteral("Егор")};
    {
        // Another program writes the journal for the whole run, which ends normally.
        const HeldLock held(p.localFile, "IMMEDIATE");
        ASSERT_TRUE(held.held());
        journal::SqliteJournal journal(p, clock());
        for (const QString& pupil : later)
            EXPECT_EQ(journal.record(result(pupil)), journal::Recorded::Waiting) << pupil.toStdString();
        EXPECT_EQ(journal.unwritten(), 0);  // nothing waits only in memory
    }
    EXPECT_EQ(count(p.localFile), 1u);

    // The next start writes them into the journal, and from there they reach the folder.
    journal::SqliteJournal next(p, clock());
    QStringList pupils;
    for (const journal::Record& r : journal::readJournalFiles({p.localFile}, p.localFile).records)
        pupils << r.pupil;
    pupils.sort();
    EXPECT_EQ(pupils, QStringList{QStringLiteral("Аня")} + later);
    EXPECT_TRUE(next.copyNow().done);
    EXPECT_EQ(count(p.sharedFile()), 6u);
}

TEST_F(JournalSharingTest, TheTeacherSeesEveryFileOnceAndEveryProblem)
{
    const journal::JournalPlace teacher = place(QStringLiteral("teacher"));
    ASSERT_TRUE(QDir().mkpath(teacher.sharedFolder));
    for (const QString& computer : {QStringLiteral("pc-1"), QStringLiteral("pc-2")}) {
        journal::SqliteJournal journal(place(computer), clock());
        ASSERT_EQ(journal.record(result(computer + QStringLiteral(" Женя"))), journal::Recorded::Written);
        ASSERT_TRUE(journal.copyNow().done);
    }
    // The teacher's own record is both in the local file and in the folder.
    journal::SqliteJournal own(teacher, clock());
    ASSERT_EQ(own.record(result(QStringLiteral("Зоя"))), journal::Recorded::Written);
    ASSERT_TRUE(own.copyNow().done);
    const QString damaged = QDir(teacher.sharedFolder).filePath(QStringLiteral("pc-9.sqlite"));
    writeBytes(damaged, QByteArray(1024, '\x42'));
    const QByteArray damagedBefore = bytes(damaged);

    const journal::JournalContents contents = journal::readJournal(teacher, {}, key());
    EXPECT_EQ(contents.records.size(), 3u);
    EXPECT_EQ(contents.filesRead, 4);  // the local file and three in the folder
    ASSERT_EQ(contents.problems.size(), 1u);
    EXPECT_EQ(contents.problems[0].file, damaged);
    EXPECT_TRUE(contents.problems[0].reason.startsWith(journal::text::kNotAJournal));
    EXPECT_EQ(bytes(damaged), damagedBefore);
    const auto zoya = std::find_if(contents.records.begin(), contents.records.end(),
                                   [](const journal::Record& r) { return r.pupil == QStringLiteral("Зоя"); });
    ASSERT_NE(zoya, contents.records.end());
    EXPECT_EQ(zoya->sources.size(), 2);

    // Deleting takes a record out of every file that holds it.
    EXPECT_TRUE(journal::deleteRecords({*zoya}, teacher).empty());
    const journal::JournalContents after = journal::readJournal(teacher, {}, key());
    EXPECT_EQ(after.records.size(), 2u);
    EXPECT_EQ(count(teacher.localFile), 0u);
    EXPECT_EQ(bytes(damaged), damagedBefore);

    journal::JournalPlace unplugged = teacher;
    unplugged.sharedFolder = path(QStringLiteral("no-such-folder"));
    const journal::JournalContents alone = journal::readJournal(unplugged);
    EXPECT_EQ(alone.records.size(), 0u);
    ASSERT_EQ(alone.problems.size(), 1u);
    EXPECT_EQ(alone.problems[0].reason, journal::text::kFolderUnreadable);
}

// One record per pass: a later check of a pass replaces its record, in this computer's file
// and in its copy in the shared folder, so that the teacher's merged view has one row.
TEST_F(JournalSharingTest, ALaterCheckOfAPassReplacesItsRecordHereAndInTheFolder)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-5"));
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    const QDateTime start(QDate(2026, 12, 9), QTime(10, 0), Qt::UTC);
    journal::SqliteJournal journal(p, [start, minutes = std::make_shared<int>(0)] {
        return start.addSecs(60 * (*minutes)++);
    });
    auto check = [&](int mark, const QString& pass) {
        const journal::Result r{Work::WaveOptics, QStringLiteral("Аня"), mark, std::nullopt,
                                QStringLiteral("оценка %1").arg(mark), pass};
        ASSERT_EQ(journal.record(r), journal::Recorded::Written) << journal.localProblem().toStdString();
    };
    check(4, QStringLiteral("pass-1"));
    ASSERT_TRUE(journal.copyNow().done);
    check(5, QStringLiteral("pass-1"));  // checked again after the first copy
    check(5, QStringLiteral("pass-1"));
    ASSERT_TRUE(journal.copyNow().done);
    check(3, QStringLiteral("pass-2"));
    check(2, QString());  // results of no pass are records of their own
    check(2, QString());
    ASSERT_TRUE(journal.copyNow().done);

    EXPECT_EQ(count(p.localFile), 4u);
    EXPECT_EQ(count(p.sharedFile()), 4u);
    const journal::JournalContents contents = journal::readJournal(p, {}, key());
    ASSERT_EQ(contents.records.size(), 4u);
    const journal::Record& first = contents.records.front();
    EXPECT_EQ(first.uid, QStringLiteral("pass-1"));
    EXPECT_EQ(first.mark, 5);
    EXPECT_EQ(first.details, QStringLiteral("оценка 5"));
    EXPECT_EQ(first.recordedAt, start.addSecs(120));  // the time of the last check
    EXPECT_EQ(first.sources.size(), 2);
    // The shared copy holds the last check too, not the one copied first.
    journal::JournalFile shared(p.sharedFile(), journal::JournalFile::Mode::Read);
    shared.openWith(key());
    ASSERT_TRUE(shared.open());
    const auto inFolder = shared.readAll();
    ASSERT_TRUE(inFolder.has_value());
    EXPECT_EQ(inFolder->front().mark, 5);
    EXPECT_EQ(contents.records[1].mark, 3);
}

// A pass checked again while its earlier version was being copied stays in the outbox, and
// an older version arriving late never replaces a newer one.
TEST_F(JournalSharingTest, ACheckDuringACopyIsCopiedAgainAndOldVersionsNeverWin)
{
    const QString file = path(QStringLiteral("local.sqlite"));
    journal::JournalFile local(file, journal::JournalFile::Mode::WriteLocal);
    ASSERT_TRUE(local.open()) << local.error().toStdString();
    journal::Record first = record(QStringLiteral("Боря"), Work::Lab6, std::nullopt, false);
    first.uid = QStringLiteral("pass-1");
    journal::Record second = first;
    second.right = true;
    second.recordedAt = first.recordedAt.addSecs(30);

    ASSERT_TRUE(local.insert({first}, true));
    const auto copying = local.waiting();  // what a copy reads
    ASSERT_TRUE(copying.has_value());
    ASSERT_TRUE(local.insert({second}, true));  // the pupil checks again meanwhile
    ASSERT_TRUE(local.markCopied(*copying));
    const auto stillWaiting = local.waiting();
    ASSERT_TRUE(stillWaiting.has_value());
    ASSERT_EQ(stillWaiting->size(), 1u);
    EXPECT_EQ(stillWaiting->front().right, true);
    ASSERT_TRUE(local.markCopied(*stillWaiting));
    EXPECT_TRUE(local.waiting()->empty());

    ASSERT_TRUE(local.insert({first}, false));  // a late copy of the older version
    const auto all = local.readAll();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ(all->front().right, true);
    EXPECT_EQ(all->front().recordedAt, second.recordedAt);
}
