// SPDX-License-Identifier: GPL-3.0-or-later
// Marks only the teacher reads: the teacher's password and key pair, records sealed to the
// teacher's public key in the shared folder, what a curious pupil finds in a file there, what
// a changed record looks like to the teacher, and the file a second account starts.
#include "journal/model/journal_file.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal/model/sealed_record.h"
#include "journal/model/sqlite_journal.h"
#include "journal/model/teacher_key.h"
#include "journal_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using journal::Unlock;
using journal::Work;
using namespace journal_test;

namespace {

const QByteArray kPassword = QByteArrayLiteral("Учитель-2026!");

std::shared_ptr<journal::TeacherKey> newKey()
{
    std::shared_ptr<journal::TeacherKey> key = journal::TeacherKey::generate();
    if (!key)
        throw std::runtime_error("libsodium made no key pair");
    return key;
}

class SealedSharingTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    journal::JournalPlace place(const QString& computer, const QString& account = QStringLiteral("pupil")) const
    {
        return {path(computer + QStringLiteral("-") + account + QStringLiteral("/journal.sqlite")), path(QStringLiteral("shared")),
                computer, {}, key->publicKey(), account};
    }
    static journal::SqliteJournal::Clock clock()
    {
        return [] { return QDateTime(QDate(2026, 12, 9), QTime(10, 0), Qt::UTC); };
    }
    // A pupil's result recorded on that computer and copied to the folder.
    static void recordAndCopy(const journal::JournalPlace& p, const QString& pupil, int mark)
    {
        journal::SqliteJournal journal(p, clock());
        ASSERT_EQ(journal.record({Work::WaveOptics, pupil, mark, std::nullopt, QStringLiteral("ответ: 0,562 мкм")}),
                  journal::Recorded::Written);
        const journal::CopyOutcome copy = journal.copyNow();
        ASSERT_TRUE(copy.done) << copy.problem.toStdString();
    }
    QTemporaryDir dir;
    std::shared_ptr<journal::TeacherKey> key = newKey();
};

}  // namespace

TEST(TeacherKey, ThePasswordOpensTheSecretKeyAndNothingElseDoes)
{
    const std::shared_ptr<journal::TeacherKey> key = newKey();
    QElapsedTimer timer;
    timer.start();
    const std::optional<journal::TeacherCredentials> stored = key->protect(kPassword);
    const qint64 protectMs = timer.elapsed();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->passwordSet());
    // Nothing of the password or the secret key in the clear.
    for (const QString& value : {stored->passwordHash, stored->publicKey, stored->secretKey})
        EXPECT_FALSE(value.toUtf8().contains(kPassword));
    EXPECT_TRUE(stored->passwordHash.startsWith(QStringLiteral("$argon2id$")));

    Unlock outcome = Unlock::Unavailable;
    timer.restart();
    const std::shared_ptr<journal::TeacherKey> opened = journal::TeacherKey::unlock(*stored, kPassword, outcome);
    const qint64 unlockMs = timer.elapsed();
    ASSERT_EQ(outcome, Unlock::Opened);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->publicKey(), key->publicKey());
    const QByteArray sealed = journal::sealTo(key->publicKey(), QByteArrayLiteral("оценка 5"));
    EXPECT_EQ(opened->open(sealed), QByteArrayLiteral("оценка 5"));
    // The cost of a password: a classroom computer of ten years ago takes a few times longer.
    std::printf("[ figures  ] Argon2id set: %lld ms, check and open: %lld ms\n", static_cast<long long>(protectMs),
                static_cast<long long>(unlockMs));

    journal::TeacherCredentials otherPublicKey = *stored;
    otherPublicKey.publicKey = QString::fromLatin1(newKey()->publicKey().toHex());
    journal::TeacherCredentials changedSecret = *stored;
    changedSecret.secretKey[changedSecret.secretKey.size() - 3] =
        changedSecret.secretKey.endsWith(QLatin1String("0")) ? QLatin1Char('1') : QLatin1Char('0');
    journal::TeacherCredentials greedyCost = *stored;
    greedyCost.secretKey.replace(QStringLiteral(":%1:").arg(journal::kPasswordMemoryBytes), QStringLiteral(":68719476736:"));
    ASSERT_NE(greedyCost.secretKey, stored->secretKey);
    struct Case {
        const char* name;
        journal::TeacherCredentials stored;
        QByteArray password;
        Unlock expected;
    };
    const Case cases[] = {
        {"wrong password", *stored, QByteArrayLiteral("Учитель-2025!"), Unlock::WrongPassword},
        {"empty password", *stored, QByteArray(), Unlock::WrongPassword},
        {"nothing set", {}, kPassword, Unlock::NotSet},
        {"a public key of another pair", otherPublicKey, kPassword, Unlock::Damaged},
        {"a changed secret key", changedSecret, kPassword, Unlock::Damaged},
        {"a cost beyond any classroom computer", greedyCost, kPassword, Unlock::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unlock got = Unlock::Opened;
        EXPECT_EQ(journal::TeacherKey::unlock(c.stored, c.password, got), nullptr);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(SealedSharingTest, APupilWhoReadsTheSharedFileFindsNoNameAndNoMark)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-1"));
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    recordAndCopy(p, QStringLiteral("Соколова Мария"), 5);

    // The raw file, as any program reads it: neither the name nor the answer is in it.
    const QByteArray raw = bytes(p.sharedFile());
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_FALSE(raw.contains(QStringLiteral("Соколова").toUtf8()));
    EXPECT_FALSE(raw.contains(QStringLiteral("0,562").toUtf8()));
    // The program's own reader, without the key: nothing shown, the reason said.
    const journal::FileContents unread = journal::readJournalFile(p.sharedFile(), true);
    EXPECT_TRUE(unread.read);
    EXPECT_TRUE(unread.records.empty());
    EXPECT_EQ(unread.remarks, QStringList{journal::text::kSealedUnread.arg(1)});
    // Another key pair opens nothing either: each record is marked, with no name and no mark.
    const std::shared_ptr<journal::TeacherKey> stranger = newKey();
    const journal::FileContents foreign = journal::readJournalFile(p.sharedFile(), true, {}, stranger.get());
    ASSERT_EQ(foreign.records.size(), 1u);
    EXPECT_TRUE(foreign.records[0].doubts.testFlag(journal::Doubt::SealBroken));
    EXPECT_TRUE(foreign.records[0].pupil.isEmpty());
    EXPECT_FALSE(foreign.records[0].mark);

    // The teacher's key opens it, and the local copy and the shared one are one record.
    const journal::JournalContents teacher = journal::readJournal(p, {}, key.get());
    ASSERT_EQ(teacher.records.size(), 1u);
    const journal::Record& r = teacher.records[0];
    EXPECT_EQ(r.pupil, QStringLiteral("Соколова Мария"));
    EXPECT_EQ(r.mark, 5);
    EXPECT_EQ(r.details, QStringLiteral("ответ: 0,562 мкм"));
    EXPECT_EQ(r.sources.size(), 2);
    EXPECT_FALSE(r.doubts);
}

TEST_F(SealedSharingTest, AChangedSealedRecordIsMarkedAndCountedNeverShownAsAResult)
{
    const journal::JournalPlace p = place(QStringLiteral("pc-2"));
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    for (const char* pupil : {"Аня", "Борис", "Вера", "Глеб"})
        recordAndCopy(p, QString::fromUtf8(pupil), 3);
    const QString shared = p.sharedFile();
    // What a pupil with write access might try: a changed byte, a changed clear part (another
    // time, another work), and Вера's sealed part moved onto Глеб's record.
    runSql(shared, {
        QStringLiteral("UPDATE records SET sealed = substr(sealed, 1, 40) || x'00' || substr(sealed, 42)"
                       " WHERE rowid = (SELECT min(rowid) FROM records)"),
        QStringLiteral("UPDATE records SET work = 'lab6' WHERE rowid = (SELECT min(rowid) + 1 FROM records)"),
        QStringLiteral("UPDATE records SET sealed = (SELECT sealed FROM records WHERE rowid = (SELECT min(rowid) + 2 FROM records))"
                       " WHERE rowid = (SELECT max(rowid) FROM records)"),
    });
    const journal::FileContents read = journal::readJournalFile(shared, true, {}, key.get());
    ASSERT_TRUE(read.read);
    ASSERT_EQ(read.records.size(), 4u);
    QStringList shown;
    int broken = 0;
    for (const journal::Record& r : read.records) {
        if (r.doubts.testFlag(journal::Doubt::SealBroken)) {
            ++broken;
            EXPECT_TRUE(r.pupil.isEmpty());
            EXPECT_FALSE(r.mark);
        } else {
            shown << r.pupil;
        }
    }
    EXPECT_EQ(broken, 3);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Вера")});
    EXPECT_TRUE(read.remarks.contains(journal::text::kSealsBroken.arg(3)));
}

TEST_F(SealedSharingTest, WithoutTheTeachersPublicKeyRecordsWaitOnTheComputer)
{
    journal::JournalPlace p = place(QStringLiteral("pc-3"));
    p.teacherPublicKey.clear();
    ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
    journal::SqliteJournal journal(p, clock());
    ASSERT_EQ(journal.record({Work::Lab4, QStringLiteral("Дима"), std::nullopt, true, {}}), journal::Recorded::Written);
    const journal::CopyOutcome copy = journal.copyNow();
    EXPECT_FALSE(copy.done);
    EXPECT_EQ(copy.problem, journal::text::kNoTeacherKey);
    EXPECT_FALSE(QFileInfo::exists(p.sharedFile()));

    // Once the key is set (the next start reads it), they go, sealed.
    p.teacherPublicKey = key->publicKey();
    journal::SqliteJournal later(p, clock());
    EXPECT_TRUE(later.copyNow().done);
    EXPECT_FALSE(bytes(p.sharedFile()).contains(QStringLiteral("Дима").toUtf8()));
    EXPECT_EQ(journal::readJournalFile(p.sharedFile(), true, {}, key.get()).records.size(), 1u);
}

TEST_F(SealedSharingTest, AnAccountThatCannotWriteTheComputersFileStartsItsOwn)
{
    const journal::JournalPlace first = place(QStringLiteral("pc-4"), QStringLiteral("ivanov"));
    ASSERT_TRUE(QDir().mkpath(first.sharedFolder));
    recordAndCopy(first, QStringLiteral("Иванов"), 4);
    // The first account's file, which no other account may write (as root, the write bits say it).
    ASSERT_TRUE(QFile::setPermissions(first.sharedFile(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = bytes(first.sharedFile());

    const journal::JournalPlace second = place(QStringLiteral("pc-4"), QStringLiteral("petrova"));
    recordAndCopy(second, QStringLiteral("Петрова"), 5);
    EXPECT_EQ(bytes(first.sharedFile()), before);
    ASSERT_TRUE(QFileInfo::exists(second.accountFile()));
    EXPECT_NE(second.accountFile(), first.accountFile());
    // Both records reach the teacher, neither taken for another computer's.
    const journal::JournalContents teacher =
        journal::readJournalFiles(journal::journalFilesIn(first.sharedFolder)->files, {}, {}, key.get());
    ASSERT_EQ(teacher.records.size(), 2u);
    for (const journal::Record& r : teacher.records)
        EXPECT_FALSE(r.doubts) << r.pupil.toStdString();
    EXPECT_TRUE(teacher.remarks.empty());
    // A file named like an account's file of another computer still counts as planted.
    EXPECT_FALSE(journal::fileBelongsToComputer(QStringLiteral("pc-40.0123abcd.sqlite"), QStringLiteral("pc-4")));
    EXPECT_FALSE(journal::fileBelongsToComputer(QStringLiteral("pc-4.0123abcz.sqlite"), QStringLiteral("pc-4")));
    EXPECT_TRUE(journal::fileBelongsToComputer(QStringLiteral("PC-4.0123ABCD.sqlite"), QStringLiteral("pc-4")));
}

#ifndef Q_OS_WIN
TEST_F(SealedSharingTest, FilesAreMadeForTheirOwnerAndInTheFolderForTheTeachersGroup)
{
    // A strict umask must not take the teacher's group's bits, and a lax one must not open
    // the pupil's own journal to other accounts.
    for (const mode_t umaskBits : {mode_t(077), mode_t(0)}) {
        SCOPED_TRACE(umaskBits);
        const mode_t saved = ::umask(umaskBits);
        const journal::JournalPlace p = place(QStringLiteral("pc-5-%1").arg(umaskBits));
        ASSERT_TRUE(QDir().mkpath(p.sharedFolder));
        recordAndCopy(p, QStringLiteral("Ира"), 4);
        ::umask(saved);
        const auto mode = [](const QString& file) {
            struct stat st {};
            return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 0777 : 0xFFFF;
        };
        EXPECT_EQ(mode(p.localFile), 0600u);
        EXPECT_EQ(mode(QFileInfo(p.localFile).absolutePath()), 0700u);
        EXPECT_EQ(mode(p.sharedFile()), 0660u);
    }
}
#endif
