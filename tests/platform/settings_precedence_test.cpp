// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's setting: the machine-wide file wins over a pupil's own, and a path that is
// no regular file (a pipe, a folder, a huge file) is never waited on or read: the default
// applies and stderr says so once.
#include "platform/qt_services.h"
#include "platform/teacher_setting.h"
#include "support/program_messages.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>

// Windows keeps the setting in the registry; the files, pipes and folders are elsewhere.
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKey = QStringLiteral("access/number");

class SettingsPrecedenceTest : public ::testing::Test {
protected:
    TeacherSettingFiles files() const
    {
        return {QDir(machineFolder_.path()).filePath(QStringLiteral("Volnetika.conf")),
                QDir(userFolder_.path()).filePath(QStringLiteral("Volnetika.conf"))};
    }

    static void write(const QString& path, const std::optional<QString>& value)
    {
        QSettings settings(path, QSettings::IniFormat);
        if (value)
            settings.setValue(kKey, *value);
        else
            settings.remove(kKey);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

private:
    QTemporaryDir userFolder_;
    QTemporaryDir machineFolder_;
};

}  // namespace

TEST_F(SettingsPrecedenceTest, MachineWideValueWinsOverTheUsers)
{
    struct Case {
        std::optional<QString> machine;
        std::optional<QString> user;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("4")},
        {QStringLiteral("4"), std::nullopt, QStringLiteral("4")},
        {std::nullopt, QStringLiteral("7"), QStringLiteral("7")},
        {std::nullopt, std::nullopt, QString()},
        // An empty machine-wide value is still the teacher's choice (the default number).
        {QString(), QStringLiteral("7"), QString()},
    };
    QtServices services(files());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine.value_or(QStringLiteral("-")).toStdString() + " / " +
                     c.user.value_or(QStringLiteral("-")).toStdString());
        write(files().machineWide, c.machine);
        write(files().users, c.user);
        EXPECT_EQ(services.setting(kKey), c.expected);
    }
}

TEST_F(SettingsPrecedenceTest, WhatIsNoRegularFileIsNotReadAndSaidOnce)
{
    struct Case {
        const char* what;
        bool machineWide;  // else the user's
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"folder", true, [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"folder", false, [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"pipe", true, [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"huge file", false,
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[access]\nnumber=4\n");
             file.write(QByteArray(kMaxSettingsFileBytes, ';'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.machineWide ? " machine-wide" : " user's"));
        QTemporaryDir folder;
        const TeacherSettingFiles paths{folder.filePath(QStringLiteral("machine.conf")),
                                        folder.filePath(QStringLiteral("user.conf"))};
        c.make(c.machineWide ? paths.machineWide : paths.users);
        // A readable user's file beside an unreadable machine-wide one is not taken instead.
        if (c.machineWide)
            write(paths.users, QStringLiteral("7"));
        const ProgramMessages stderrLines;
        TeacherSetting setting(paths);
        EXPECT_EQ(setting.value(kKey), QString());
        EXPECT_EQ(setting.value(kKey), QString());
        ASSERT_EQ(ProgramMessages::lines().size(), 1) << ProgramMessages::lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ProgramMessages::lines().constFirst().contains(c.machineWide ? paths.machineWide : paths.users));
    }
}

// The user's settings file at its real place ($XDG_CONFIG_HOME/Volnetika/Volnetika.conf) is
// a pipe that nobody writes to: reading the setting returns at once with the default.
TEST(TeacherSetting, APipeAtTheUsersPathIsNotWaitedFor)
{
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Volnetika")));
    const QByteArray pipe = QFile::encodeName(config.filePath(QStringLiteral("Volnetika/Volnetika.conf")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    const ProgramMessages stderrLines;
    auto reading = std::async(std::launch::async, [] { return QtServices().setting(kKey); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the waiting reader go (it sees the end of the pipe), then fail.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        reading.wait();
        FAIL() << "reading the setting waited for a writer to the pipe";
    }
    EXPECT_EQ(reading.get(), QString());
    ASSERT_EQ(ProgramMessages::lines().size(), 1);
    EXPECT_TRUE(ProgramMessages::lines().constFirst().contains(QString::fromLocal8Bit(pipe)));
}

#endif  // Q_OS_WIN
