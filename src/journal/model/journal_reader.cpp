// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/journal_reader.h"

#include "journal/model/journal_texts.h"
#include "journal/model/server_journal.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace journal {

namespace {

// Adds one file's outcome to what the teacher sees.
void addFile(FileContents file, RecordMerge& merge, JournalContents& contents)
{
    // An unread file adds no records; its remarks are the reasons and go to problems instead.
    if (!file.read) {
        for (const QString& reason : file.remarks)
            contents.problems.push_back({file.file, reason});
        return;
    }
    ++contents.filesRead;
    const RecordMerge::Added added = merge.add(std::move(file.records));
    for (const QString& remark : file.remarks)
        contents.remarks.push_back({file.file, remark});
    // Repeated ids are named against the file whose records met an id already held; the earlier
    // file's records are marked but not named.
    if (added.repeatedIds > 0)
        contents.remarks.push_back({file.file, text::kIdsRepeat.arg(added.repeatedIds)});
}

// Files merge in a fixed order, local file, shared files, then `more`, so on equal recordedAt the
// stable sort keeps that order; skipped entries become problems before any read.
JournalContents mergedContents(const JournalSources& sources, const ReadLimits& limits, const TeacherKey* key,
                               std::vector<FileContents> more = {})
{
    JournalContents contents;
    RecordMerge merge;
    for (const FileProblem& skipped : sources.skipped)
        contents.problems.push_back(skipped);
    if (!sources.localFile.isEmpty())
        addFile(readJournalFile(sources.localFile, false, limits, key), merge, contents);
    for (const QString& path : sources.sharedFiles)
        addFile(readJournalFile(path, true, limits, key), merge, contents);
    for (FileContents& other : more)
        addFile(std::move(other), merge, contents);
    contents.records = merge.takeRecords();
    std::stable_sort(contents.records.begin(), contents.records.end(),
                     [](const Record& a, const Record& b) { return a.recordedAt < b.recordedAt; });
    return contents;
}

}  // namespace

JournalSources journalSources(const JournalPlace& place)
{
    JournalSources sources;
    // Nothing recorded on this computer yet is no problem to report.
    if (QFileInfo::exists(place.localFile))
        sources.localFile = place.localFile;
    if (!place.shared())
        return sources;
    // An unreadable folder is one problem for the whole folder; the local file is still read.
    if (const auto listing = journalFilesIn(place.sharedFolder)) {
        sources.sharedFiles = listing->files;
        sources.skipped = listing->skipped;
    } else {
        sources.skipped.push_back({place.sharedFolder, text::kFolderUnreadable});
    }
    return sources;
}

FileContents readJournalFile(const QString& path, bool computersFile, const ReadLimits& limits, const TeacherKey* key)
{
    FileContents contents{path, false, {}, {}};
    JournalFile file(path, JournalFile::Mode::Read, limits);
    file.openWith(key);
    std::optional<std::vector<Record>> records;
    // readAll runs only on an opened file; either failure leaves records empty and the file's
    // error as the one remark.
    if (file.open())
        records = file.readAll();
    if (!records) {
        contents.remarks << file.error();
        return contents;
    }
    contents.read = true;
    contents.records = std::move(*records);
    if (file.rowsCut())
        contents.remarks << text::kRowsCut.counted(limits.rows);
    if (file.textsCut() > 0)
        contents.remarks << text::kTextsCut.counted(limits.textLength).arg(file.textsCut());
    if (file.sealsBroken() > 0)
        contents.remarks << text::kSealsBroken.arg(file.sealsBroken());
    if (file.sealedUnread() > 0)
        contents.remarks << text::kSealedUnread.arg(file.sealedUnread());
    // The local file is not checked for foreign computers; only files read as computers' files
    // are.
    if (!computersFile)
        return contents;
    // A computer writes only its own file: a record of another one there was put there by hand.
    const QString name = QFileInfo(path).fileName();
    int others = 0;
    QString checkedComputer;
    bool checkedMatches = true;
    for (Record& r : contents.records) {
        // The last computer's result is reused while consecutive records share it, saving a hash
        // per record; a computer that alternates is checked again each time.
        if (r.computer != checkedComputer) {  // records of one file mostly share their computer
            checkedComputer = r.computer;
            checkedMatches = fileBelongsToComputer(name, r.computer);
        }
        if (!checkedMatches) {
            r.doubts |= Doubt::OtherComputer;
            ++others;
        }
    }
    if (others > 0)
        contents.remarks << text::kOtherComputers.arg(others);
    return contents;
}

JournalContents readJournal(const JournalPlace& place, const ReadLimits& limits, const TeacherKey* key,
                            const ServerLogin& teacher)
{
    // The server's contents are read first but merged last, after every file.
    std::vector<FileContents> server;
    if (place.server.set())
        server.push_back(readServer(place.server, teacher, limits));
    return mergedContents(journalSources(place), limits, key, std::move(server));
}

JournalContents readJournalFiles(const QStringList& files, const QString& localFile, const ReadLimits& limits,
                                 const TeacherKey* key)
{
    JournalSources sources;
    for (const QString& path : files) {
        // Plain string equality decides which path is the local file; any other spelling of it is
        // read as a computer's file and checked for foreign records.
        if (path == localFile)
            sources.localFile = path;
        else
            sources.sharedFiles << path;
    }
    return mergedContents(sources, limits, key);
}

std::vector<FileProblem> deleteRecords(const std::vector<Record>& records, const JournalPlace& place)
{
    // A record held by several files is deleted from each of its sources; std::map groups the uids
    // so each file is opened once, in path order.
    std::map<QString, QStringList> uidsByFile;
    for (const Record& r : records)
        for (const QString& source : r.sources)
            uidsByFile[source] << r.uid;
    std::vector<FileProblem> problems;
    for (const auto& [path, uids] : uidsByFile) {
        const auto mode = path == place.localFile ? JournalFile::Mode::WriteLocal : JournalFile::Mode::WriteShared;
        JournalFile file(path, mode);
        // remove runs only when open succeeded; either failure reports that file's error, and the
        // other files are still processed.
        if (!file.open() || !file.remove(uids))
            problems.push_back({path, file.error()});
    }
    return problems;
}

}  // namespace journal
