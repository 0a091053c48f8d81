// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer keys of the five spectra test slides and the texts of the result.

#include <QString>
#include <array>
#include <optional>
#include <vector>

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

// The answers since the last result. Each slide counts once, by its last answer: the mark
// is the number of slides last answered right (at most five) and the errors the slides
// that are not (never below zero), however often a slide is answered.
class Tally {
public:
    // An answer given with the ticks while these slides are shown, the scroll bar on the
    // chosen one. After a return to the main window slide 1 is shown beside the chosen
    // slide: the answer is right for every shown slide whose key it matches; one that
    // matches none is wrong for the chosen slide. Whether it was right.
    bool answer(int chosenSlide, const std::vector<int>& shownSlides, const Ticks& ticks);
    // Answers entered, each slide as often as it was answered.
    int answers() const { return answers_; }
    // The mark (the slides answered right) and the errors that the result shows.
    int right() const;
    int errors() const { return kSlides - right(); }
    // "Оценка 3; ошибок — 2".
    QString resultText() const;
    void reset() { *this = Tally(); }

private:
    // The last verdict of slides 1..5 at indices 0..4; none while a slide is unanswered.
    std::array<std::optional<bool>, kSlides> lastVerdicts_{};
    int answers_ = 0;
};

// "Оценка 3; ошибок — 2": the mark is the number of right answers.
QString resultText(int right, int errors);

}  // namespace slidetests
