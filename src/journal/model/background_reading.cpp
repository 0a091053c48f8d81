// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/background_reading.h"

#include "journal/model/journal_reader.h"
#include "journal/model/server_journal.h"
#include "journal/model/shared_copy.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace journal {

namespace {

// How long the end of a reading waits for the file under way.
constexpr auto kStopWait = std::chrono::seconds(2);

}  // namespace

// Shared with the thread, which may outlive the object when a file does not let go.
struct BackgroundReading::State {
    State(JournalPlace p, ReadLimits l, ServerLogin t, std::shared_ptr<const TeacherKey> k)
        : place(std::move(p)), limits(l), teacher(std::move(t)), key(std::move(k))
    {
        limits.cancelled = &cancelled;
    }
    const JournalPlace place;
    ReadLimits limits;
    const ServerLogin teacher;
    const std::shared_ptr<const TeacherKey> key;
    std::atomic_bool cancelled = false;
    mutable std::mutex mutex;
    std::condition_variable ended;
    std::vector<FileContents> read;
    bool finished = false;

    void hand(FileContents contents)
    {
        const std::lock_guard lock(mutex);
        read.push_back(std::move(contents));
    }
};

BackgroundReading::BackgroundReading(JournalPlace place, ReadLimits limits, ServerLogin teacher,
                                     std::shared_ptr<const TeacherKey> key)
    : state_(std::make_shared<State>(std::move(place), limits, std::move(teacher), std::move(key))),
      thread_(&BackgroundReading::run, state_)
{
}

BackgroundReading::~BackgroundReading()
{
    state_->cancelled = true;
    std::unique_lock lock(state_->mutex);
    if (state_->ended.wait_for(lock, kStopWait, [this] { return state_->finished; })) {
        lock.unlock();
        thread_.join();
    } else {
        thread_.detach();
    }
}

std::vector<FileContents> BackgroundReading::takeRead()
{
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->read, {});
}

bool BackgroundReading::finished() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->finished;
}

void BackgroundReading::run(std::shared_ptr<State> state)
{
    // This computer's waiting records first, so that the folder or the server shows them too.
    if (state->place.server.set())
        sendWaitingRecords(state->place);
    else if (state->place.shared())
        copyWaitingRecords(state->place);
    const JournalSources sources = journalSources(state->place);
    for (const FileProblem& skipped : sources.skipped)
        state->hand({skipped.file, false, {skipped.reason}, {}});
    QStringList files = sources.sharedFiles;
    if (!sources.localFile.isEmpty())
        files.prepend(sources.localFile);
    for (const QString& path : files) {
        if (state->cancelled)
            break;
        state->hand(readJournalFile(path, path != sources.localFile, state->limits, state->key.get()));
    }
    // The server ends a statement that runs too long by itself; a cancelled reading still
    // waits for it, on this thread only.
    if (state->place.server.set() && !state->cancelled)
        state->hand(readServer(state->place.server, state->teacher, state->limits));
    const std::lock_guard lock(state->mutex);
    state->finished = true;
    state->ended.notify_all();
}

}  // namespace journal
