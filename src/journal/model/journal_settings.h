// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the journal lives, as the teacher's settings say: `journal/folder` for a shared
// folder, `journal/server…` for the school's journal server, which wins when both are set;
// `journal/teacherPublicKey` for the key records are sealed to in the folder.

#include "journal/model/journal_place.h"

#include <functional>

namespace journal {

// `setting` gives a key's value, empty when nobody set it.
JournalPlace journalPlaceFromSettings(QString localFile, QString computer,
                                      const std::function<QString(const QString&)>& setting);

}  // namespace journal
