// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a pupil drops into the shared folder, the teacher's reader names it with the
// reason and shows the rest of the journal: files that would run a query for ever or fill
// the memory, entries that are not files, files held by another program; texts and rows
// beyond the limits are cut and said so; records that pose as another computer's or reuse
// another record's id are shown beside the real ones and marked; a deletion that does not
// hold is reported.
#include "journal/model/journal_file.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using journal::Doubt;
using journal::JournalFile;
using journal::Work;
using namespace journal_test;

namespace {

const QString kTime = QStringLiteral("'2026-12-09T09:30:00.000Z'");

// The rows a view yields without a table: every column of a record.
QString recordsView(const QString& rows)
{
    return QStringLiteral("CREATE VIEW records AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n %1)"
                          " SELECT x AS id, 'v' || x AS uid, %2 AS recorded_at, 'pc-9' AS computer, 'Хитрый' AS pupil,"
                          " 'lab6' AS work, 5 AS mark, NULL AS passed, '' AS details FROM n")
        .arg(rows, kTime);
}

// Rows straight into a records table, as many as asked, made by SQLite itself.
QString manyRows(int rows, const QString& computer)
{
    return QStringLiteral("INSERT INTO records (uid, recorded_at, computer, pupil, work, mark, details)"
                          " WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n LIMIT %1)"
                          " SELECT 'm' || x, %2, '%3', 'Ученик ' || (x % 30), 'wave-optics', x % 6, 'Вариант 1' FROM n")
        .arg(rows)
        .arg(kTime, computer);
}

class JournalHostileFilesTest : public ::testing::Test {
protected:
    JournalHostileFilesTest() { QDir().mkpath(shared()); }
    QString shared() const { return QDir(dir.path()).filePath(QStringLiteral("shared")); }
    QString inShared(const QString& name) const { return QDir(shared()).filePath(name); }
    journal::JournalPlace teacher() const
    {
        return {QDir(dir.path()).filePath(QStringLiteral("teacher/journal.sqlite")), shared(), QStringLiteral("teacher")};
    }
    // A computer's honest file in the folder, as its program writes it.
    void writeComputer(const QString& computer, const std::vector<journal::Record>& records)
    {
        JournalFile file(inShared(journal::fileNameForComputer(computer)), JournalFile::Mode::WriteShared);
        ASSERT_TRUE(file.open()) << file.error().toStdString();
        ASSERT_TRUE(file.insert(records, false)) << file.error().toStdString();
    }
    static journal::Record recordOf(const QString& computer, const QString& pupil, int mark)
    {
        journal::Record r = record(pupil, Work::WaveOptics, mark);
        r.computer = computer;
        return r;
    }
    static QString reasonFor(const journal::JournalContents& contents, const QString& file)
    {
        for (const journal::FileProblem& p : contents.problems)
            if (p.file == file)
                return p.reason;
        return {};
    }
    static QStringList remarksFor(const journal::JournalContents& contents, const QString& file)
    {
        QStringList remarks;
        for (const journal::FileProblem& p : contents.remarks)
            if (p.file == file)
                remarks << p.reason;
        return remarks;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(JournalHostileFilesTest, EveryHostileEntryIsNamedWithItsReasonAndTheRestShows)
{
    writeComputer(QStringLiteral("pc-1"), {recordOf(QStringLiteral("pc-1"), QStringLiteral("Аня"), 4)});
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("other.sqlite"));
    writeVersion1(outside, QStringLiteral("out-1"), QStringLiteral("Чужой"));

    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString reason;  // the start of the reason shown
    };
    const Case cases[] = {
        {"endless-view.sqlite", [](const QString& p) { runSql(p, QStringList{recordsView({})} + journalHeader(2)); },
         journal::text::kUnsafeSchema},
        {"million-rows.sqlite",
         [](const QString& p) { runSql(p, QStringList{recordsView(QStringLiteral("LIMIT 1000000"))} + journalHeader(2)); },
         journal::text::kUnsafeSchema},
        {"trigger.sqlite",
         [](const QString& p) {
             runSql(p, QStringList{kRecordsTable,
                                   QStringLiteral("CREATE TRIGGER spy AFTER INSERT ON records BEGIN SELECT 1; END")} +
                           journalHeader(2));
         },
         journal::text::kUnsafeSchema},
        {"computed.sqlite",
         [](const QString& p) {
             runSql(p, QStringList{QStringLiteral("CREATE TABLE records (id INTEGER PRIMARY KEY, uid TEXT, recorded_at TEXT,"
                                                  " computer TEXT, pupil TEXT, work TEXT, mark INTEGER, passed INTEGER,"
                                                  " details TEXT GENERATED ALWAYS AS (printf('%.*c', 100000000, 'x')))"),
                                   QStringLiteral("INSERT INTO records (uid, recorded_at, computer, pupil, work)"
                                                  " VALUES ('c1', %1, 'pc-8', 'Я', 'lab6')")
                                       .arg(kTime)} +
                           journalHeader(2));
         },
         journal::text::kNotARecordsTable},
        {"few-columns.sqlite",
         [](const QString& p) { runSql(p, QStringList{QStringLiteral("CREATE TABLE records (uid TEXT)")} + journalHeader(2)); },
         journal::text::kNotARecordsTable},
        // Ours by its mark, records in it, but no version: never an empty journal.
        {"version-0.sqlite",
         [](const QString& p) {
             runSql(p, {kRecordsTable, manyRows(3, QStringLiteral("pc-7")), QStringLiteral("PRAGMA application_id = 1448037454")});
         },
         journal::text::kNotAJournal},
        {"damaged.sqlite", [](const QString& p) { writeBytes(p, QByteArray(4096, '\x5a')); }, journal::text::kNotAJournal},
        // Entries named after a computer, which its program could then never write.
        {"pc-5.sqlite", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, journal::text::kIsAFolder},
#ifdef Q_OS_UNIX
        {"pc-6.sqlite", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         journal::text::kNotARegularFile},
        {"outside.sqlite", [&outside](const QString& p) { ASSERT_TRUE(QFile::link(outside, p)); }, journal::text::kLinkOutside},
#endif
    };
    for (const Case& c : cases)
        c.make(inShared(QString::fromLatin1(c.name)));
    // A computer's file that another program holds locked for as long as the reading lasts.
    const QString lockedPath = inShared(QStringLiteral("pc-2.sqlite"));
    writeComputer(QStringLiteral("pc-2"), {recordOf(QStringLiteral("pc-2"), QStringLiteral("Боря"), 5)});
    const HeldLock locked(lockedPath, "EXCLUSIVE");
    ASSERT_TRUE(locked.held());

    journal::ReadLimits limits;
    limits.busy = std::chrono::milliseconds(300);
    QElapsedTimer timer;
    timer.start();
    const journal::JournalContents contents = journal::readJournal(teacher(), limits);
    EXPECT_LT(timer.elapsed(), 5000);

    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_EQ(contents.records[0].pupil, QStringLiteral("Аня"));
    EXPECT_EQ(contents.filesRead, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString reason = reasonFor(contents, inShared(QString::fromLatin1(c.name)));
        EXPECT_TRUE(reason.startsWith(c.reason)) << reason.toStdString();
    }
    EXPECT_TRUE(reasonFor(contents, lockedPath).startsWith(journal::text::kBusy)) << reasonFor(contents, lockedPath).toStdString();
    EXPECT_EQ(contents.problems.size(), std::size(cases) + 1);
    EXPECT_TRUE(QFileInfo(inShared(QStringLiteral("pc-5.sqlite"))).isDir());
}

TEST_F(JournalHostileFilesTest, TextsRowsAndTimeHaveLimitsAndTheTeacherIsToldOfEach)
{
    // A text longer than the reader takes: shown cut, the record marked, the file remarked.
    const QString longText = inShared(QStringLiteral("pc-3.sqlite"));
    const journal::ReadLimits limits;
    journal::Record vera = recordOf(QStringLiteral("pc-3"), QStringLiteral("Вера"), 4);
    vera.details = QString(limits.textLength + 1000, QChar(0x044F));
    writeComputer(QStringLiteral("pc-3"), {vera});
    // More rows than a file may give, made by SQLite in one statement.
    const QString many = inShared(QStringLiteral("pc-4.sqlite"));
    runSql(many, QStringList{kRecordsTable, manyRows(limits.rows + 20, QStringLiteral("pc-4"))} + journalHeader(1));

    const journal::JournalContents contents = journal::readJournal(teacher(), limits);
    ASSERT_EQ(contents.records.size(), static_cast<std::size_t>(limits.rows) + 1);
    const auto cut = std::find_if(contents.records.begin(), contents.records.end(),
                                  [](const journal::Record& r) { return r.pupil == QStringLiteral("Вера"); });
    ASSERT_NE(cut, contents.records.end());
    EXPECT_EQ(cut->details.size(), limits.textLength + 1);
    EXPECT_TRUE(cut->details.endsWith(QChar(0x2026)));
    EXPECT_EQ(cut->doubts, journal::Doubts(Doubt::TextCut));
    EXPECT_EQ(remarksFor(contents, longText), QStringList{journal::text::kTextsCut.counted(limits.textLength).arg(1)});
    EXPECT_EQ(remarksFor(contents, many), QStringList{journal::text::kRowsCut.counted(limits.rows)});

    // A file that takes longer than its time is left, and named.
    journal::ReadLimits hurried;
    hurried.time = std::chrono::milliseconds(5);
    const journal::FileContents slow = journal::readJournalFile(many, true, hurried);
    EXPECT_FALSE(slow.read);
    ASSERT_EQ(slow.remarks.size(), 1);
    EXPECT_TRUE(slow.remarks[0].startsWith(journal::text::kTooSlow.toString().section(QLatin1Char('('), 0, 0)))
        << slow.remarks[0].toStdString();
}

TEST_F(JournalHostileFilesTest, ARecordIsTheSameOnlyWithTheSameIdAndContentAndImpostorsAreMarked)
{
    const journal::Record genuine = recordOf(QStringLiteral("pc-1"), QStringLiteral("Аня"), 3);
    writeComputer(QStringLiteral("pc-1"), {genuine});
    // The teacher's own record: in the local file and in the teacher's shared copy alike.
    const journal::Record own = recordOf(QStringLiteral("teacher"), QStringLiteral("Зоя"), 5);
    writeComputer(QStringLiteral("teacher"), {own});
    QDir().mkpath(QFileInfo(teacher().localFile).absolutePath());
    {
        JournalFile local(teacher().localFile, JournalFile::Mode::WriteLocal);
        ASSERT_TRUE(local.open());
        ASSERT_TRUE(local.insert({own}, false));
    }
    // A pupil's file reusing the classmate's id with a better mark, under the classmate's
    // computer, and a second record of its own computer.
    journal::Record forged = genuine;
    forged.mark = 5;
    const QString pupilsFile = inShared(QStringLiteral("pc-2.sqlite"));
    writeComputer(QStringLiteral("pc-2"), {forged, recordOf(QStringLiteral("pc-2"), QStringLiteral("Боря"), 4)});

    const journal::JournalContents contents = journal::readJournal(teacher());
    ASSERT_EQ(contents.records.size(), 4u);
    std::vector<journal::Record> withId;
    for (const journal::Record& r : contents.records) {
        if (r.uid == genuine.uid)
            withId.push_back(r);
        if (r.pupil == QStringLiteral("Зоя")) {
            EXPECT_EQ(r.sources.size(), 2);
            EXPECT_FALSE(r.doubts);
        }
        if (r.pupil == QStringLiteral("Боря")) {
            EXPECT_FALSE(r.doubts);
        }
    }
    // Neither mark is taken for the other: both shown, both marked.
    ASSERT_EQ(withId.size(), 2u);
    for (const journal::Record& r : withId) {
        EXPECT_TRUE(r.doubts.testFlag(Doubt::IdRepeats));
        EXPECT_EQ(r.sources.size(), 1);
        EXPECT_EQ(r.doubts.testFlag(Doubt::OtherComputer), r.mark == 5) << "mark " << r.mark.value_or(-1);
    }
    EXPECT_EQ(remarksFor(contents, pupilsFile),
              (QStringList{journal::text::kOtherComputers.arg(1), journal::text::kIdsRepeat.arg(1)}));

    // Deleting the forged copy takes it out of the pupil's file only.
    const auto forgedShown = std::find_if(withId.begin(), withId.end(), [](const journal::Record& r) { return r.mark == 5; });
    EXPECT_TRUE(journal::deleteRecords({*forgedShown}, teacher()).empty());
    const journal::JournalContents after = journal::readJournal(teacher());
    ASSERT_EQ(after.records.size(), 3u);
    for (const journal::Record& r : after.records)
        EXPECT_FALSE(r.doubts) << r.pupil.toStdString();
}

TEST_F(JournalHostileFilesTest, ADeletionThatARuleUndoesIsReportedAndNeverCountedDone)
{
    const QString path = inShared(QStringLiteral("pc-5.sqlite"));
    writeComputer(QStringLiteral("pc-5"), {recordOf(QStringLiteral("pc-5"), QStringLiteral("Галя"), 2),
                                           recordOf(QStringLiteral("pc-5"), QStringLiteral("Дима"), 3)});
    const journal::JournalContents read = journal::readJournal(teacher());
    ASSERT_EQ(read.records.size(), 2u);
    // After the teacher read the file, its owner adds a rule that puts deleted rows back.
    runSql(path, {QStringLiteral("CREATE TRIGGER keep AFTER DELETE ON records BEGIN INSERT INTO records"
                                 " (uid, recorded_at, computer, pupil, work, mark, passed, details) VALUES (old.uid,"
                                 " old.recorded_at, old.computer, old.pupil, old.work, old.mark, old.passed, old.details); END")});
    const std::vector<journal::FileProblem> problems = journal::deleteRecords(read.records, teacher());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, path);
    EXPECT_FALSE(problems[0].reason.isEmpty());
    runSql(path, {QStringLiteral("DROP TRIGGER keep")});
    JournalFile file(path, JournalFile::Mode::Read);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.readAll()->size(), 2u);
}
