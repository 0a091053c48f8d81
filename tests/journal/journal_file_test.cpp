// SPDX-License-Identifier: GPL-3.0-or-later
// One journal file: what goes in comes out, the schema is brought forward, and a file
// that is not a usable journal is reported and left exactly as it was.
#include "journal/model/journal_file.h"
#include "journal/model/journal_texts.h"
#include "journal_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using journal::JournalFile;
using journal::Work;
using namespace journal_test;

namespace {

// Each test gets a fresh QTemporaryDir, which deletes itself and every file in it when the fixture
// is destroyed; path() puts a UTF-8 name inside it.
class JournalFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(JournalFileTest, RecordsComeBackAsWrittenWithEveryCharacter)
{
    // The three records cover quotes, semicolons, Cyrillic, a name shaped like an SQL statement,
    // an empty details text, and a UTC time with 250 milliseconds, so text and time precision must
    // both survive the round trip.
    std::vector<journal::Record> written{
        record(QStringLiteral("Анна О'Нил; \"Ёлкина\""), Work::WaveOptics, 4, std::nullopt,
               QStringLiteral("1) 0,5 — верно")),
        // Bound as a value, a name that looks like SQL stays a name.
        record(QStringLiteral("x'); DROP TABLE records; --"), Work::Lab6, std::nullopt, true),
        record(QStringLiteral("Пётр"), Work::GasMixture, std::nullopt, false, QString(),
               QDateTime(QDate(2026, 12, 10), QTime(14, 5, 7, 250), Qt::UTC)),
    };
    {
        // The writer lives only inside this block, so it is gone before the reader below opens the
        // same path and sees only what reached the file.
        JournalFile file(path("a.sqlite"), JournalFile::Mode::WriteLocal);
        ASSERT_TRUE(file.open()) << file.error().toStdString();
        ASSERT_TRUE(file.insert(written, true));
        // Writing the same records again adds nothing.
        ASSERT_TRUE(file.insert({written[0]}, true));
    }
    JournalFile file(path("a.sqlite"), JournalFile::Mode::Read);
    ASSERT_TRUE(file.open()) << file.error().toStdString();
    // readAll() gives an optional-like result, so it is checked before it is dereferenced.
    const auto read = file.readAll();
    ASSERT_TRUE(read);
    // Three records, not four, because inserting written[0] a second time added nothing.
    ASSERT_EQ(read->size(), written.size());
    // Records are compared by index, so this relies on readAll() returning them in the order they
    // were inserted.
    for (std::size_t i = 0; i < written.size(); ++i) {
        const journal::Record& w = written[i];
        const journal::Record& r = (*read)[i];
        EXPECT_EQ(r.uid, w.uid);
        EXPECT_EQ(r.recordedAt, w.recordedAt);
        EXPECT_EQ(r.pupil, w.pupil);
        EXPECT_EQ(r.computer, w.computer);
        EXPECT_EQ(r.work, w.work);
        EXPECT_EQ(r.mark, w.mark);
        EXPECT_EQ(r.right, w.right);
        EXPECT_EQ(r.details, w.details);
        EXPECT_EQ(r.sources, QStringList{path("a.sqlite")});
    }
    // The outbox also holds three, so the repeated insert did not add a waiting entry either.
    EXPECT_EQ(file.waiting()->size(), written.size());
}

TEST_F(JournalFileTest, VersionOneIsReadAsItIsAndBroughtForwardForWriting)
{
    const QString file1 = path("old.sqlite");
    writeVersion1(file1, QStringLiteral("old-1"), QStringLiteral("Вера"));
    // The bytes are taken before any open, so reading can be shown to leave an old file untouched.
    const QByteArray before = bytes(file1);
    {
        JournalFile reader(file1, JournalFile::Mode::Read);
        ASSERT_TRUE(reader.open()) << reader.error().toStdString();
        // In Read mode the version is reported as found, not upgraded.
        EXPECT_EQ(reader.version(), 1);
        const auto records = reader.readAll();
        ASSERT_TRUE(records);
        ASSERT_EQ(records->size(), 1u);
        EXPECT_EQ(records->front().pupil, QStringLiteral("Вера"));
        EXPECT_EQ(records->front().right, true);
    }
    EXPECT_EQ(bytes(file1), before);

    // Opening the same file for writing upgrades it, so version() now reports the current schema.
    JournalFile writer(file1, JournalFile::Mode::WriteShared);
    ASSERT_TRUE(writer.open()) << writer.error().toStdString();
    EXPECT_EQ(writer.version(), journal::kSchemaVersion);
    // Version 2's outbox is there, and the old record is kept.
    ASSERT_TRUE(writer.insert({record(QStringLiteral("Гена"), Work::Lab4, std::nullopt)}, true));
    // Only the new record waits; the version-1 record is not put in the outbox by the upgrade.
    EXPECT_EQ(writer.waiting()->size(), 1u);
    // Two records: the kept version-1 record and the one just inserted.
    EXPECT_EQ(writer.readAll()->size(), 2u);
}

TEST_F(JournalFileTest, UnusableFilesAreReportedAndNeverChanged)
{
    using journal::text::kNotAJournal;
    using journal::text::kNewerVersion;
    using journal::text::kReadOnly;
    // Each case builds a bad file, says whether reading should still work, and gives the message
    // prefix expected for refusing to write.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        bool readable;    // the teacher can still read it
        QString reason;   // why it is not written (the start of the message)
    };
    const Case cases[] = {
        {"damaged.sqlite", [](const QString& p) { writeBytes(p, QByteArray(4096, '\x5a')); }, false, kNotAJournal},
        {"other-program.sqlite",
         [](const QString& p) { runSql(p, {QStringLiteral("CREATE TABLE notes (text TEXT)")}); }, false, kNotAJournal},
        {"newer.sqlite",
         [](const QString& p) {
             writeVersion1(p, QStringLiteral("n-1"), QStringLiteral("Ира"));
             // The file is otherwise a valid version-1 journal but claims version 99 through
             // SQLite's user_version, which is higher than this program writes.
             runSql(p, {QStringLiteral("PRAGMA user_version = 99")});
         },
         true, kNewerVersion},
        {"read-only.sqlite",
         [](const QString& p) {
             writeVersion1(p, QStringLiteral("r-1"), QStringLiteral("Оля"));
             // Write permission is removed for everyone, so reading still works but every write
             // mode must refuse.
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         true, kReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path(c.name);
        c.make(p);
        const QByteArray before = bytes(p);

        JournalFile reader(p, JournalFile::Mode::Read);
        // The && means readAll() is only tried when open() succeeded.
        const bool read = reader.open() && reader.readAll().has_value();
        EXPECT_EQ(read, c.readable) << reader.error().toStdString();
        // Readable cases have no read error to check, so the reason is checked only for files that
        // cannot be read.
        if (!c.readable) {
            EXPECT_TRUE(reader.error().startsWith(c.reason)) << reader.error().toStdString();
        }

        // Both write modes must refuse, and each must give the same reason.
        for (auto mode : {JournalFile::Mode::WriteLocal, JournalFile::Mode::WriteShared}) {
            JournalFile writer(p, mode);
            const bool written = writer.open() && writer.insert({record(QStringLiteral("Ян"), Work::Lab4, 1)}, true);
            EXPECT_FALSE(written);
            EXPECT_TRUE(writer.error().startsWith(c.reason)) << writer.error().toStdString();
        }
        // The bytes still match after one reader and two refused writers, so no failed attempt
        // touched the file.
        EXPECT_EQ(bytes(p), before);
    }
}

TEST_F(JournalFileTest, AnEmptyFileIsAnEmptyJournal)
{
    const QString p = path("empty.sqlite");
    // A zero-byte file, unlike the damaged one, counts as a journal with nothing in it.
    writeBytes(p, {});
    JournalFile reader(p, JournalFile::Mode::Read);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.readAll()->size(), 0u);
    // Reading does not initialise the empty file.
    EXPECT_EQ(bytes(p).size(), 0);

    JournalFile writer(p, JournalFile::Mode::WriteShared);
    ASSERT_TRUE(writer.open()) << writer.error().toStdString();
    // Opening for writing does initialise it, at the current schema version.
    EXPECT_EQ(writer.version(), journal::kSchemaVersion);
}
