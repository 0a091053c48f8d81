// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's setting (the access number): machine-wide first, then the user's own. The
// teacher's password and keys (journal/teacher…) come together from the first file that
// sets any of them.
// On Windows both live in the registry; elsewhere they are INI files, and only a regular
// file of a sensible size is read, so that a path made into a pipe, a device or a folder
// can neither hang the program nor feed it without end.

#include <QSet>
#include <QString>

struct TeacherSettingFiles {
    QString machineWide;  // Linux: /etc/xdg/Volnetika/Volnetika.conf
    QString users;        // Linux: ~/.config/Volnetika/Volnetika.conf ($XDG_CONFIG_HOME)
};

// Where this system keeps the two files.
TeacherSettingFiles teacherSettingFiles();

// A settings file larger than this is no teacher's file: it is not read.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

class TeacherSetting {
public:
    explicit TeacherSetting(TeacherSettingFiles files = teacherSettingFiles());

    // The value of key; empty when nobody set it, or when the file that would say it
    // cannot be read (each such file is reported once on stderr).
    QString value(const QString& key);

private:
    enum class Found { Value, NoValue, Unreadable };
    Found readFile(const QString& path, const QString& key, QString& value);
    void reportOnce(const QString& path, const char* why);

    TeacherSettingFiles files_;
    QSet<QString> reported_;
};
