// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one call a window makes when it has judged a pupil's work. The program's top layer
// hands the windows a recorder that keeps results in the class journal; the windows know
// only this interface.

#include "platform/model/judged_result.h"

#include <QString>

// Whose result it is: the problem sets ask the name at their start and pass it; the
// laboratory works and the slide tests ask nobody, so the first of their results in a run
// asks for the name, and the answer is kept until the program ends.
enum class PupilName { Given, AskedOncePerRun };

class ResultRecorder {
public:
    virtual ~ResultRecorder() = default;
    // Keeps the result. A keeper that cannot write it never stops the pupil: the result
    // waits and is written later, and the pupil is told so once a run.
    virtual void record(results::Result result, PupilName name = PupilName::Given) = 0;
};

// One pass through a piece of work that the pupil may check again (a problem set from its
// start, a measurement of a laboratory work). Each result recorded in the pass replaces the
// one before it: the keeper holds one result per pass, the last check.
class WorkPass {
public:
    // The pass is over: the next result begins a new one.
    void end();
    // Ends the pass when the result is about other work than the pass so far: `subject`
    // names it (a laboratory work's inputs, say), and another subject is a new pass.
    void keepFor(const QString& subject);
    // Records the result as this pass's, beginning a pass when none is under way.
    void record(ResultRecorder& recorder, results::Result result, PupilName name = PupilName::Given);
    // The id of the pass under way; empty before its first result.
    const QString& id() const { return id_; }

private:
    QString id_;
    QString subject_;
};
