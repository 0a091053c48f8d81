// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's machine-wide setting must win over a pupil's own settings file. The real
// services read both scopes; here each scope points at its own temporary folder.
#include "platform/qt_services.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kKey = QStringLiteral("access/number");

class SettingsPrecedenceTest : public ::testing::Test {
protected:
    SettingsPrecedenceTest()
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, userFolder_.path());
            QSettings::setPath(format, QSettings::SystemScope, machineFolder_.path());
        }
    }

    static void write(QSettings::Scope scope, const std::optional<QString>& value)
    {
        QSettings settings(scope, QStringLiteral("Volnetika"), QStringLiteral("Volnetika"));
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
    QtServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine.value_or(QStringLiteral("-")).toStdString() + " / " +
                     c.user.value_or(QStringLiteral("-")).toStdString());
        write(QSettings::SystemScope, c.machine);
        write(QSettings::UserScope, c.user);
        EXPECT_EQ(services.setting(kKey), c.expected);
    }
}
