// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the class journal keeps: one record for each judged piece of a pupil's work.

#include "platform/model/judged_result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

// The kinds of work and a judged result are the windows' own (platform/model/judged_result.h).
using results::kWorks;
using results::Result;
using results::Work;

// The key a work is stored under: short ASCII, never changed once files carry it.
QString workKey(Work work);
std::optional<Work> workFromKey(const QString& key);
// The Russian name shown to the teacher; a key a newer program wrote shows as it is.
QString workTitle(const QString& key);

// Why the teacher should look twice at a record as read.
enum class Doubt {
    TextCut = 0x1,        // a text was longer than the reader takes and is shown cut
    OtherComputer = 0x2,  // it lies in the shared file of another computer than its own
    IdRepeats = 0x4,      // another file holds a record of the same id with other content
    SealBroken = 0x8,     // its sealed part does not open with the teacher's key: it was changed
};
Q_DECLARE_FLAGS(Doubts, Doubt)

// A result as the journal keeps it.
struct Record {
    QString uid;          // unique across every computer, so that copies are recognised; a pass's id
    QDateTime recordedAt;  // UTC
    QString computer;
    QString pupil;
    QString work;  // workKey()
    std::optional<int> mark;
    std::optional<bool> right;
    QString details;
    // The files the record was read from (the local file and a shared copy may both hold it).
    QStringList sources;
    Doubts doubts;
};

// The same record in two files: everything but where it was read from and the doubts.
bool sameContent(const Record& a, const Record& b);

}  // namespace journal

Q_DECLARE_OPERATORS_FOR_FLAGS(journal::Doubts)
