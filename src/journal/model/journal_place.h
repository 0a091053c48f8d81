// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the journal lives: this computer's own file, and the shared folder that the
// teacher's setting `journal/folder` may name, where each computer keeps one file of its
// own, named after the computer, so that no two computers ever write one file. A result
// that this computer's file cannot take at the moment waits in a second file beside it.

#include "journal/model/server_address.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace journal {

struct JournalPlace {
    QString localFile;     // this computer's journal, in the user's data folder
    QString sharedFolder;  // empty: the journal is not shared
    QString computer;      // this computer's name, as records carry it
    // The teacher's public key (raw bytes) that records are sealed to in the shared folder;
    // empty: none is set, and records wait on this computer.
    QByteArray teacherPublicKey{};
    // The user account this program runs under, for a file of its own in the shared folder
    // when the computer's file there belongs to another account.
    QString account{};
    // The school's journal server (setting `journal/server`): records go there instead of to
    // a shared folder.
    ServerAddress server{};

    bool shared() const { return !sharedFolder.isEmpty(); }
    // Records wait in the outbox of the local file until the shared folder or the server has them.
    bool sends() const { return shared() || server.set(); }
    // This computer's file in the shared folder.
    QString sharedFile() const;
    // This account's own file in the shared folder: the computer's name, a dot (which no
    // computer's file name holds) and a short hash of the account's name.
    QString accountFile() const;
    // Results waiting while the local file cannot take them (another program holds it).
    QString pendingFile() const;
};

// Journal files end so.
inline const QString kFileSuffix = QStringLiteral(".sqlite");

// A file that could not be read or written, or was read with a remark, and why.
struct FileProblem {
    QString file;
    QString reason;
};

// A file larger than this is never read: a class's journal over years stays far below.
inline constexpr qint64 kMaxFileBytes = qint64(512) << 20;

// The file name for a computer: the name in lower case (names of computers ignore case,
// and so do Windows folders) with every character a folder may refuse replaced; when
// anything had to be replaced, a short hash of the real name keeps two names apart.
QString fileNameForComputer(const QString& computer);
// Whether a file of the shared folder is the computer's own: its file, or an account's file of it.
bool fileBelongsToComputer(const QString& fileName, const QString& computer);

// What a folder holds under journal names: the regular files to read, and every other
// entry named so (a folder, a pipe or device, a link that leads out of the folder, a file
// too large) with the reason it is skipped.
struct FolderListing {
    QStringList files;
    std::vector<FileProblem> skipped;
};

// The journal entries of a folder, by name; nothing when the folder cannot be read.
std::optional<FolderListing> journalFilesIn(const QString& folder, qint64 maxFileBytes = kMaxFileBytes);

}  // namespace journal
