// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the judging of answers from typed texts: the problem sets' variant choice and
// answer count, Lab 6's check of the pupil's wavelength, the grating calculator and the
// refraction lab's index. Whatever is typed, every count stays in range, every result
// is a finite number and every text shown holds no nan or inf.

#include "fuzz_checks.h"
#include "labs/model/lab4.h"
#include "labs/model/lab6.h"
#include "platform/model/conversions.h"
#include "problems/model/problem_bank.h"
#include "problems/model/problem_set.h"
#include "workbench/model/calculator.h"

#include <cmath>

namespace {

using namespace fuzzcheck;

void judgeProblemSet(Input& input)
{
    const problems::ProblemBank* banks[] = {&problems::waveOpticsBank(), &problems::quantumBank(),
                                            &problems::refractionBank()};
    // The byte picks one of the three banks by remainder; once the input runs out, byte() gives 0
    // and the wave optics bank is judged.
    const problems::ProblemBank& bank = *banks[input.byte() % 3];
    problems::ProblemSetState state;
    // starts is 0 to 3, so chooseVariant runs one to four times on fresh texts, checking that a
    // later choice over an earlier one still leaves a sound state.
    const int starts = input.byte() % 4;
    for (int i = 0; i <= starts; ++i)
        problems::chooseVariant(state, input.text(24));
    const QString caption = problems::variantCaption(state.variantText);
    require(caption.startsWith(QStringLiteral("Вариант")), "variant caption", caption);
    // mid(7) skips the seven letters of "Вариант", so only the text after it is held to the
    // shown-number rules.
    shownNumber(caption.mid(7), 24);
    for (int problem = 1; problem <= 5; ++problem) {
        const int variant = problems::askedVariant(state, bank, problem);
        // 0 means the problem is not asked; only variants 1 and 2 must have a problem text.
        require(variant >= 0 && variant <= 2, "asked variant out of range");
        if (variant > 0)
            require(problems::problemText(bank, variant, problem) != nullptr, "no problem text");
    }
    // The count is 0 to kAnswerSlots, so both a partial and a full answer sheet are judged.
    state.answeredCount = input.byte() % (problems::kAnswerSlots + 1);
    for (int slot = 1; slot <= problems::kAnswerSlots; ++slot) {
        const int variant = problems::checkedVariant(state);
        // Only the first kProblems slots may copy the expected answer, on an odd byte, so right
        // answers are counted too; every other slot gets fuzzed text.
        const bool copyExpected = slot <= problems::kProblems && (input.byte() & 1);
        state.givenAnswers[slot] = copyExpected
            ? QString::fromUtf8(problems::expectedAnswer(bank, variant, slot)) : input.text(16);
    }
    problems::countAnswers(state, bank);
    // Answers past kProblems are not judged: with answeredCount 3, right plus wrong must be 3,
    // whatever the bank.
    const int counted = std::min(state.answeredCount, problems::kProblems);
    require(state.rightCount >= 0 && state.wrongCount >= 0, "negative count");
    require(state.rightCount + state.wrongCount == counted, "answers miscounted");
    shownNumber(problems::markCaption(state.rightCount, state.wrongCount).mid(8), 40);
}

void judgeLab6(Input& input)
{
    const QString period = input.text(24);
    const QString order = input.text(24);
    const double d = num::typedNumber(period);
    const double k = num::typedNumber(order);
    const double a = num::typedNumber(input.text(24));
    const double b = num::typedNumber(input.text(24));
    const double pupilNm = num::typedNumber(input.text(24)) * 1000;
    // Run only on the raw texts; its result is not checked.
    lab6::readingCase(period, order);
    const lab6::ScaleCase drawn = lab6::drawnCase(d, order);
    // readingB may return no value, and then nothing is checked.
    if (const auto reading = lab6::readingB(drawn, input.rawDouble()))
        require(std::isfinite(*reading), "scale reading not finite");
    if (const auto computed = lab6::computedNm(d, b, k, a)) {
        require(std::isfinite(*computed), "computed wavelength not finite");
        // The computed wavelength is divided by 1000 here while the pupil's reading was multiplied
        // by 1000.
        const QString sign = lab6::comparisonSign(*computed / 1000, pupilNm);
        require(sign == QStringLiteral(" =") || sign == QStringLiteral(" >") || sign == QStringLiteral(" <"),
                "comparison sign", sign);
        // accepted is reached only with a finite pupil value; its result is not checked.
        if (std::isfinite(pupilNm))
            lab6::accepted(pupilNm, *computed);
        shownNumber(num::toText(*computed / 1000));
    }
}

void judgeCalculator(Input& input)
{
    double v[4];
    for (double& x : v)
        x = num::typedNumber(input.text(24));
    const calc::Wavelength w = calc::wavelength(v[0], v[1], v[2], v[3]);
    require(std::isfinite(w.micrometres), "calculator result not finite");
    shownNumber(calc::resultText(w.micrometres));
    calc::ResultList list;
    const double n = num::typedNumber(input.text(24));
    // The list is filled from the typed n and the result; each of its kPositions lines must stay
    // within 40 characters.
    list.fillEmpty(n, w.micrometres);
    for (int i = 1; i <= calc::ResultList::kPositions; ++i)
        shownNumber(calc::listLine(i, list.at(i)), 40);
    list.clear(n);
}

void judgeRefraction(Input& input)
{
    const double upper = num::typedNumber(input.text(24));
    // The lower leg is derived from the upper one and a second typed number, so both legs come
    // from the input.
    const double lower = lab4::oppositeLowerLeg(upper, num::typedNumber(input.text(24)));
    if (const auto n = lab4::refractiveIndex(upper, lower)) {
        require(std::isfinite(*n), "refractive index not finite");
        shownNumber(num::toText(*n));
        lab4::Results rows{};
        // count is 0 to 7, while the stored row must still be 1 to kRows.
        const int count = input.byte() % 8;
        const lab4::Stored stored = lab4::storeMeasurement(rows, count, *n, upper, lower);
        require(stored.measureCount >= 1 && stored.measureCount <= lab4::kRows, "row out of range");
        shownNumber(num::toText(stored.relativeError));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    // The first byte's low bit picks the decimal separator, so both the point and the comma are
    // tried.
    num::setDecimalSeparator(input.byte() & 1 ? QLatin1Char('.') : QLatin1Char(','));
    // The second byte picks the target; an input of under two bytes judges the problem sets with a
    // comma separator.
    switch (input.byte() % 4) {
    case 0: judgeProblemSet(input); break;
    case 1: judgeLab6(input); break;
    case 2: judgeCalculator(input); break;
    default: judgeRefraction(input); break;
    }
    return 0;
}
