// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record as the shared folder keeps it: what says who did what and how it went (the pupil's
// name, the mark, the verdict, the typed answers) sealed to the teacher's public key, so that
// whoever can read the file still reads no name and no mark. The id, the time, the computer
// and the work stay in the clear, for the files' own bookkeeping, and are sealed as well: a
// sealed part moved to another record, or a record whose clear part was changed, does not open.

#include "journal/model/record.h"

#include <QByteArray>

namespace journal {

class TeacherKey;

// A sealed record takes at most this many bytes; a longer one in a file does not open.
inline constexpr int kMaxSealedBytes = 64 * 1024;

// The record's sealed part; empty when the key is no public key.
QByteArray sealRecord(const Record& record, const QByteArray& publicKey);

// Fills in the record's sealed fields from its sealed part; false, with the record untouched,
// when the part does not open with the key or does not belong to this record.
bool openRecord(Record& record, const QByteArray& sealed, const TeacherKey& key);

}  // namespace journal
