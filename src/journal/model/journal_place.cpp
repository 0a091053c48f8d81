// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_place.h"

#include <QCryptographicHash>
#include <QDir>

namespace journal {

namespace {

// Letters and digits of any alphabet, and - and _, are safe on every file system a school
// folder is likely to be shared from.
bool safeInFileName(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

}  // namespace

QString JournalPlace::sharedFile() const { return QDir(sharedFolder).filePath(fileNameForComputer(computer)); }

QString fileNameForComputer(const QString& computer)
{
    const QString lower = computer.trimmed().toLower();
    QString name;
    for (QChar c : lower)
        name += safeInFileName(c) ? c : QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("computer");
    if (name != lower) {
        const QByteArray hash = QCryptographicHash::hash(computer.toUtf8(), QCryptographicHash::Sha1).toHex();
        name += QLatin1Char('-') + QString::fromLatin1(hash.left(8));
    }
    return name + kFileSuffix;
}

std::optional<QStringList> journalFilesIn(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    QStringList files;
    const QStringList names = dir.entryList({QLatin1Char('*') + kFileSuffix}, QDir::Files,
                                            QDir::Name);
    for (const QString& name : names)
        files << dir.filePath(name);
    return files;
}

}  // namespace journal
