// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/model/slide_tests.h"

#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <algorithm>

namespace slidetests {
namespace {

constexpr Box o = Box::Unticked;
constexpr Box X = Box::Ticked;
constexpr Box any = Box::NotLookedAt;

// Row k answers slide k, boxes 1 to 4; the fourth box of slide 3 is not looked at, so ticks
// {1,1,1,0} and {1,1,1,1} both answer it.
constexpr std::array<Key, kSlides> kKeys{{
    {o, X, o, o},    // 1: the thermal (continuous) spectrum is number 2
    {o, X, X, o},    // 2: the mixture holds helium and sodium
    {X, X, X, any},  // 3: the mixture holds all three gases
    {o, o, o, X},    // 4: hydrogen is in sample 4 only
    {o, o, o, X},    // 5: helium is in sample 4 only
}};

}  // namespace

// at() throws for a slide outside 1..5; matches checks the range before it calls this.
const Key& key(int slide) { return kKeys.at(static_cast<std::size_t>(slide - 1)); }

bool matches(int slide, const Ticks& ticks)
{
    if (slide < 1 || slide > kSlides)
        return false;
    const Key& k = key(slide);
    for (std::size_t box = 0; box < k.size(); ++box) {
        if (k[box] == Box::NotLookedAt)
            continue;
        // Any nonzero tick counts as ticked.
        if ((ticks[box] != 0) != (k[box] == Box::Ticked))
            return false;
    }
    return true;
}

QString resultText(int right, int errors)
{
    return QCoreApplication::translate("SlideTests", "Оценка %1; ошибок — %2").arg(num::toText(right), num::toText(errors));
}

bool Tally::answer(int chosenSlide, const std::vector<int>& shownSlides, const Ticks& ticks)
{
    ++answers_;
    bool matchedAny = false;
    // One answer can be right for several shown slides: chosen 4, shown {1, 4}, ticks {0,1,0,0}
    // match slide 1's key, so slide 1 is marked right, slide 4 keeps its verdict and the answer
    // counts as right.
    for (int slide : shownSlides)
        if (matches(slide, ticks)) {
            lastVerdicts_.at(static_cast<std::size_t>(slide - 1)) = true;
            matchedAny = true;
        }
    const bool chosenShown = std::find(shownSlides.begin(), shownSlides.end(), chosenSlide) != shownSlides.end();
    if (!matchedAny && chosenShown && chosenSlide >= 1 && chosenSlide <= kSlides)
        lastVerdicts_.at(static_cast<std::size_t>(chosenSlide - 1)) = false;
    return matchedAny;
}

int Tally::right() const
{
    // Unanswered slides hold no verdict and add nothing here, so they count among the errors.
    return static_cast<int>(std::count(lastVerdicts_.begin(), lastVerdicts_.end(), std::optional<bool>(true)));
}

QString Tally::resultText() const { return slidetests::resultText(right(), errors()); }

}  // namespace slidetests
