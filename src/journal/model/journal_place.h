// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the journal lives: this computer's own file, and the shared folder that the
// teacher's setting `journal/folder` may name, where each computer keeps one file of its
// own, named after the computer, so that no two computers ever write one file.

#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

struct JournalPlace {
    QString localFile;     // this computer's journal, in the user's data folder
    QString sharedFolder;  // empty: the journal is not shared
    QString computer;      // this computer's name, as records carry it

    bool shared() const { return !sharedFolder.isEmpty(); }
    // This computer's file in the shared folder.
    QString sharedFile() const;
};

// Journal files end so.
inline const QString kFileSuffix = QStringLiteral(".sqlite");

// The file name for a computer: the name in lower case (names of computers ignore case,
// and so do Windows folders) with every character a folder may refuse replaced; when
// anything had to be replaced, a short hash of the real name keeps two names apart.
QString fileNameForComputer(const QString& computer);

// The journal files of a folder, by name; nothing when the folder cannot be read.
std::optional<QStringList> journalFilesIn(const QString& folder);

}  // namespace journal
