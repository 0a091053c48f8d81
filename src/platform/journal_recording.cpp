// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_recording.h"

#include "journal/model/journal.h"
#include "journal/model/journal_texts.h"
#include "platform/services.h"

#include <QUuid>
#include <QtGlobal>

void recordResult(Services& services, journal::Result result, PupilName name)
{
    journal::Journal& journal = services.journal();
    if (name == PupilName::AskedOncePerRun) {
        // A cancelled box keeps nothing: the next result asks again.
        if (journal.labPupil().isEmpty())
            journal.setLabPupil(services.inputBox(journal::text::kPupilPrompt, journal::text::kPupilTitle).trimmed());
        result.pupil = journal.labPupil();
    }
    // Any outcome but Written is logged below, whether the record waits or failed outright.
    const journal::Recorded recorded = journal.record(result);
    if (recorded == journal::Recorded::Written)
        return;
    qWarning("volnetika: the journal could not be written: %s", qUtf8Printable(journal.localProblem()));
    // Told once in a run: the results after it wait in the same way.
    if (journal.pupilTold())
        return;
    journal.setPupilTold();
    // Waiting means the record is held to be written later; any other outcome names the local
    // problem in the message.
    services.inform(recorded == journal::Recorded::Waiting ? journal::text::kResultWaits
                                                           : journal::text::kResultNotSaved.arg(journal.localProblem()),
                    journal::text::kPupilTitle);
}

void JournalPass::end() { id_.clear(); }

void JournalPass::keepFor(const QString& subject)
{
    // A changed subject clears the id, so the next record draws a fresh one; repeated calls with
    // the same subject keep the pass.
    if (subject != subject_)
        end();
    subject_ = subject;
}

void JournalPass::record(Services& services, journal::Result result, PupilName name)
{
    // The id is made once per pass and stamped on every result until end() clears it.
    if (id_.isEmpty())
        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    result.pass = id_;
    recordResult(services, std::move(result), name);
}
