// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's password: the wait that grows with wrong tries, the password field as the
// teacher meets it, `--set-teacher-password` reading from a pipe and writing the settings,
// and the machine-wide password and keys winning over a pupil's own.
#include "app/teacher_password_command.h"
#include "app/teacher_password_dialog.h"
#include "journal/model/teacher_key.h"
#include "platform/model/password_tries.h"
#include "platform/teacher_setting.h"
#include "support/fake_services.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using journal::Unlock;

// The wait doubles with each refusal, 1, 2, 4 … 256 s; the tenth would be 512 and is held at 300,
// as is the eleventh. After each refusal a quarter second later exactly wait − 0.25 s remains.
TEST(PasswordTries, EveryWrongTryDoublesTheWaitUpToFiveMinutes)
{
    PasswordTries tries;
    // A fresh tries object holds no wait at any time.
    EXPECT_EQ(tries.waitLeft(100.0), 0.0);
    double now = 100.0;
    const double expected[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
    for (const double wait : expected) {
        SCOPED_TRACE(wait);
        // refused(now) returns the new wait in seconds, counted from `now`.
        EXPECT_EQ(tries.refused(now), wait);
        EXPECT_DOUBLE_EQ(tries.waitLeft(now + 0.25), wait - 0.25);
        // Each next refusal is made at the moment the previous wait has run out, as the dialog
        // would allow it.
        now += wait;
        EXPECT_EQ(tries.waitLeft(now), 0.0);
    }
    // A pass clears the count, so the next wrong try waits 1 s again rather than 300 s.
    tries.passed();
    EXPECT_EQ(tries.refused(now), 1.0);
}

namespace {

// The only text the fixture's check accepts; it is Cyrillic, which is why type() pastes instead of
// clicking keys.
const QString kRight = QStringLiteral("верный пароль");

class TeacherPasswordDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<TeacherPasswordDialog> dialog()
    {
        // The check counts its calls in `checks`, so a test can tell whether a try reached it.
        // `services` and `tries` belong to the fixture and are shared by every dialog it builds,
        // which is how a wait outlives a closed dialog.
        auto d = std::make_unique<TeacherPasswordDialog>(
            services, tries,
            [this](const QString& typed) {
                ++checks;
                return typed == kRight ? Unlock::Opened : Unlock::WrongPassword;
            },
            nullptr);
        d->show();
        return d;
    }
    // Both look children up by the object names passwordField and messageLabel, so those names in
    // the dialog are part of what the tests rely on.
    static QLineEdit& field(QDialog& d) { return *d.findChild<QLineEdit*>(QStringLiteral("passwordField")); }
    static QString message(QDialog& d) { return d.findChild<QLabel*>(QStringLiteral("messageLabel"))->text(); }
    // Typed as a paste: Qt's key helpers take ASCII only.
    static void type(QDialog& d, const QString& text)
    {
        // Return after the paste submits the try as a teacher pressing Enter would.
        field(d).insert(text);
        QTest::keyClick(&field(d), Qt::Key_Return);
    }
    // advance() on these services moves the time the dialog and `tries` see, so no test really
    // waits.
    FakeServices services;
    PasswordTries tries;
    // How many tries reached the password check; a try refused during a wait leaves it unchanged.
    int checks = 0;
};

}  // namespace

TEST_F(TeacherPasswordDialogTest, WrongTriesDisableTheFieldForLongerEachTimeWithoutHoldingTheProgram)
{
    auto d = dialog();
    // The field hides what is typed.
    EXPECT_EQ(field(*d).echoMode(), QLineEdit::Password);
    type(*d, QStringLiteral("0"));
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(field(*d).isEnabled());
    EXPECT_TRUE(field(*d).text().isEmpty());  // never kept in the field
    // The wait the dialog names, in the catalogue's words.
    const QString wait = QCoreApplication::translate("TeacherPasswordDialog", "Пароль неверен. Следующая попытка — через %1 с.");
    // The first wrong try gives a 1 s wait, so the message names 1.
    EXPECT_EQ(message(*d), wait.arg(1));
    // Exactly the 1 s wait re-enables the field.
    services.advance(1.0);
    ASSERT_TRUE(field(*d).isEnabled());

    type(*d, QStringLiteral("понедельник"));
    EXPECT_EQ(message(*d), wait.arg(2));
    // 1.5 s of the 2 s wait have passed, 0.5 s remain.
    services.advance(1.5);
    EXPECT_FALSE(field(*d).isEnabled());
    // A try in the wait is not taken, whatever reaches the dialog.
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // Still 2: clicking Ok during the wait did not reach the check.
    EXPECT_EQ(checks, 2);

    // Closed and opened again, the wait goes on.
    d.reset();
    // The new dialog reads the remaining wait from the same `tries`, so it opens disabled.
    d = dialog();
    EXPECT_FALSE(field(*d).isEnabled());
    services.advance(0.5);
    // 1.5 + 0.5 s completes the 2 s wait.
    ASSERT_TRUE(field(*d).isEnabled());
    type(*d, kRight);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The right password leaves no wrong tries counted.
    EXPECT_EQ(tries.wrongTries(), 0);
}

#ifndef Q_OS_WIN
namespace {

// POSIX only: the command is fed through a pipe, and the settings files live under a temporary
// directory laid out like an etc and a home directory.
class SetTeacherPasswordTest : public ::testing::Test {
protected:
    TeacherSettingFiles files() const
    {
        return {QDir(dir.path()).filePath(QStringLiteral("etc/Volnetika/Volnetika.conf")),
                QDir(dir.path()).filePath(QStringLiteral("home/Volnetika/Volnetika.conf"))};
    }
    // The command with its input from a pipe holding `input`; its exit status.
    int runWith(const QByteArray& input, teacher_password::Scope scope)
    {
        // All of `input` is written and the write end closed before the command runs, so it reads
        // `input` then end of file; the input has to fit in the pipe's buffer, which these short
        // inputs do.
        int fds[2];
        if (::pipe(fds) != 0)
            return -1;
        // A short write skips the run and reports −1.
        const bool written = ::write(fds[1], input.constData(), static_cast<size_t>(input.size())) == input.size();
        ::close(fds[1]);
        // Output and errors go to one temporary file, so `output` holds both in the order written.
        FILE* out = std::tmpfile();
        const int status = written ? teacher_password::run({fds[0], out, out}, files(), scope, make) : -1;
        ::close(fds[0]);
        std::rewind(out);
        char buffer[4096] = {};
        // At most 4095 bytes are kept; longer output is cut.
        output = QString::fromLocal8Bit(buffer, static_cast<qsizetype>(std::fread(buffer, 1, sizeof buffer - 1, out)));
        std::fclose(out);
        return status;
    }
    // Reads one file as it is, without the machine-wide precedence TeacherSetting applies.
    static journal::TeacherCredentials read(const QString& path)
    {
        const QSettings s(path, QSettings::IniFormat);
        return {s.value(journal::kTeacherPasswordKey).toString(), s.value(journal::kTeacherPublicKey).toString(),
                s.value(journal::kTeacherSecretKey).toString()};
    }
    // Starts at Unavailable, so an outcome the call leaves unset reads as unavailable.
    static Unlock unlock(const journal::TeacherCredentials& stored, const QString& password)
    {
        Unlock outcome = Unlock::Unavailable;
        journal::TeacherKey::unlock(stored, password.toUtf8(), outcome);
        return outcome;
    }
    // Each call generates a fresh key and protects it with the password's UTF-8 bytes.
    teacher_password::MakeCredentials make = [](const QString& password) {
        return journal::TeacherKey::generate()->protect(password.toUtf8());
    };
    // Removed with the fixture, so each test starts with no settings files.
    QTemporaryDir dir;
    QString output;
};

}  // namespace

TEST_F(SetTeacherPasswordTest, APipedPasswordGoesIntoTheUsersSettingsWhichTheMachineWideOnesOverrule)
{
    // The trailing newline is not part of the password: the stored one opens with the text alone.
    ASSERT_EQ(runWith("пароль учителя\n", teacher_password::Scope::User), EXIT_SUCCESS) << output.toStdString();
    // A user-scope run writes only the user's file.
    EXPECT_FALSE(QFile::exists(files().machineWide));
    const journal::TeacherCredentials users = read(files().users);
    ASSERT_TRUE(users.passwordSet());
    EXPECT_EQ(unlock(users, QStringLiteral("пароль учителя")), Unlock::Opened);
    EXPECT_FALSE(output.contains(QStringLiteral("пароль учителя\n")));
    // The public key is printed as a settings line.
    EXPECT_TRUE(output.contains(QStringLiteral("teacherPublicKey=") + users.publicKey)) << output.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(files().users).constData(), &st), 0);
    // Readable and writable by the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    TeacherSetting setting(files());
    // With no machine-wide file, the user's values are the ones in force.
    EXPECT_EQ(setting.value(journal::kTeacherPasswordKey), users.passwordHash);
    // An administrator's public key alone (a pupil's computer) already overrules the user's three.
    {
        // The scope ends the QSettings, which writes the file before TeacherSetting reads it.
        QSettings machine(files().machineWide, QSettings::IniFormat);
        // Any value of this length will do; the test only checks that it wins.
        machine.setValue(journal::kTeacherPublicKey, QStringLiteral("ab").repeated(32));
    }
    TeacherSetting withMachineKey(files());
    EXPECT_EQ(withMachineKey.value(journal::kTeacherPublicKey), QStringLiteral("ab").repeated(32));
    // One machine-wide key hides all three of the user's, so a user's password is never paired
    // with the administrator's key.
    EXPECT_TRUE(withMachineKey.value(journal::kTeacherPasswordKey).isEmpty());
    EXPECT_TRUE(withMachineKey.value(journal::kTeacherSecretKey).isEmpty());

    // The administrator's password: the user's no longer opens anything.
    ASSERT_EQ(runWith("пароль директора\r\n", teacher_password::Scope::MachineWide), EXIT_SUCCESS) << output.toStdString();
    // The machine-wide run ends its line with CRLF, which is stripped like a plain newline.
    TeacherSetting afterAdministrator(files());
    const journal::TeacherCredentials effective{afterAdministrator.value(journal::kTeacherPasswordKey),
                                                afterAdministrator.value(journal::kTeacherPublicKey),
                                                afterAdministrator.value(journal::kTeacherSecretKey)};
    EXPECT_EQ(unlock(effective, QStringLiteral("пароль директора")), Unlock::Opened);
    EXPECT_EQ(unlock(effective, QStringLiteral("пароль учителя")), Unlock::WrongPassword);
    // The machine-wide run leaves the user's file untouched.
    EXPECT_EQ(read(files().users).passwordHash, users.passwordHash);
}

TEST_F(SetTeacherPasswordTest, AShortOrMissingPasswordChangesNothing)
{
    // Seven characters count as too short; an empty pipe is a missing password.
    for (const QByteArray& input : {QByteArray("1234567\n"), QByteArray()}) {
        SCOPED_TRACE(input.toStdString());
        EXPECT_EQ(runWith(input, teacher_password::Scope::User), EXIT_FAILURE);
        EXPECT_FALSE(QFile::exists(files().users));
        // Each failure says the password is unchanged, and no user file is created.
        EXPECT_TRUE(output.contains(QStringLiteral("пароль не изменён"))) << output.toStdString();
    }
}
#endif
