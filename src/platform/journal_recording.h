// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one call a window makes when it has judged a pupil's work.

#include "journal/model/record.h"

class Services;

// Whose result it is: the problem sets ask the name at their start and pass it; the
// laboratory works and the slide tests ask nobody, so the first of their results in a run
// asks for the name, and the answer is kept until the program ends.
enum class PupilName { Given, AskedOncePerRun };

// Records the result in the class journal. A journal that cannot be written never stops
// the pupil: the record waits and is written later, and the pupil is told so once a run.
void recordResult(Services& services, journal::Result result, PupilName name = PupilName::Given);
