// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_place.h"

#include <QCryptographicHash>
#include "journal/model/journal_texts.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace journal {

namespace {

// Letters and digits of any alphabet, and - and _, are safe on every file system a school
// folder is likely to be shared from.
bool safeInFileName(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Why an entry of the shared folder is not read; empty when it is a file to read.
QString whySkipped(const QFileInfo& entry, const QString& canonicalFolder, qint64 maxFileBytes)
{
    // A link counts only when it resolves and its target sits directly in the listed folder; a
    // dangling link, or one into a subfolder or elsewhere, is skipped.
    if (entry.isSymLink()) {
        const QString target = entry.canonicalFilePath();
        if (target.isEmpty() || QFileInfo(target).dir().canonicalPath() != canonicalFolder)
            return text::kLinkOutside;
    }
    // QFileInfo follows a link inside the folder to what it names.
    if (entry.isDir())
        return text::kIsAFolder;
    if (!entry.isFile())
        return text::kNotARegularFile;
    // The size in whole MiB, rounded down: 600.5 MiB reads as 600.
    if (entry.size() > maxFileBytes)
        return text::kTooLarge.arg(entry.size() >> 20);
    return {};
}

}  // namespace

QString JournalPlace::sharedFile() const { return QDir(sharedFolder).filePath(fileNameForComputer(computer)); }

QString JournalPlace::accountFile() const
{
    const QString own = fileNameForComputer(computer);
    // The first 8 hex digits of the SHA-1 of the account name in UTF-8 tell accounts apart.
    const QByteArray hash = QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Example: computer "pc-1" gives "pc-1.<8 hex>.sqlite" in the shared folder.
    return QDir(sharedFolder).filePath(own.chopped(kFileSuffix.size()) + QLatin1Char('.') + QString::fromLatin1(hash.left(8)) +
                                       kFileSuffix);
}

QString JournalPlace::pendingFile() const
{
    const QFileInfo local(localFile);
    // completeBaseName drops only the last suffix: "/data/journal.sqlite" gives
    // "/data/journal-pending.sqlite" beside it.
    return local.dir().filePath(local.completeBaseName() + QStringLiteral("-pending") + kFileSuffix);
}

QString fileNameForComputer(const QString& computer)
{
    const QString lower = computer.trimmed().toLower();
    QString name;
    // Example: "Room 12" becomes "room_12"; since that differs from "room 12", a hash of the
    // untrimmed, original-case name is added, so "Room 12" and "room 12" get different files.
    for (QChar c : lower)
        name += safeInFileName(c) ? c : QLatin1Char('_');
    // An empty or blank name becomes "computer", and because that differs from the empty
    // lower-case name, a hash suffix follows too.
    if (name.isEmpty())
        name = QStringLiteral("computer");
    if (name != lower) {
        const QByteArray hash = QCryptographicHash::hash(computer.toUtf8(), QCryptographicHash::Sha1).toHex();
        name += QLatin1Char('-') + QString::fromLatin1(hash.left(8));
    }
    return name + kFileSuffix;
}

bool fileBelongsToComputer(const QString& fileName, const QString& computer)
{
    const QString own = fileNameForComputer(computer);
    if (fileName.compare(own, Qt::CaseInsensitive) == 0)
        return true;
    // "<computer>.<8 hex digits>.sqlite"
    const QString base = own.chopped(kFileSuffix.size()) + QLatin1Char('.');
    constexpr int kHashLength = 8;
    // The length must be exactly the base, 8 characters and the suffix; the base ends in a dot,
    // which fileNameForComputer never emits, so no computer's own file matches here.
    if (fileName.size() != base.size() + kHashLength + kFileSuffix.size() || !fileName.startsWith(base, Qt::CaseInsensitive) ||
        !fileName.endsWith(kFileSuffix, Qt::CaseInsensitive))
        return false;
    for (const QChar c : fileName.mid(base.size(), kHashLength))
        if (!std::isxdigit(c.unicode() < 0x80 ? static_cast<unsigned char>(c.unicode()) : 0))
            return false;
    return true;
}

std::optional<FolderListing> journalFilesIn(const QString& folder, qint64 maxFileBytes)
{
    const QDir dir(folder);
    // A missing or unreadable folder yields no listing at all, unlike an empty one.
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    const QString canonicalFolder = dir.canonicalPath();
    FolderListing listing;
    // Every kind of entry, so that none named like a journal passes unnamed.
    const QFileInfoList entries = dir.entryInfoList({QLatin1Char('*') + kFileSuffix},
                                                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (const QString why = whySkipped(entry, canonicalFolder, maxFileBytes); !why.isEmpty())
            listing.skipped.push_back({entry.filePath(), why});
        else
            listing.files << entry.filePath();
    }
    return listing;
}

}  // namespace journal
