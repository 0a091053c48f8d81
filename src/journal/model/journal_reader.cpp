// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_reader.h"

#include "journal/model/journal_file.h"
#include "journal/model/journal_texts.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <map>

namespace journal {

JournalContents readJournal(const JournalPlace& place)
{
    QStringList files;
    // Nothing recorded on this computer yet is no problem to report.
    if (QFileInfo::exists(place.localFile))
        files << place.localFile;
    std::vector<FileProblem> folderProblems;
    if (place.shared()) {
        if (const auto shared = journalFilesIn(place.sharedFolder))
            files << *shared;
        else
            folderProblems.push_back({place.sharedFolder, text::kFolderUnreadable});
    }
    JournalContents contents = readJournalFiles(files);
    contents.problems.insert(contents.problems.begin(), folderProblems.begin(), folderProblems.end());
    return contents;
}

JournalContents readJournalFiles(const QStringList& files)
{
    JournalContents contents;
    QHash<QString, std::size_t> byUid;
    for (const QString& path : files) {
        JournalFile file(path, JournalFile::Mode::Read);
        std::optional<std::vector<Record>> records;
        if (file.open())
            records = file.readAll();
        if (!records) {
            contents.problems.push_back({path, file.error()});
            continue;
        }
        ++contents.filesRead;
        for (Record& r : *records) {
            if (const auto seen = byUid.constFind(r.uid); seen != byUid.cend()) {
                contents.records[*seen].sources << path;
                continue;
            }
            byUid.insert(r.uid, contents.records.size());
            contents.records.push_back(std::move(r));
        }
    }
    std::stable_sort(contents.records.begin(), contents.records.end(),
                     [](const Record& a, const Record& b) { return a.recordedAt < b.recordedAt; });
    return contents;
}

std::vector<FileProblem> deleteRecords(const std::vector<Record>& records, const JournalPlace& place)
{
    std::map<QString, QStringList> uidsByFile;
    for (const Record& r : records)
        for (const QString& source : r.sources)
            uidsByFile[source] << r.uid;
    std::vector<FileProblem> problems;
    for (const auto& [path, uids] : uidsByFile) {
        const auto mode = path == place.localFile ? JournalFile::Mode::WriteLocal : JournalFile::Mode::WriteShared;
        JournalFile file(path, mode);
        if (!file.open() || !file.remove(uids))
            problems.push_back({path, file.error()});
    }
    return problems;
}

}  // namespace journal
