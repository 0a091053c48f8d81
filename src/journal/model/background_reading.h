// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's reading of the journal on a thread of its own: this computer's waiting
// records copied to the shared folder or sent to the server first, then each file read within
// the limits and handed over as soon as it is read, so that the window shows them while the
// rest are read, and last the server's records, read with the teacher's login.

#include "journal/model/journal.h"
#include "journal/model/journal_file.h"

#include <memory>
#include <thread>

namespace journal {

class TeacherKey;

class BackgroundReading final : public JournalReading {
public:
    // Sealed records open with the key (none: they are left out and counted); the server is read
    // with the teacher's login.
    BackgroundReading(JournalPlace place, ReadLimits limits, ServerLogin teacher = {},
                      std::shared_ptr<const TeacherKey> key = nullptr);
    // Stops the reading: a file under way ends within moments; one that cannot (a network
    // folder that stopped answering) is left to end on its own.
    ~BackgroundReading() override;
    BackgroundReading(const BackgroundReading&) = delete;
    BackgroundReading& operator=(const BackgroundReading&) = delete;

    std::vector<FileContents> takeRead() override;
    bool finished() const override;

private:
    struct State;
    static void run(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace journal
