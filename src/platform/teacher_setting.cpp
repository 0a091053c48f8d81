// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/teacher_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>
#include <QStandardPaths>
#include <QtGlobal>
#include <algorithm>

namespace {

const QString kOrganisation = QStringLiteral("Volnetika");
const QString kProgram = QStringLiteral("Volnetika");

// The teacher's password, public key and secret key (the keys under journal/teacher…) belong
// together: a file that sets any of them sets all three, so that a pupil's own file cannot add
// a password of its own to the public key of the machine-wide one.
const QString kTeacherKeysPrefix = QStringLiteral("journal/teacher");

// Whether the file decides the value of `key`: it sets the key, or one of the keys it belongs with.
template <typename Settings>
bool decides(const Settings& settings, const QString& key)
{
    if (!key.startsWith(kTeacherKeysPrefix))
        return settings.contains(key);
    const QStringList keys = settings.allKeys();
    return std::any_of(keys.begin(), keys.end(), [](const QString& k) { return k.startsWith(kTeacherKeysPrefix); });
}

QString settingsFileIn(const QString& folder)
{
    return QDir(folder).filePath(kOrganisation + QLatin1Char('/') + kProgram + QStringLiteral(".conf"));
}

}  // namespace

TeacherSettingFiles teacherSettingFiles()
{
    // The places QSettings itself uses for the two scopes of an INI setting.
    return {settingsFileIn(QLibraryInfo::path(QLibraryInfo::SettingsPath)),
            settingsFileIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))};
}

TeacherSetting::TeacherSetting(TeacherSettingFiles files) : files_(std::move(files)) {}

#ifdef Q_OS_WIN

QString TeacherSetting::value(const QString& key)
{
    // The registry: HKEY_LOCAL_MACHINE wins over HKEY_CURRENT_USER.
    const QSettings machine(QSettings::SystemScope, kOrganisation, kProgram);
    if (decides(machine, key))
        return machine.value(key).toString();
    const QSettings user(QSettings::UserScope, kOrganisation, kProgram);
    return user.value(key).toString();
}

#else

QString TeacherSetting::value(const QString& key)
{
    // A machine-wide file that cannot be read leaves the default: a pupil's own file must
    // not take the place of what the teacher meant to set.
    for (const QString& path : {files_.machineWide, files_.users}) {
        QString found;
        switch (readFile(path, key, found)) {
        case Found::Value: return found;
        case Found::Unreadable: return {};
        case Found::NoValue: break;
        }
    }
    return {};
}

#endif

TeacherSetting::Found TeacherSetting::readFile(const QString& path, const QString& key, QString& value)
{
    const QFileInfo file(path);
    if (!file.exists())
        return Found::NoValue;
    // Opening a pipe waits for a writer, and a device never ends: only a regular file of a
    // bounded size is handed to the reader.
    if (!file.isFile()) {
        reportOnce(path, "is not a regular file");
        return Found::Unreadable;
    }
    if (file.size() > kMaxSettingsFileBytes) {
        reportOnce(path, "is larger than 64 KB");
        return Found::Unreadable;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        reportOnce(path, "cannot be read");
        return Found::Unreadable;
    }
    if (!decides(settings, key))
        return Found::NoValue;
    value = settings.value(key).toString();
    return Found::Value;
}

void TeacherSetting::reportOnce(const QString& path, const char* why)
{
    if (reported_.contains(path))
        return;
    reported_.insert(path);
    qWarning("volnetika: the settings file %s %s; the default settings apply", qPrintable(path), why);
}
