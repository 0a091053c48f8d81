// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/calculator.h"

#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

Wavelength wavelength(double d, double y, double x, double k)
{
    // X is tested first, so when X and k are both 0 the result is XIsZero.
    if (x == 0)
        return {0, Problem::XIsZero};
    if (k == 0)
        return {0, Problem::KIsZero};
    // Example: d = 0.01, Y = 50, X = 1000, k = 1 gives 0.01·50/1000 = 0.0005 mm, which is 0.5 µm.
    const double micrometres = 1000.0 * (d * y / x) / k;
    // Infinite and NaN results are caught, and the range check keeps the cast to float
    // representable.
    if (!std::isfinite(micrometres) || std::abs(micrometres) > std::numeric_limits<float>::max())
        return {0, Problem::OutOfRange};
    return {static_cast<float>(micrometres), Problem::None};
}

QString hint(Problem problem)
{
    switch (problem) {
    case Problem::None: return {};
    case Problem::XIsZero: return QCoreApplication::translate("GratingCalculator", "Введите X ≠ 0");
    case Problem::KIsZero: return QCoreApplication::translate("GratingCalculator", "Введите k ≠ 0");
    case Problem::OutOfRange: return QCoreApplication::translate("GratingCalculator", "Вне диапазона");
    }
    return {};
}

QString resultText(float micrometres) { return QCoreApplication::translate("GratingCalculator", "%1 мкм").arg(num::toText(micrometres)); }

QString listLine(int i, float micrometres)
{
    return num::toText(i) + QStringLiteral(" – ") + resultText(micrometres);
}

int ResultList::positionsCovered(double n)
{
    // Written as !(n >= 1) so a NaN count also covers no position.
    if (!(n >= 1))
        return 0;
    // Example: n = 80 covers all 50 positions.
    return n >= kPositions ? kPositions : static_cast<int>(std::floor(n));
}

float ResultList::at(int position) const
{
    return position >= 1 && position <= kPositions ? values_[position - 1] : 0.0f;
}

int ResultList::fillEmpty(double n, float value)
{
    int empty = 0;
    for (int i = 1; i <= positionsCovered(n); ++i) {
        // A nonzero value stays, and writing a value of 0 leaves the position empty.
        if (values_[i - 1] != 0)
            continue;
        values_[i - 1] = value;
        ++empty;
    }
    return empty;
}

void ResultList::clear(double n)
{
    for (int i = 1; i <= positionsCovered(n); ++i)
        values_[i - 1] = 0;
}

int typedCount(const QString& typed)
{
    constexpr double kLimit = 1'000'000;
    // A NaN passes through clamp unchanged and is turned into 0 by isfinite; clamping first keeps
    // the cast to int in range.
    const double n = std::clamp(num::typedNumber(typed), -kLimit, kLimit);
    return std::isfinite(n) ? static_cast<int>(std::floor(n)) : 0;
}

}  // namespace calc
