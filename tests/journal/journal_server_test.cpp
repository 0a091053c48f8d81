// SPDX-License-Identifier: GPL-3.0-or-later
// The class journal on a real PostgreSQL server: a throwaway cluster with TLS made by
// tests/journal/with_postgres.sh, which CTest runs this program under. The schema, roles and
// rights come from the file the administrator runs (packaging/sql/journal-server.sql); the
// logins are made as the administrator's page says.
#include "journal/model/server_connection.h"
#include "journal/model/server_journal.h"
#include "journal/model/sqlite_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kDatabase = QStringLiteral("volnetika");
const journal::ServerLogin kPupils{QStringLiteral("class_pc"), QStringLiteral("pupil secret 'quoted'")};
const journal::ServerLogin kTeacher{QStringLiteral("teacher_ivanova"), QStringLiteral("uchitel-secret")};

QString env(const char* name) { return qEnvironmentVariable(name); }

// Runs SQL as the cluster's superuser with psql (the environment names the cluster); the output.
QString superuser(const QString& sql, const QString& database = kDatabase)
{
    QProcess psql;
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                                        QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                        QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
        ADD_FAILURE() << sql.toStdString() << ": " << psql.readAllStandardError().toStdString();
    return QString::fromUtf8(psql.readAllStandardOutput()).trimmed();
}

int recordsOnServer(const QString& where = QStringLiteral("true"))
{
    return superuser(QStringLiteral("SELECT count(*) FROM volnetika.records WHERE ") + where).toInt();
}

journal::ServerAddress server(const QString& caFile = env("VOLNETIKA_TEST_CA"))
{
    journal::ServerAddress s;
    s.host = env("PGHOST");
    s.port = env("PGPORT").toInt();
    s.database = kDatabase;
    s.caFile = caFile;
    s.pupils = kPupils;
    return s;
}

// pg_ctlcluster stops and starts the throwaway cluster as an administrator would.
void cluster(const char* action)
{
    const int code = QProcess::execute(QStringLiteral("pg_ctlcluster"),
                                       {env("PGVERSION"), QStringLiteral("regress"), QString::fromLatin1(action),
                                        QStringLiteral("-m"), QStringLiteral("fast")});
    ASSERT_EQ(code, 0) << "pg_ctlcluster " << action;
}

// A connection of the program's own kind (TLS, bounded waits), for statements of a test's choosing.
class RawConnection {
public:
    RawConnection(const journal::ServerLogin& login, const QString& caFile = env("VOLNETIKA_TEST_CA"))
    {
        const journal::ServerAddress s = server(caFile);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kName);
        db_.setHostName(s.host);
        db_.setPort(s.port);
        db_.setDatabaseName(s.database);
        db_.setUserName(login.user);
        db_.setPassword(login.password);
        db_.setConnectOptions(journal::serverConnectOptions(s));
        db_.open();
    }
    ~RawConnection()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(kName);
    }
    bool isOpen() const { return db_.isOpen(); }
    QString openError() const { return db_.lastError().text(); }
    // The SQLSTATE of the statement's error; empty when it ran.
    QString run(const QString& sql, QVariant* first = nullptr)
    {
        QSqlQuery query(db_);
        if (!query.exec(sql))
            return query.lastError().nativeErrorCode();
        if (first && query.next())
            *first = query.value(0);
        return {};
    }

private:
    inline static const QString kName = QStringLiteral("journal-server-test");
    QSqlDatabase db_;
};

// The journal of one classroom computer that sends to the server.
journal::JournalPlace computer(const QTemporaryDir& dir, const QString& name)
{
    journal::JournalPlace place{QDir(dir.path()).filePath(name + QStringLiteral("/journal.sqlite")), {}, name};
    place.server = server();
    return place;
}

journal::Result result(const QString& pupil, int mark)
{
    return {journal::Work::WaveOptics, pupil, mark, std::nullopt, QStringLiteral("ответы ученика")};
}

// The server as the writer programs take it (tests/journal/journal_server_writer_main.cpp).
QString writersServer()
{
    const journal::ServerAddress s = server();
    return QStringList{s.host, QString::number(s.port), s.database, s.caFile, kPupils.user, kPupils.password}.join(
        QLatin1Char('\n'));
}

class JournalServer : public ::testing::Test {
protected:
    void SetUp() override { superuser(QStringLiteral("TRUNCATE volnetika.records")); }
};

// The database as the administrator's page makes it, once for the whole run.
class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_FALSE(env("PGHOST").isEmpty() || env("VOLNETIKA_TEST_CA").isEmpty())
            << "run under tests/journal/with_postgres.sh (CTest does): no PostgreSQL cluster was given";
        ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) << "install libqt6sql6-psql";
        superuser(QStringLiteral("CREATE DATABASE volnetika"), QStringLiteral("postgres"));
        QProcess load;
        load.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), kDatabase,
                                            QStringLiteral("-f"), QStringLiteral(VOLNETIKA_SERVER_SQL)});
        ASSERT_TRUE(load.waitForFinished(60000));
        ASSERT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
        superuser(QStringLiteral("CREATE ROLE class_pc LOGIN PASSWORD $$%1$$ IN ROLE volnetika_pupil;"
                                 " ALTER ROLE class_pc SET track_activities = off;"
                                 " CREATE ROLE teacher_ivanova LOGIN PASSWORD $$%2$$ IN ROLE volnetika_teacher")
                      .arg(kPupils.password, kTeacher.password));
    }
};

const auto* const serverEnvironment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

}  // namespace

// Every connection is TLS with the server's certificate checked: a server whose certificate
// another authority signed is refused.
TEST_F(JournalServer, ConnectsOnlyOverCheckedTls)
{
    {
        RawConnection pupil(kPupils);
        ASSERT_TRUE(pupil.isOpen()) << pupil.openError().toStdString();
        QVariant ssl;
        EXPECT_EQ(pupil.run(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"), &ssl), QString());
        EXPECT_TRUE(ssl.toBool());
    }
    RawConnection impostor(kPupils, env("VOLNETIKA_TEST_OTHER_CA"));
    EXPECT_FALSE(impostor.isOpen());
    journal::ServerConnection connection(server(env("VOLNETIKA_TEST_OTHER_CA")), kPupils);
    EXPECT_FALSE(connection.open());
    EXPECT_FALSE(connection.error().isEmpty());
}

// The pupils' login adds records through the function and nothing else; the teacher's reads
// and deletes, and neither writes around the function.
TEST_F(JournalServer, EachRoleMayDoOnlyItsPart)
{
    const QString add = QStringLiteral("SELECT volnetika.add_record('%1', now(), 'pc-1', 'Аня', 'lab4', 5, NULL, '')");
    const QString denied = QStringLiteral("42501");
    struct Case {
        const char* what;
        QString sql;
        bool pupilMay;
        bool teacherMay;
    };
    const Case cases[] = {
        {"add through the function", add.arg(QStringLiteral("u-add")), true, false},
        {"read", QStringLiteral("SELECT count(*) FROM volnetika.records"), false, true},
        {"change", QStringLiteral("UPDATE volnetika.records SET mark = 2"), false, false},
        {"insert directly",
         QStringLiteral("INSERT INTO volnetika.records (uid, recorded_at, computer, pupil, work)"
                        " VALUES ('u-direct', now(), 'pc', 'Петя', 'lab4')"),
         false, false},
        {"delete", QStringLiteral("DELETE FROM volnetika.records WHERE uid = 'nobody'"), false, true},
        {"empty the table", QStringLiteral("TRUNCATE volnetika.records"), false, false},
        {"make a table in the schema", QStringLiteral("CREATE TABLE volnetika.mine (x int)"), false, false},
        {"make a table in public", QStringLiteral("CREATE TABLE public.mine (x int)"), false, false},
        {"replace the function",
         QStringLiteral("CREATE OR REPLACE FUNCTION volnetika.add_record(text, timestamptz, text, text, text, integer,"
                        " boolean, text) RETURNS void LANGUAGE sql AS 'SELECT 1'"),
         false, false},
    };
    RawConnection pupil(kPupils);
    ASSERT_TRUE(pupil.isOpen()) << pupil.openError().toStdString();
    for (const Case& c : cases) {
        const QString state = pupil.run(c.sql);
        if (c.pupilMay)
            EXPECT_EQ(state, QString()) << "the pupils' login may " << c.what;
        else
            EXPECT_EQ(state, denied) << "the pupils' login may not " << c.what;
    }
    EXPECT_EQ(recordsOnServer(), 1) << "only the record added through the function";
}

TEST_F(JournalServer, TeachersLoginReadsAndDeletesButNeitherAddsNorChanges)
{
    superuser(QStringLiteral("SELECT volnetika.add_record('u-1', now(), 'pc-1', 'Аня', 'lab4', 5, NULL, '')"));
    const QString denied = QStringLiteral("42501");
    RawConnection teacher(kTeacher);
    ASSERT_TRUE(teacher.isOpen()) << teacher.openError().toStdString();
    QVariant count;
    EXPECT_EQ(teacher.run(QStringLiteral("SELECT count(*) FROM volnetika.records"), &count), QString());
    EXPECT_EQ(count.toInt(), 1);
    EXPECT_EQ(teacher.run(QStringLiteral("SELECT volnetika.add_record('u-2', now(), 'pc', 'Петя', 'lab4', 5, NULL, '')")),
              denied);
    EXPECT_EQ(teacher.run(QStringLiteral("UPDATE volnetika.records SET mark = 2")), denied);
    EXPECT_EQ(teacher.run(QStringLiteral("INSERT INTO volnetika.records (uid, recorded_at, computer, pupil, work)"
                                         " VALUES ('u-3', now(), 'pc', 'Петя', 'lab4')")),
              denied);
    EXPECT_EQ(teacher.run(QStringLiteral("DELETE FROM volnetika.records WHERE uid = 'u-1'")), QString());
    EXPECT_EQ(recordsOnServer(), 0);
}

// The server keeps the latest version of a pass, as the files do; an older one, or one that
// another computer sends under the same id, changes nothing.
TEST_F(JournalServer, KeepsTheLatestVersionOfEachPass)
{
    const QString add =
        QStringLiteral("SELECT volnetika.add_record('pass-1', '2026-12-09 09:%1:00Z', '%2', 'Аня', 'lab4', %3, NULL, '')");
    RawConnection pupil(kPupils);
    ASSERT_TRUE(pupil.isOpen()) << pupil.openError().toStdString();
    struct Step {
        const char* what;
        int minute;
        const char* computer;
        int mark;
        int markKept;
    };
    const Step steps[] = {
        {"the first check", 30, "pc-1", 3, 3},
        {"a later check", 35, "pc-1", 4, 4},
        {"the same check sent again", 35, "pc-1", 4, 4},
        {"an older check", 31, "pc-1", 5, 4},
        {"another computer's record under the same id", 40, "pc-2", 5, 4},
    };
    for (const Step& s : steps) {
        ASSERT_EQ(pupil.run(add.arg(s.minute).arg(QLatin1String(s.computer)).arg(s.mark)), QString()) << s.what;
        EXPECT_EQ(superuser(QStringLiteral("SELECT mark FROM volnetika.records WHERE uid = 'pass-1'")).toInt(), s.markKept)
            << s.what;
    }
    EXPECT_EQ(recordsOnServer(), 1);
}

// Thirty computers record and send at once, each through its own connection: every record
// arrives once, and no send is refused.
TEST_F(JournalServer, ThirtyWritersAtOnceLoseNothing)
{
    constexpr int kWriters = 30;
    constexpr int kRecordsEach = 20;
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VOLNETIKA_TEST_SERVER"), writersServer());
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        const QString name = QStringLiteral("pc-%1").arg(i, 2, 10, QLatin1Char('0'));
        auto writer = std::make_unique<QProcess>();
        writer->setProcessEnvironment(environment);
        writer->start(QStringLiteral(VOLNETIKA_SERVER_WRITER),
                      {name, QDir(dir.path()).filePath(name), QString::number(kRecordsEach), QStringLiteral("0")});
        ASSERT_TRUE(writer->waitForStarted()) << writer->errorString().toStdString();
        writers.push_back(std::move(writer));
    }
    for (const auto& w : writers) {
        ASSERT_TRUE(w->waitForFinished(120000));
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
        EXPECT_EQ(w->readAllStandardOutput().trimmed(), "failed sends: 0");
    }
    const qint64 ms = clock.elapsed();
    std::printf("%d writers × %d records, each sent at once: %lld ms\n", kWriters, kRecordsEach, static_cast<long long>(ms));
    EXPECT_EQ(recordsOnServer(), kWriters * kRecordsEach);
    const QString perComputer = superuser(QStringLiteral(
        "SELECT count(*) FROM (SELECT computer FROM volnetika.records GROUP BY computer HAVING count(*) = %1) c").arg(kRecordsEach));
    EXPECT_EQ(perComputer.toInt(), kWriters);
}

// The server is stopped in the middle of a lesson: the pupil records on without waiting, the
// records wait in the outbox, also across a restart of the program, and arrive once the
// server is back.
TEST_F(JournalServer, ServerStoppedMidLessonKeepsRecordsWaiting)
{
    QTemporaryDir dir;
    const journal::JournalPlace place = computer(dir, QStringLiteral("pc-07"));
    {
        journal::SqliteJournal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(journal.record(result(QStringLiteral("до остановки"), 5)), journal::Recorded::Written);
        ASSERT_TRUE(journal.copyNow().done) << journal.copyNow().problem.toStdString();
        EXPECT_EQ(recordsOnServer(), 3);

        cluster("stop");
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(journal.record(result(QStringLiteral("сервер остановлен"), 4)), journal::Recorded::Written);
        EXPECT_LT(clock.elapsed(), 1000) << "recording waited for the server";
        clock.restart();
        const journal::CopyOutcome sent = journal.copyNow();
        EXPECT_FALSE(sent.done);
        EXPECT_FALSE(sent.problem.isEmpty());
        EXPECT_LT(clock.elapsed(), 10000) << "a server that is down held the sender";
    }  // the program ends with the server still down
    cluster("start");
    journal::SqliteJournal journal(place, [] { return QDateTime::currentDateTimeUtc(); });
    const journal::CopyOutcome sent = journal.copyNow();
    EXPECT_TRUE(sent.done) << sent.problem.toStdString();
    // The first run's sender may still finish its last try once the server is back (its end
    // waits only so long for a server that does not answer): the records then arrive from it,
    // not from this copy. Either way each arrives once.
    EXPECT_LE(sent.copied, 3);
    EXPECT_EQ(recordsOnServer(QStringLiteral("computer = 'pc-07'")), 6);
    EXPECT_EQ(recordsOnServer(QStringLiteral("pupil = 'сервер остановлен'")), 3);
}

// Computers send all the time while the server is stopped under them, connections and
// transactions cut at any point, and started again: nothing is lost, nothing doubled.
TEST_F(JournalServer, ServerStoppedWhileComputersSendLosesNothing)
{
    constexpr int kWriters = 4;
    constexpr int kRecordsEach = 120;
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VOLNETIKA_TEST_SERVER"), writersServer());
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        const QString name = QStringLiteral("pc-%1").arg(i);
        auto writer = std::make_unique<QProcess>();
        writer->setProcessEnvironment(environment);
        // 120 records 25 ms apart: three seconds or more of sending.
        writer->start(QStringLiteral(VOLNETIKA_SERVER_WRITER),
                      {name, QDir(dir.path()).filePath(name), QString::number(kRecordsEach), QStringLiteral("25")});
        ASSERT_TRUE(writer->waitForStarted()) << writer->errorString().toStdString();
        writers.push_back(std::move(writer));
    }
    // Stopped once some records have arrived, while the writers go on.
    QElapsedTimer waited;
    waited.start();
    while (recordsOnServer() < kWriters * 10 && waited.elapsed() < 30000)
        QThread::msleep(50);
    const int beforeStop = recordsOnServer();
    cluster("stop");
    QThread::msleep(1500);
    cluster("start");
    int failedSends = 0;
    for (const auto& w : writers) {
        ASSERT_TRUE(w->waitForFinished(120000));
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
        failedSends += QString::fromUtf8(w->readAllStandardOutput()).section(QLatin1Char(':'), 1).trimmed().toInt();
        if (&w == &writers.front())
            std::printf("%s", w->readAllStandardError().constData());
    }
    std::printf("records on the server when it stopped: %d; sends that failed meanwhile: %d\n", beforeStop, failedSends);
    EXPECT_LT(beforeStop, kWriters * kRecordsEach) << "the server stopped after the lesson, not during it";
    EXPECT_GT(failedSends, 0) << "no send met the stopped server";
    EXPECT_EQ(recordsOnServer(), kWriters * kRecordsEach);
    EXPECT_EQ(superuser(QStringLiteral("SELECT count(DISTINCT pupil) FROM volnetika.records")).toInt(),
              kWriters * kRecordsEach);
}

// The teacher's computer reads the server with the teacher's own login beside its own file,
// and deletes there, checked; without a login, or with the pupils' one, it can do neither.
TEST_F(JournalServer, TeacherReadsAndDeletesWithOwnLogin)
{
    QTemporaryDir dir;
    {
        journal::SqliteJournal pupil(computer(dir, QStringLiteral("pc-01")), [] { return QDateTime::currentDateTimeUtc(); });
        for (const char* name : {"Аня", "Борис", "Вера"})
            ASSERT_EQ(pupil.record(result(QString::fromUtf8(name), 5)), journal::Recorded::Written);
        ASSERT_TRUE(pupil.copyNow().done);
    }
    const journal::JournalPlace teachersPlace = computer(dir, QStringLiteral("teacher-pc"));
    journal::SqliteJournal teachers(teachersPlace, [] { return QDateTime::currentDateTimeUtc(); });
    ASSERT_EQ(teachers.record(result(QStringLiteral("Учитель пробует"), 5)), journal::Recorded::Written);

    const journal::JournalContents unread = teachers.read();
    ASSERT_EQ(unread.problems.size(), 1U);
    EXPECT_EQ(unread.problems[0].file, teachersPlace.server.name());
    EXPECT_EQ(unread.records.size(), 1U) << "only the teacher's own file";

    teachers.setTeacherLogin(kPupils);
    EXPECT_EQ(teachers.read().problems.size(), 1U) << "the pupils' login reads nothing";
    teachers.setTeacherLogin({kTeacher.user, QStringLiteral("wrong")});
    EXPECT_EQ(teachers.read().problems.size(), 1U);

    teachers.setTeacherLogin(kTeacher);
    const journal::JournalContents contents = teachers.read();
    EXPECT_TRUE(contents.problems.empty()) << contents.problems[0].reason.toStdString();
    // The teacher's own record, sent from its outbox before the reading, shows once.
    ASSERT_EQ(contents.records.size(), 4U);
    std::vector<journal::Record> pupils;
    for (const journal::Record& r : contents.records)
        if (r.computer == QLatin1String("pc-01"))
            pupils.push_back(r);
    ASSERT_EQ(pupils.size(), 3U);
    EXPECT_EQ(pupils[0].sources, QStringList{teachersPlace.server.name()});

    teachers.setTeacherLogin(kPupils);
    EXPECT_EQ(teachers.deleteRecords({pupils[0]}).size(), 1U) << "the pupils' login deleted";
    EXPECT_EQ(recordsOnServer(QStringLiteral("computer = 'pc-01'")), 3);
    teachers.setTeacherLogin(kTeacher);
    const std::vector<journal::FileProblem> problems = teachers.deleteRecords({pupils[0], pupils[1]});
    EXPECT_TRUE(problems.empty()) << problems[0].reason.toStdString();
    EXPECT_EQ(recordsOnServer(QStringLiteral("computer = 'pc-01'")), 1);
    EXPECT_EQ(teachers.read().records.size(), 2U);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
