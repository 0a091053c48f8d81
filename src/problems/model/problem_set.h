// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one problem-set window and the rules of a pass: which variant a start
// accepts, which tables a problem is asked from, how answers are judged and counted.

#include "problems/model/problem_bank.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace problems {

// Answer slots 1 to 15; problems use 1 to 6, slot 0 is unused.
inline constexpr int kAnswerSlots = 15;

struct ProblemSetState {
    QString pupilName;
    // The variant exactly as typed; compared with 1, 2 and 3 as a number.
    QString variantText;
    int answeredCount = 0;
    int rightCount = 0;
    int wrongCount = 0;
    // Starts of each variant since the program started, refused ones included.
    int variant1Starts = 0;
    std::int16_t variant2Starts = 0;
    std::array<QString, kAnswerSlots + 1> givenAnswers{};
    // True when the next click on the constants label shows the first text.
    bool constantsToggle = true;
};

// What a problem accepts: its key as printed, the units of the key's numbers (blank
// separated, in order; empty: none) and one more right answer (empty: none).
struct AnswerKey {
    QString answer;
    QString units;
    QString otherAnswer;
};

// An answer is judged as the pupil means it. A number is right when it is the key's
// number, with a decimal comma or point, blanks and trailing zeros as the pupil likes
// ("0,08" and "1,80" answer 0.08 and 1.8), but to the precision the key is written with
// ("1.76" does not answer 1.8); the key's unit may follow it, joined or after a blank
// ("0,08 мкм", "40°"), and another unit makes it wrong ("1,8 мВ"). An answer of several
// parts (a number and a colour, a frequency and a mass) gives each part, separated by
// blanks; a power of ten is written "7*Е-36" with a Russian or a Latin E, blanks around
// "*" as the pupil likes. Words compare whatever their case, "е" standing for "ё", and by
// meaning: a word answers another of the same meaning ("растёт" for "увеличивается").
bool isRightAnswer(const QString& given, const AnswerKey& key);

// What a typed variant does to the start.
enum class VariantChoice {
    Accepted,    // a number below 3 within its limit: a new pass begins
    Refused,     // variant 1 or 2 chosen a third time: ask again
    DayOver,     // 3 or more: the work is over for today
    NotANumber,  // also the empty text of a cancelled input box: nothing starts
};

// Counts the start of variant 1 or 2 and, for an accepted variant, clears the answers.
// Each of the variants 1 and 2 may be started twice per program run.
VariantChoice chooseVariant(ProblemSetState& state, const QString& typed);

// The variant whose tables problem k (1..5) is asked from: 1 or 2, or 0 when the
// problem asks nothing (no pass started, variant 3, a variant that is no number, or
// another accepted number). A bank whose problem 1 falls back to variant 2 asks it
// from variant 2 for anything but variant 1, also before any start.
int askedVariant(const ProblemSetState& state, const ProblemBank& bank, int problem);

// The check and the additional problem use variant 1's tables for variant 1 and
// variant 2's for anything else.
int checkedVariant(const ProblemSetState& state);

const char* problemText(const ProblemBank& bank, int variant, int problem);
const char* expectedAnswer(const ProblemBank& bank, int variant, int problem);
// The key, units and other right answer of problem k (1..6) of a variant.
AnswerKey answerKey(const ProblemBank& bank, int variant, int problem);

// Slots 1..answeredCount (at most the six problems) judged against the expected answers
// of the checked variant: whether each is right, slot 1 first.
std::vector<bool> checkedAnswers(const ProblemSetState& state, const ProblemBank& bank);
// Counts the checked answers into rightCount and wrongCount.
void countAnswers(ProblemSetState& state, const ProblemBank& bank);

// "Оценка 4; ошибок — 1"
QString markCaption(int right, int wrong);
// The pupil's name followed by " Оценка 4; ошибок — 1".
QString markText(const QString& pupilName, int right, int wrong);
// "Вариант 1" for "1", "Вариант 2" for " 2"; just "Вариант" for a text that is no number.
QString variantCaption(const QString& typed);

}  // namespace problems
