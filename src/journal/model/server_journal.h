// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class journal on the school's server: this computer's waiting records sent there, and
// the teacher's reading and deleting with the teacher's own login.

#include "journal/model/journal_file.h"
#include "journal/model/journal_merge.h"
#include "journal/model/journal_place.h"
#include "journal/model/shared_copy.h"

#include <vector>

namespace journal {

// Sends the records of the local outbox to the server through the pupils' login, a batch
// per transaction, and takes each batch out of the outbox once the server has committed it;
// a cut between the two only sends them again, and the server keeps one copy of each record.
// A server that cannot be reached leaves them waiting.
CopyOutcome sendWaitingRecords(const JournalPlace& place);

// The server's records, read with the teacher's login within the limits, as one more source
// of the teacher's window (its name is the server's).
FileContents readServer(const ServerAddress& server, const ServerLogin& teacher, const ReadLimits& limits = {});

// Deletes the records on the server with the teacher's login and checks that they are gone;
// the reason when it did not hold.
std::optional<QString> deleteOnServer(const ServerAddress& server, const ServerLogin& teacher, const QStringList& uids);

}  // namespace journal
