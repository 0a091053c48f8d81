// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copying this computer's waiting records into its own file in the shared folder.

#include "journal/model/journal_place.h"

#include <QString>

namespace journal {

struct CopyOutcome {
    bool done = false;     // nothing waits any more
    int copied = 0;        // records copied this time
    QString problem;       // why records still wait
};

// A computer's file in the shared folder: its owner writes it, the folder's group (the
// teachers') reads it and deletes records from it, nobody else reaches it.
inline constexpr int kSharedFileMode = 0660;

// Copies the records of the local outbox, sealed to the teacher's public key, to the shared
// file in one transaction, then takes them out of the outbox; a crash between the two only
// copies them again, and the shared file keeps one copy of each record, its latest version.
// The shared folder itself is never created (an unplugged network folder must not turn into a
// local one). When the computer's file there cannot be written by this account (another
// account made it, or it was made read-only), the records go to a file of this account's own
// (JournalPlace::accountFile); a file that is damaged or of a newer program is left as it is,
// and so is one this account cannot write either: the records wait. Without the teacher's
// public key they wait too.
CopyOutcome copyWaitingRecords(const JournalPlace& place);

}  // namespace journal
