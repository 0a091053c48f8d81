// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/model/problem_results.h"

#include "journal/model/journal_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace problem_results {

// Tells the bank by its address among the shared banks, so a copy of a bank counts as wave optics,
// like any bank that is neither quantum nor refraction.
journal::Work workOf(const problems::ProblemBank& bank)
{
    if (&bank == &problems::quantumBank())
        return journal::Work::QuantumPhysics;
    if (&bank == &problems::refractionBank())
        return journal::Work::Refraction;
    return journal::Work::WaveOptics;
}

// The mark is taken from rightCount as it stands, so countAnswers must have run first; the
// verdicts in the details are judged afresh from the given answers.
journal::Result pass(const problems::ProblemSetState& state, const problems::ProblemBank& bank)
{
    journal::Result r;
    r.work = workOf(bank);
    r.pupil = state.pupilName;
    r.mark = state.rightCount;
    QStringList answers;
    const std::vector<bool> judged = problems::checkedAnswers(state, bank);
    for (std::size_t i = 0; i < judged.size(); ++i) {
        // Verdict i belongs to slot i + 1, slot 0 being unused; with a right "1,33" in slot 1 the
        // entry reads "1) 1,33 — " followed by the right text.
        const QString& given = state.givenAnswers[i + 1];
        // One pass of arg(): a typed "%1" stays as typed.
        answers << QCoreApplication::translate("Journal", "%1) %2 — %3")
                       .arg(QString::number(i + 1), given.isEmpty() ? QCoreApplication::translate("Journal", "нет ответа") : given,
                            judged[i] ? journal::text::kRight : journal::text::kWrong);
    }
    r.details = QCoreApplication::translate("Journal", "Вариант %1. %2. Ошибок: %3")
                    .arg(state.variantText.trimmed(), answers.join(QStringLiteral("; ")),
                         QString::number(state.wrongCount));
    return r;
}

journal::Result slideTests(const slidetests::Tally& tally)
{
    journal::Result r;
    r.work = journal::Work::SlideTests;
    r.mark = tally.right();
    // Errors are five minus the slides answered right, so slides never answered count as errors
    // too.
    r.details = QCoreApplication::translate("Journal", "Ответов: %1; ошибок: %2").arg(tally.answers()).arg(tally.errors());
    return r;
}

}  // namespace problem_results
