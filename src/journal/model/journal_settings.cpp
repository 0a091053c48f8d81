// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_settings.h"

#include "journal/model/teacher_credentials.h"

namespace journal {

JournalPlace journalPlaceFromSettings(QString localFile, QString computer,
                                      const std::function<QString(const QString&)>& setting)
{
    JournalPlace place{std::move(localFile), setting(QStringLiteral("journal/folder")).trimmed(), std::move(computer)};
    place.server = serverFromSettings(setting);
    place.teacherPublicKey = publicKeyFromText(setting(kTeacherPublicKey));
    // A school with a journal server keeps its journal there, not in a shared folder.
    if (place.server.set())
        place.sharedFolder.clear();
    return place;
}

}  // namespace journal
