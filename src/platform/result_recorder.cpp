// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/result_recorder.h"

#include <QUuid>

void WorkPass::end() { id_.clear(); }

void WorkPass::keepFor(const QString& subject)
{
    if (subject != subject_)
        end();
    subject_ = subject;
}

void WorkPass::record(ResultRecorder& recorder, results::Result result, PupilName name)
{
    // The id is made at the first result, so after end() or a changed subject in keepFor, the next
    // record begins a new pass.
    if (id_.isEmpty())
        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    result.pass = id_;
    recorder.record(std::move(result), name);
}
