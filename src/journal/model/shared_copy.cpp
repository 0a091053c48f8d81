// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/shared_copy.h"

#include "journal/model/journal_file.h"
#include "journal/model/journal_texts.h"

#include <QFileInfo>

namespace journal {

namespace {

QString fileProblem(const JournalFile& file) { return QFileInfo(file.path()).fileName() + QStringLiteral(": ") + file.error(); }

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
    std::optional<std::vector<Record>> waiting;
    {
        JournalFile reader(place.localFile, JournalFile::Mode::Read);
        if (reader.open())
            waiting = reader.waiting();
        if (!waiting) {
            outcome.problem = fileProblem(reader);
            return outcome;
        }
    }
    if (waiting->empty()) {
        outcome.done = true;
        return outcome;
    }
    if (!QFileInfo(place.sharedFolder).isDir()) {
        outcome.problem = place.sharedFolder + QStringLiteral(": ") + text::kFolderMissing;
        return outcome;
    }
    JournalFile shared(place.sharedFile(), JournalFile::Mode::WriteShared);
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
