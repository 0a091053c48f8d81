// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's data folder (XDG_DATA_HOME), where the real services keep the class journal,
// moved into a temporary folder for the life of this object.

#include <QFile>
#include <QTemporaryDir>

class TemporaryDataHome {
public:
    TemporaryDataHome() : saved_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path())); }
    ~TemporaryDataHome()
    {
        if (saved_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", saved_);
    }
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};
