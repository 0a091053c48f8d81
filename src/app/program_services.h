// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of a real run, with the class journal that keeps the windows' results.

#include "journal/journal_recorder.h"
#include "journal/journal_service.h"
#include "platform/qt_services.h"

struct ProgramServices {
    ProgramServices() { services.setRecorder(recorder); }
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    QtServices services;
    JournalService journals{services};
    JournalRecorder recorder{services, journals};
};
