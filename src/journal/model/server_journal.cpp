// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/server_journal.h"

#include "journal/model/journal_file.h"
#include "journal/model/journal_texts.h"
#include "journal/model/server_connection.h"
#include "journal/model/server_texts.h"

#include <QFileInfo>

namespace journal {

namespace {

// Records sent in one transaction: a long outbox (days without a server) goes in steps, each
// of which stays sent when a later one is cut off.
constexpr std::size_t kBatch = 500;

}  // namespace

CopyOutcome sendWaitingRecords(const JournalPlace& place)
{
    CopyOutcome outcome;
    // With no server, or no local file yet, nothing waits, so the outcome is done at once.
    if (!place.server.set() || !QFileInfo::exists(place.localFile)) {
        outcome.done = true;
        return outcome;
    }
    // On a read failure waitingRecordsOf has already filled outcome.problem, and done stays false.
    const std::optional<std::vector<Record>> waiting = waitingRecordsOf(place.localFile, outcome.problem);
    if (!waiting)
        return outcome;
    if (waiting->empty()) {
        outcome.done = true;
        return outcome;
    }
    ServerConnection server(place.server, place.server.pupils);
    if (!server.open()) {
        outcome.problem = server.error();
        return outcome;
    }
    JournalFile local(place.localFile, JournalFile::Mode::WriteLocal);
    // 1200 waiting records go as three batches: 0–499, 500–999, then 1000–1199, where min(500,
    // 200) sizes the last one.
    for (std::size_t first = 0; first < waiting->size(); first += kBatch) {
        const auto begin = waiting->begin() + static_cast<std::ptrdiff_t>(first);
        const std::vector<Record> batch(begin, begin + static_cast<std::ptrdiff_t>(std::min(kBatch, waiting->size() - first)));
        if (!server.add(batch)) {
            outcome.problem = server.error();
            return outcome;
        }
        // The local file is opened only after the server has committed the first batch. A failure
        // here returns with earlier batches already marked, and copied counts only those.
        if ((first == 0 && !local.open()) || !local.markCopied(batch)) {
            outcome.problem = fileProblem(local);
            return outcome;
        }
        outcome.copied += static_cast<int>(batch.size());
    }
    outcome.done = true;
    return outcome;
}

FileContents readServer(const ServerAddress& server, const ServerLogin& teacher, const ReadLimits& limits)
{
    // The contents carry the server's name even when nothing is read, so that any remark belongs
    // to that source.
    FileContents contents{server.name(), false, {}, {}};
    if (teacher.empty()) {
        contents.remarks << text::kNoTeacherLogin;
        return contents;
    }
    ServerConnection connection(server, teacher);
    std::optional<std::vector<Record>> records;
    // readAll runs only on an open connection. A failure in either step leaves records empty, and
    // error() gives the reason.
    if (connection.open())
        records = connection.readAll(limits);
    if (!records) {
        contents.remarks << connection.error();
        return contents;
    }
    contents.read = true;
    contents.records = std::move(*records);
    if (connection.rowsCut())
        contents.remarks << text::kRowsCut.counted(limits.rows);
    if (connection.textsCut() > 0)
        contents.remarks << text::kTextsCut.counted(limits.textLength).arg(connection.textsCut());
    return contents;
}

std::optional<QString> deleteOnServer(const ServerAddress& server, const ServerLogin& teacher, const QStringList& uids)
{
    if (teacher.empty())
        return text::kNoTeacherLogin;
    ServerConnection connection(server, teacher);
    // Success returns no text. Otherwise the error comes from whichever of open or remove failed.
    if (connection.open() && connection.remove(uids))
        return std::nullopt;
    return connection.error();
}

}  // namespace journal
