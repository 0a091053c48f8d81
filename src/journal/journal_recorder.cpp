// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal_recorder.h"

#include "journal/journal_access.h"
#include "journal/model/journal.h"
#include "journal/model/journal_texts.h"
#include "platform/services.h"

#include <QtGlobal>

void JournalRecorder::record(results::Result result, PupilName name)
{
    journal::Journal& journal = journals_.journal();
    if (name == PupilName::AskedOncePerRun) {
        // A cancelled box keeps nothing: the next result asks again.
        if (journal.labPupil().isEmpty())
            journal.setLabPupil(services_.inputBox(journal::text::kPupilPrompt, journal::text::kPupilTitle).trimmed());
        result.pupil = journal.labPupil();
    }
    const journal::Recorded recorded = journal.record(result);
    if (recorded == journal::Recorded::Written)
        return;
    qWarning("volnetika: the journal could not be written: %s", qUtf8Printable(journal.localProblem()));
    // Told once in a run: the results after it wait in the same way.
    if (journal.pupilTold())
        return;
    journal.setPupilTold();
    services_.inform(recorded == journal::Recorded::Waiting ? journal::text::kResultWaits
                                                            : journal::text::kResultNotSaved.arg(journal.localProblem()),
                     journal::text::kPupilTitle);
}
