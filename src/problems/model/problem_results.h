// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the problem sets and the slide tests hand to the class journal when they judge.

#include "journal/model/record.h"
#include "problems/model/problem_set.h"
#include "problems/model/slide_tests.h"

namespace problem_results {

// The work a problem bank belongs to.
journal::Work workOf(const problems::ProblemBank& bank);

// A checked pass: the pupil's name, the mark and every checked answer as typed with its
// verdict, after the counts are made (countAnswers).
journal::Result pass(const problems::ProblemSetState& state, const problems::ProblemBank& bank);

// The slide tests' result as shown, before the tally starts again.
journal::Result slideTests(const slidetests::Tally& tally);

}  // namespace problem_results
