// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data of one problem set: two variants of five problems and an additional
// sixth, the exact answers a pupil must type, the two texts of the constants
// label and the few captions in which the three windows differ.

#include "platform/model/ui_text.h"

#include <QString>
#include <array>

namespace problems {

// Problems 1 to 5 and the additional problem 6 sit at indices 0 to 5.
inline constexpr int kProblems = 6;
using ProblemTexts = std::array<const char*, kProblems>;

struct Variant {
    ProblemTexts problemTexts;
    ProblemTexts expectedAnswers;
    // The unit each problem asks its answer in, as its text names it ("мкм", "°"); nullptr
    // for a bare number or a word. An answer of two numbers names both units in order,
    // separated by a blank ("ТГц кг"); a word part has none. The pupil may write the unit
    // after the number; another unit is wrong.
    ProblemTexts answerUnits;
    // One more answer that is right as well (nullptr: none): a key on a rounding edge, or
    // the result of an approximation the problem's text allows without saying it.
    ProblemTexts otherRightAnswers;
};

struct ProblemBank {
    // Variant 1 at index 0, variant 2 at index 1.
    std::array<Variant, 2> variants;
    // The two texts the constants label shows in turn.
    std::array<const char*, 2> constantsTexts;
    // The constants label as designed, and the caption it takes at load (nullptr: kept).
    const char* constantsCaption;
    const char* constantsLoadCaption;
    // The start button's caption.
    const char* startCaption;
    // The wave-optics set asks its problem 1 of variant 2 whenever the variant is not 1:
    // before any start, after variant 3, for 0, a fraction or a text that is no number.
    // The other sets ask nothing then.
    bool problem1FallsBackToVariant2;
};

// A text of a bank as the pupil reads it: problems, constants and captions are marked with
// QT_TRANSLATE_NOOP("problems", …) and shown in the language installed. The answer keys and
// their units are not texts: they stay as written, whatever the language.
inline QString shown(const char* bankText) { return bankText ? ui::translated("problems", bankText) : QString(); }

const ProblemBank& waveOpticsBank();
const ProblemBank& quantumBank();
const ProblemBank& refractionBank();

}  // namespace problems
