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

// "Оценка  3 ошибок -  2": the mark is the number of right answers.
QString resultText(int right, int errors);

}  // namespace slidetests
