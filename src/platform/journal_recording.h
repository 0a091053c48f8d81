// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one call a window makes when it has judged a pupil's work.

#include "journal/model/record.h"

#include <QString>

class Services;

// Whose result it is: the problem sets ask the name at their start and pass it; the
// laboratory works and the slide tests ask nobody, so the first of their results in a run
// asks for the name, and the answer is kept until the program ends.
enum class PupilName { Given, AskedOncePerRun };

// Records the result in the class journal. A journal that cannot be written never stops
// the pupil: the record waits and is written later, and the pupil is told so once a run.
void recordResult(Services& services, journal::Result result, PupilName name = PupilName::Given);

// One pass through a piece of work that the pupil may check again (a problem set from its
// start, a measurement of a laboratory work). Each result recorded in the pass replaces the
// one before it: the journal keeps one record per pass, the last check.
class JournalPass {
public:
    // The pass is over: the next result begins a new one.
    void end();
    // Ends the pass when the result is about other work than the pass so far: `subject`
    // names it (a laboratory work's inputs, say), and another subject is a new pass.
    void keepFor(const QString& subject);
    // Records the result as this pass's, beginning a pass when none is under way.
    void record(Services& services, journal::Result result, PupilName name = PupilName::Given);
    // The id of the pass under way; empty before its first result.
    const QString& id() const { return id_; }

private:
    QString id_;
    QString subject_;
};
