// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/model/problem_set.h"

#include "platform/model/conversions.h"

#include <algorithm>
#include <limits>

namespace problems {

namespace {

// Starts allowed per variant and program run.
constexpr int kStartsPerVariant = 2;

}  // namespace

bool isRightAnswer(const QString& given, const QString& expected) { return given == expected; }

VariantChoice chooseVariant(ProblemSetState& state, const QString& typed)
{
    state.variantText = typed;
    const std::optional<double> variant = num::regionalNumber(typed);
    if (!variant)
        return VariantChoice::NotANumber;
    if (*variant == 1) {
        ++state.variant1Starts;
        if (state.variant1Starts > kStartsPerVariant)
            return VariantChoice::Refused;
    } else if (*variant == 2) {
        // A 16-bit counter: stop at its top instead of wrapping to a negative count
        // that would allow starts again.
        if (state.variant2Starts < std::numeric_limits<std::int16_t>::max())
            ++state.variant2Starts;
        if (state.variant2Starts > kStartsPerVariant)
            return VariantChoice::Refused;
    }
    if (*variant >= 3)
        return VariantChoice::DayOver;
    std::fill(state.givenAnswers.begin(), state.givenAnswers.end(), QString());
    return VariantChoice::Accepted;
}

int askedVariant(const ProblemSetState& state, const ProblemBank& bank, int problem)
{
    const std::optional<double> variant = num::regionalNumber(state.variantText);
    if (variant && *variant == 1)
        return 1;
    // Whatever else was typed, or before any start, such a problem is variant 2's.
    if (problem == 1 && bank.problem1FallsBackToVariant2)
        return 2;
    return variant && *variant == 2 ? 2 : 0;
}

int checkedVariant(const ProblemSetState& state) { return num::textEqualsNumber(state.variantText, 1) ? 1 : 2; }

const char* problemText(const ProblemBank& bank, int variant, int problem)
{
    return (variant == 1 ? bank.problemTexts1 : bank.problemTexts2).at(problem - 1);
}

const char* expectedAnswer(const ProblemBank& bank, int variant, int problem)
{
    return (variant == 1 ? bank.expectedAnswers1 : bank.expectedAnswers2).at(problem - 1);
}

std::vector<bool> checkedAnswers(const ProblemSetState& state, const ProblemBank& bank)
{
    const int variant = checkedVariant(state);
    // A pass answers at most the six problems of the bank.
    const int last = std::min(state.answeredCount, kProblems);
    std::vector<bool> judged;
    for (int i = 1; i <= last; ++i)
        judged.push_back(isRightAnswer(state.givenAnswers[i], QString::fromUtf8(expectedAnswer(bank, variant, i))));
    return judged;
}

void countAnswers(ProblemSetState& state, const ProblemBank& bank)
{
    const std::vector<bool> judged = checkedAnswers(state, bank);
    state.rightCount = static_cast<int>(std::count(judged.begin(), judged.end(), true));
    state.wrongCount = static_cast<int>(judged.size()) - state.rightCount;
}

QString markCaption(int right, int wrong)
{
    return QStringLiteral("Оценка   ") + num::Str(right) + QStringLiteral("; ошибок - ") + num::Str(wrong);
}

QString markText(const QString& pupilName, int right, int wrong)
{
    return pupilName + QLatin1Char(' ') + markCaption(right, wrong);
}

QString variantCaption(const QString& typed)
{
    const std::optional<double> variant = num::regionalNumber(typed);
    return QStringLiteral("Вариант") + (variant ? num::Str(*variant) : QString());
}

}  // namespace problems
