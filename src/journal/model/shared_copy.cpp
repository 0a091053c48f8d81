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
    JournalFile local(place.localFile, JournalFile::Mode::WriteLocal);
    if (!local.open()) {
        outcome.problem = fileProblem(local);
        return outcome;
    }
    const auto waiting = local.waiting();
    if (!waiting) {
        outcome.problem = fileProblem(local);
        return outcome;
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
    QStringList uids;
    for (const Record& r : *waiting)
        uids << r.uid;
    if (!local.markCopied(uids)) {
        outcome.problem = fileProblem(local);
        return outcome;
    }
    outcome.copied = static_cast<int>(uids.size());
    outcome.done = true;
    return outcome;
}

}  // namespace journal
