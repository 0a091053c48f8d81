// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList journalLibraryFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // VOLNETIKA_JOURNAL_LIBRARY_DIR: the installed library's folder relative to the program's
    // (cmake/Program.cmake).
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(VOLNETIKA_JOURNAL_LIBRARY_DIR)))};
}

JournalLibrary* loadJournalLibrary(const QStringList& folders, QString& problem)
{
    using Entry = JournalLibrary* (*)();
    QStringList reasons;
    for (const QString& folder : folders) {
        // The library stays loaded until the program ends (QLibrary never unloads it by itself).
        QLibrary candidate(QDir(folder).filePath(QLatin1String(kJournalLibraryName)));
        if (const auto entry = reinterpret_cast<Entry>(candidate.resolve(kJournalLibraryEntry)))
            return entry();
        reasons << candidate.errorString();
    }
    problem = reasons.join(QStringLiteral("; "));
    return nullptr;
}
