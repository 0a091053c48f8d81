// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer keys of the five spectra test slides and the texts of the result.

#include <QString>
#include <array>

namespace slidetests {

inline constexpr int kSlides = 5;

// The states of the check boxes "1" to "4" (0 unticked, 1 ticked).
using Ticks = std::array<int, 4>;

// What a key asks of one box.
enum class Box { Unticked, Ticked, NotLookedAt };

using Key = std::array<Box, 4>;

// The boxes that answer slide 1..5.
const Key& key(int slide);

// Whether the ticks answer the slide (false for a slide number outside 1..5).
bool matches(int slide, const Ticks& ticks);

// The count since the last result. Errors start at five and every right answer takes one
// off, so a sixth right answer shows -1 errors.
class Tally {
public:
    // One answer that matched the keys of this many visible slides (0: wrong). After a
    // return to the main window two slides can be visible, and each match counts.
    void record(int matchedSlides);
    int answers() const { return answers_; }
    // The mark (the right answers) and the errors that the result shows.
    int right() const { return right_; }
    int errors() const { return errors_; }
    // "Оценка  3 ошибок -  2": the mark is the number of right answers.
    QString resultText() const;
    void reset() { *this = Tally(); }

private:
    static constexpr int kStartErrors = 5;
    int right_ = 0;
    int errors_ = kStartErrors;
    int answers_ = 0;
};

// "Оценка  3 ошибок -  2": the mark is the number of right answers.
QString resultText(int right, int errors);

}  // namespace slidetests
