// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab4.h"

#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lab4 {

double floorTenths(double value) { return std::floor(10 * value) / 10; }

namespace {

// How far a product of decimal fractions may land beside its decimal value.
double slack(double hundredths) { return 1e-9 * std::max(1.0, std::abs(hundredths)); }

}  // namespace

double nearestHundredths(double value)
{
    const double h = 100 * value;
    if (!std::isfinite(h))
        return value;
    return std::copysign(std::floor(std::abs(h) + 0.5 + slack(h)), h) / 100;
}

double ceilHundredths(double value)
{
    const double h = 100 * value;
    if (!std::isfinite(h))
        return value;
    return std::ceil(h - slack(h)) / 100;
}

bool legTooLong(double leg, double radius) { return leg > radius || std::abs(leg) > std::abs(radius); }

std::optional<double> legDepth(double radius, double leg)
{
    if (legTooLong(leg, radius))
        return std::nullopt;
    const double r = std::abs(radius);
    if (r == 0)
        return 0.0;
    // R·√((1 − q)(1 + q)) with q = leg / R is √(R² − leg²) without squaring R, so that
    // no typed value, however large, turns the depth into inf − inf.
    const double q = std::abs(leg) / r;
    return r * std::sqrt(std::max(0.0, (1 - q) * (1 + q)));
}

double oppositeLowerLeg(double upperLeg, double lowerLeg)
{
    if ((upperLeg > 0 && lowerLeg > 0) || (upperLeg < 0 && lowerLeg < 0))
        return -lowerLeg;
    return lowerLeg;
}

std::optional<double> refractiveIndex(double upperLeg, double lowerLeg)
{
    const double lower = oppositeLowerLeg(upperLeg, lowerLeg);
    if (lower == 0)
        return std::nullopt;
    const double n = nearestHundredths(std::abs(upperLeg / lower));
    if (!std::isfinite(n))
        return std::nullopt;
    return n;
}

double relativeError(double da, double db, double upperLeg, double lowerLeg)
{
    return ceilHundredths(da / std::abs(upperLeg) + db / std::abs(lowerLeg));
}

double absoluteError(double relative, double n) { return ceilHundredths(relative * n); }

int nextRow(int measureCount) { return std::clamp(measureCount + 1, 1, kRows); }

Stored storeMeasurement(Results& rows, int measureCount, double n, double upperLeg, double lowerLeg)
{
    const int row = nextRow(measureCount);
    Measurement& m = rows[static_cast<std::size_t>(row - 1)];
    m = {n, kLegError, kLegError, 0};
    const double eps = relativeError(m.da, m.db, upperLeg, lowerLeg);
    m.dn = absoluteError(eps, m.n);
    return {row, eps};
}

RayEnd secondRay(double x, double y, double n)
{
    const double rho2 = x * x + y * y;
    if (y > 0) {
        // From the glass into the air: sin of the angle grows n times.
        const double xr = -x * n;
        if (rho2 <= xr * xr)
            return {-x, y, true};
        return {xr, -std::sqrt(rho2 - xr * xr), false};
    }
    // From the air into the glass. With n < 1 the glass is the thinner medium and a
    // steep ray cannot enter it; it is then reflected like a ray from the glass side.
    const double xr = -x / n;
    if (!(xr * xr <= rho2))
        return {-x, y, true};
    return {xr, std::sqrt(rho2 - xr * xr), false};
}

RayTexts rayTexts(double x, double y, const RayEnd& end)
{
    const double rho = std::sqrt(x * x + y * y);
    // The upper leg is kept in single precision, as the input box shows it.
    const float xs = static_cast<float>(x);
    const float upper = std::floor(10.0f * xs) / 10.0f;
    return {num::toText(floorTenths(rho)), num::toText(upper), num::toText(floorTenths(end.x))};
}

std::optional<double> chartMean(const Results& rows, int measureCount)
{
    // Only rows that hold a measurement count: the prism leaves row 1 empty, and every
    // measured n is at least 0.01.
    const int count = std::clamp(measureCount, 0, kRows);
    int measured = 0;
    double sum = 0;
    for (int r = 1; r <= count; ++r) {
        const double n = rows[static_cast<std::size_t>(r - 1)].n;
        if (n != 0) {
            sum += n;
            ++measured;
        }
    }
    if (measured == 0)
        return std::nullopt;
    return nearestHundredths(sum / measured);
}

std::vector<ChartBar> chartBars(const Results& rows, int measureCount)
{
    const int count = std::clamp(measureCount, 0, kRows);
    std::vector<ChartBar> bars;
    auto bar = [](double n, double dn, double y) {
        return ChartBar{n, dn, y, num::labelText(n - dn), num::labelText(n + dn), num::labelText(n)};
    };
    for (int r = 1; r <= count; ++r) {
        const Measurement& m = rows[static_cast<std::size_t>(r - 1)];
        bars.push_back(bar(m.n, m.dn, 4.0 * r));
    }
    if (const auto mean = chartMean(rows, count)) {
        ChartBar last = bar(*mean, rows[static_cast<std::size_t>(count - 1)].dn, 3.0 * count + 20);
        last.value += QCoreApplication::translate("RefractionLab", "ср.");
        bars.push_back(last);
    }
    return bars;
}

int nextFrameCounter(int frameCounter) { return (frameCounter == 349 ? 1 : frameCounter) + 1; }

double prismSpeed(int scrollValue) { return scrollValue / 2.0; }

double prismWaitSeconds(double prismSpeed) { return 0.006 * prismSpeed; }

}  // namespace lab4
