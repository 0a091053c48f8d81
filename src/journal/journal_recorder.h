// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the windows' judged results in the class journal.

#include "platform/result_recorder.h"

class JournalAccess;
class Services;

class JournalRecorder final : public ResultRecorder {
public:
    // `services` asks the pupil's name and tells the pupil when a result waits.
    JournalRecorder(Services& services, JournalAccess& journals) : services_(services), journals_(journals) {}
    void record(results::Result result, PupilName name = PupilName::Given) override;

private:
    Services& services_;
    JournalAccess& journals_;
};
