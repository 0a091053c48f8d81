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

// Copies the records of the local outbox to the shared file in one transaction, then takes
// them out of the outbox; a crash between the two only copies them again, and the shared
// file keeps one copy of each record, its latest version. The shared folder itself is never created (an unplugged network
// folder must not turn into a local one), and a shared file that is damaged, read-only or
// of a newer program is left as it is: the records wait.
CopyOutcome copyWaitingRecords(const JournalPlace& place);

}  // namespace journal
