// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread that copies waiting records to the shared folder or sends them to the journal
// server, so that a slow or unplugged network folder or a server that is down never holds up
// a pupil's window. It copies when asked, and while records still wait, again every half minute.

#include "journal/model/shared_copy.h"

#include <functional>
#include <memory>
#include <thread>

namespace journal {

class BackgroundCopy {
public:
    // `copy` copies or sends what waits (copyWaitingRecords, sendWaitingRecords); it runs on
    // the thread, or on the caller's in copyNow(), never twice at once.
    explicit BackgroundCopy(std::function<CopyOutcome()> copy);
    // Makes a copy still asked for and waits a few seconds for it; a copy stuck on a dead
    // network folder is left to end with the program (its transaction is then rolled back,
    // and the records still wait in the local file).
    ~BackgroundCopy();
    BackgroundCopy(const BackgroundCopy&) = delete;
    BackgroundCopy& operator=(const BackgroundCopy&) = delete;

    // Asks for a copy soon; returns at once.
    void request();
    // Copies now, on the calling thread, never at the same time as the background one.
    CopyOutcome copyNow();
    // How the last copy went.
    CopyOutcome lastOutcome() const;

private:
    struct State;
    static void run(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace journal
