// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/ring_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace raster {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Interval {
    long lo = LONG_MIN;
    long hi = LONG_MAX;
    bool empty() const { return lo > hi; }
};

Interval intersect(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The offsets dx of one pixel row (offset dy, y pointing down) whose vector (dx, -dy) lies on
// the counter-clockwise side of the direction (cx, cy), boundary included (strict: excluded).
Interval leftOf(double cx, double cy, long dy, bool strict)
{
    // cross((cx, cy), (dx, -dy)) = -cx*dy - cy*dx >= 0
    const double rhs = -cx * static_cast<double>(dy);  // cy*dx <= rhs
    constexpr double eps = 1e-9;
    if (std::abs(cy) < eps) {
        const bool all = strict ? rhs > eps : rhs >= -eps;
        return all ? Interval{} : Interval{1, 0};
    }
    const double bound = rhs / cy;
    if (cy > 0) {
        long hi = static_cast<long>(std::floor(bound + eps));
        if (strict && std::abs(bound - std::round(bound)) < eps)
            hi = static_cast<long>(std::round(bound)) - 1;
        return {LONG_MIN, hi};
    }
    long lo = static_cast<long>(std::ceil(bound - eps));
    if (strict && std::abs(bound - std::round(bound)) < eps)
        lo = static_cast<long>(std::round(bound)) + 1;
    return {lo, LONG_MAX};
}

// Largest n >= 0 with n*n < limit (limit > 0). The search starts from a guess: the
// previous row's answer, which differs from this row's by little, so a ring costs no
// square root per row; a negative guess starts from the square root.
long below(double limit, long guess)
{
    long n = guess >= 0 ? guess : static_cast<long>(std::ceil(std::sqrt(limit))) - 1;
    while (n > 0 && static_cast<double>(n) * n >= limit)
        --n;
    while (static_cast<double>(n + 1) * (n + 1) < limit)
        ++n;
    return std::max(0L, n);
}

// Smallest n >= 0 with n*n >= limit, searched from a guess like below().
long atLeast(double limit, long guess)
{
    if (limit <= 0)
        return 0;
    long n = guess > 0 ? guess : static_cast<long>(std::floor(std::sqrt(limit)));
    while (static_cast<double>(n) * n < limit)
        ++n;
    while (n > 0 && static_cast<double>(n - 1) * (n - 1) >= limit)
        --n;
    return n;
}

void fill(QRgb* row, int width, Interval span, QRgb colour)
{
    const long lo = std::max<long>(span.lo, 0);
    const long hi = std::min<long>(span.hi, width - 1L);
    if (lo > hi)
        return;
    std::fill(row + lo, row + hi + 1, colour);
}

}  // namespace

void ringSector(QImage& image, QPoint centre, double radius, int width, double start, double span, QRgb colour)
{
    const double outer = radius + width / 2.0;
    const double inner = std::max(0.0, radius - width / 2.0);
    if (!(outer > 0) || !(span > 0) || image.isNull())
        return;
    const bool whole = span >= kTwoPi - 1e-12;
    // The sector as half-planes: for span <= pi, left of the start and right of the end;
    // for a longer span, everything but the (shorter) complement sector.
    const double sx = std::cos(start), sy = std::sin(start);
    const double ex = std::cos(start + span), ey = std::sin(start + span);
    const bool convex = span <= std::numbers::pi;

    // Only the rows the sector reaches: sin over the sector, at the outer radius where the
    // sector points that way and at the inner radius otherwise.
    double highest = std::max(std::sin(start), std::sin(start + span));
    double lowest = std::min(std::sin(start), std::sin(start + span));
    auto holds = [&](double angle) { return whole || std::fmod(angle - start + 2 * kTwoPi, kTwoPi) <= span; };
    if (holds(std::numbers::pi / 2))
        highest = 1;
    if (holds(1.5 * std::numbers::pi))
        lowest = -1;
    const double up = highest > 0 ? highest * outer : highest * inner;    // screen rows above the centre
    const double down = lowest < 0 ? -lowest * outer : -lowest * inner;  // and below it
    const long top = std::max<long>(-static_cast<long>(std::ceil(up)) - 1, -static_cast<long>(centre.y()));
    const long bottom = std::min<long>(static_cast<long>(std::ceil(down)) + 1, image.height() - 1L - centre.y());
    // The raster's rows, found once (scanLine() would check for sharing on every row).
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    long xo = -1;
    long xi = -1;
    for (long dy = top; dy <= bottom; ++dy) {
        const double dy2 = static_cast<double>(dy) * dy;
        const double outerLimit = outer * outer - dy2;
        if (outerLimit <= 0)
            continue;
        xo = below(outerLimit, xo);
        xi = atLeast(inner * inner - dy2, xi);
        if (xi > xo)
            continue;
        // The ring's row: [-xo, -xi] and [xi, xo], or one run when xi is 0.
        const Interval runs[2] = {xi == 0 ? Interval{-xo, xo} : Interval{-xo, -xi}, Interval{xi, xo}};
        const int runCount = xi == 0 ? 1 : 2;
        Interval keep;
        Interval complement{1, 0};
        if (!whole && convex)
            keep = intersect(leftOf(sx, sy, dy, false), leftOf(-ex, -ey, dy, false));
        else if (!whole)
            complement = intersect(leftOf(ex, ey, dy, true), leftOf(-sx, -sy, dy, true));
        auto* const row = reinterpret_cast<QRgb*>(bits + (centre.y() + dy) * stride);
        for (int r = 0; r < runCount; ++r) {
            Interval pieces[2] = {Interval{1, 0}, Interval{1, 0}};
            if (whole || convex) {
                pieces[0] = intersect(runs[r], keep);
            } else {
                // Everything but the open complement sector from the end round to the start.
                if (complement.empty()) {
                    pieces[0] = runs[r];
                } else {
                    if (complement.lo != LONG_MIN)
                        pieces[0] = intersect(runs[r], Interval{LONG_MIN, complement.lo - 1});
                    if (complement.hi != LONG_MAX)
                        pieces[1] = intersect(runs[r], Interval{complement.hi + 1, LONG_MAX});
                }
            }
            for (const Interval& piece : pieces)
                if (!piece.empty())
                    fill(row, image.width(), {piece.lo + centre.x(), piece.hi + centre.x()}, colour);
        }
    }
}

}  // namespace raster
