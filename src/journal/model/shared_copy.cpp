// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/shared_copy.h"

#include "journal/model/journal_file.h"
#include "journal/model/journal_texts.h"

#include <QFileInfo>

namespace journal {

namespace {

// Whether this account may write a file of the shared folder: a computer's file belongs to the
// account that made it, and in a drop-box folder no other account may write it. A file that
// nobody may write was made read-only on purpose (also for an administrator, whom the system
// would let).
bool writableHere(const QString& path)
{
    const QFileInfo file(path);
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return file.isWritable() && (file.permissions() & kAnyWrite) != 0;
}

// The computer's file, or this account's own when the computer's belongs to another account.
QString targetFile(const JournalPlace& place)
{
    const QString own = place.sharedFile();
    return !QFileInfo::exists(own) || writableHere(own) ? own : place.accountFile();
}

}  // namespace

CopyOutcome copyWaitingRecords(const JournalPlace& place)
{
    CopyOutcome outcome;
    // Not shared, or nothing ever recorded here: nothing waits.
    if (!place.shared() || !QFileInfo::exists(place.localFile)) {
        outcome.done = true;
        return outcome;
    }
    // Read first: the local file is opened for writing only when records were copied, so
    // that the copy never meets the pupil's window creating the file.
    const std::optional<std::vector<Record>> waiting = waitingRecordsOf(place.localFile, outcome.problem);
    if (!waiting)
        return outcome;
    if (waiting->empty()) {
        outcome.done = true;
        return outcome;
    }
    // Records in the folder are sealed to the teacher: without the key they wait here.
    if (place.teacherPublicKey.isEmpty()) {
        outcome.problem = text::kNoTeacherKey;
        return outcome;
    }
    if (!QFileInfo(place.sharedFolder).isDir()) {
        outcome.problem = QStringLiteral("%1: %2").arg(place.sharedFolder, text::kFolderMissing.toString());
        return outcome;
    }
    JournalFile shared(targetFile(place), JournalFile::Mode::WriteShared);
    // The owner writes, the teacher's group (the folder's, see the guide) reads and deletes.
    shared.setCreateMode(kSharedFileMode);
    shared.sealTo(place.teacherPublicKey);
    if (!shared.open() || !shared.insert(*waiting, false)) {
        outcome.problem = fileProblem(shared);
        return outcome;
    }
    JournalFile local(place.localFile, JournalFile::Mode::WriteLocal);
    if (!local.open() || !local.markCopied(*waiting)) {
        outcome.problem = fileProblem(local);
        return outcome;
    }
    outcome.copied = static_cast<int>(waiting->size());
    outcome.done = true;
    return outcome;
}

}  // namespace journal
