// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/model/background_copy.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace journal {

namespace {

using namespace std::chrono_literals;
// While records wait, the folder is tried again this often.
constexpr auto kRetryInterval = 30s;
// How long the end of the program waits for a copy under way.
constexpr auto kStopWait = 3s;

}  // namespace

// Shared with the thread, which may outlive the object when a copy hangs at the end.
struct BackgroundCopy::State {
    explicit State(std::function<CopyOutcome()> c) : copy(std::move(c)) {}
    const std::function<CopyOutcome()> copy;
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool requested = true;  // records of an earlier run may wait
    bool stopping = false;
    bool finished = false;
    CopyOutcome last{true, 0, {}};
    // Held while a copy runs, by the thread or by copyNow().
    std::mutex copying;
};

BackgroundCopy::BackgroundCopy(std::function<CopyOutcome()> copy)
    : state_(std::make_shared<State>(std::move(copy))), thread_(&BackgroundCopy::run, state_)
{
}

BackgroundCopy::~BackgroundCopy()
{
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->changed.notify_all();
    if (state_->changed.wait_for(lock, kStopWait, [this] { return state_->finished; })) {
        lock.unlock();
        thread_.join();
    } else {
        thread_.detach();
    }
}

void BackgroundCopy::request()
{
    const std::lock_guard lock(state_->mutex);
    state_->requested = true;
    state_->changed.notify_all();
}

CopyOutcome BackgroundCopy::copyNow()
{
    CopyOutcome outcome;
    {
        const std::lock_guard copying(state_->copying);
        outcome = state_->copy();
    }
    const std::lock_guard lock(state_->mutex);
    state_->last = outcome;
    return outcome;
}

CopyOutcome BackgroundCopy::lastOutcome() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->last;
}

void BackgroundCopy::run(std::shared_ptr<State> state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        const auto due = [&] { return state->requested || state->stopping; };
        if (state->last.done)
            state->changed.wait(lock, due);
        else
            state->changed.wait_for(lock, kRetryInterval, due);
        // A result recorded just before the end still gets its copy (within the end's wait).
        const bool last = state->stopping;
        if (last && !state->requested)
            break;
        state->requested = false;
        lock.unlock();
        CopyOutcome outcome;
        {
            const std::lock_guard copying(state->copying);
            outcome = state->copy();
        }
        lock.lock();
        state->last = outcome;
        if (last)
            break;
    }
    state->finished = true;
    state->changed.notify_all();
}

}  // namespace journal
