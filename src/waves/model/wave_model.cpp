// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/model/wave_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace waves {
namespace {

// These are the seconds of one full phase cycle at each speed.
constexpr double kSlowPeriodSeconds = 4.0;
constexpr double kNormalPeriodSeconds = 1.2;
// The graph reaches the third order of the reddest light, or 60° from the axis.
constexpr int kShownOrders = 3;
constexpr double kSteepestSine = 0.8660254037844386;  // sin 60°

// 1, 2 or 5 times a power of ten, at least value.
double readableCeiling(double value)
{
    // decade is the largest power of ten not above value. The loop returns the first of 1, 2, 5 or
    // 10 times decade that reaches value, with a relative slack of 1e−12 for rounding. Example:
    // 23.7 gives decade 10, then 10 and 20 fall short, so the result is 50.
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= value * (1 - 1e-12))
            return m * decade;
    return 10 * decade;
}

}  // namespace

double phaseStep(Speed speed)
{
    const double period = speed == Speed::Slow ? kSlowPeriodSeconds : kNormalPeriodSeconds;
    // This gives radians per frame. At the normal speed it is 2π/(1.2·30) = 2π/36 ≈ 0.175 rad.
    return 2 * std::numbers::pi / (period * kFramesPerSecond);
}

WaveModel::WaveModel(QObject* parent) : QObject(parent) {}

double WaveModel::markerDistanceMm() const { return std::abs(markers_[1] - markers_[0]); }

void WaveModel::setSlitCount(int count)
{
    // An unchanged count, or one outside kSlitCounts, returns at once with no signal.
    if (count == slits_.count || std::find(kSlitCounts.begin(), kSlitCounts.end(), count) == kSlitCounts.end())
        return;
    slits_.count = count;
    // The count switches screenLimitMm between width and period, so the markers are pulled inside
    // the new limit before the light is announced.
    keepMarkersOnScreen();
    emit lightChanged();
}

void WaveModel::setPeriodMm(double mm)
{
    // The value is clamped first. The isfinite test then catches NaN, which std::clamp passes
    // through unchanged.
    mm = std::clamp(mm, kMinPeriodMm, kMaxPeriodMm);
    if (!std::isfinite(mm) || mm == slits_.periodMm)
        return;
    slits_.periodMm = mm;
    // A smaller period narrows the slits with it, so the width stays at or below the period.
    slits_.widthMm = std::min(slits_.widthMm, mm);
    keepMarkersOnScreen();
    emit lightChanged();
}

void WaveModel::setSlitWidthMm(double mm)
{
    // The upper bound is the smaller of kMaxWidthMm and the period. A period of 0.01 mm caps the
    // width at 0.01 mm.
    mm = std::clamp(mm, kMinWidthMm, std::min(kMaxWidthMm, slits_.periodMm));
    if (!std::isfinite(mm) || mm == slits_.widthMm)
        return;
    slits_.widthMm = mm;
    keepMarkersOnScreen();
    emit lightChanged();
}

void WaveModel::setWavelengthNm(int nm)
{
    // No marker check is needed here because screenLimitMm does not read λ.
    nm = std::clamp(nm, kMinNm, kMaxNm);
    if (nm == nm_)
        return;
    nm_ = nm;
    emit lightChanged();
}

void WaveModel::setDistanceM(double m)
{
    m = std::clamp(m, kMinDistanceM, kMaxDistanceM);
    if (!std::isfinite(m) || m == distanceM_)
        return;
    distanceM_ = m;
    // L scales the screen limit, so the markers may have to move.
    keepMarkersOnScreen();
    emit screenChanged();
}

void WaveModel::setWhiteLight(bool on)
{
    if (on == white_)
        return;
    white_ = on;
    emit screenChanged();
}

void WaveModel::setShowsFormula(bool on)
{
    if (on == formula_)
        return;
    formula_ = on;
    emit screenChanged();
}

void WaveModel::setRunning(bool on)
{
    if (on == running_)
        return;
    running_ = on;
    emit runningChanged(on);
}

void WaveModel::setSpeed(Speed speed)
{
    if (speed == speed_)
        return;
    speed_ = speed;
    emit speedChanged(speed);
}

void WaveModel::advance()
{
    // fmod keeps the phase within one period instead of letting it grow without end.
    phase_ = std::fmod(phase_ + phaseStep(speed_), 2 * std::numbers::pi);
    emit phaseChanged();
}

void WaveModel::setMarker(int which, double mm)
{
    // Masking with 1 maps any index to marker 0 or 1, so a stray index never reads past the array.
    which &= 1;
    const double limit = screenLimitMm();
    mm = std::clamp(mm, -limit, limit);
    if (!std::isfinite(mm) || mm == markers_[which])
        return;
    markers_[which] = mm;
    emit rulerChanged();
}

void WaveModel::setActiveMarker(int which)
{
    which &= 1;
    if (which == active_)
        return;
    active_ = which;
    emit rulerChanged();
}

double WaveModel::screenLimitMm() const
{
    // This is the spacing that sets the angles: the width for one slit (its minima) and the period
    // otherwise.
    const double spacingMm = slits_.count == 1 ? slits_.widthMm : slits_.periodMm;
    // This is sin φ of the third order of 760 nm: 3·760 nm over the spacing (mm × 1e6 gives nm),
    // capped at sin 60°. For example, a period of 0.01 mm gives 2280/10000 = 0.228.
    const double sine = std::min(kShownOrders * kMaxNm / (spacingMm * 1e6), kSteepestSine);
    return readableCeiling(optics::screenPosition(sine, distanceM_));
}

void WaveModel::keepMarkersOnScreen()
{
    const double limit = screenLimitMm();
    bool moved = false;
    // Both markers are clamped, and the ruler is signalled once if either of them moved.
    for (double& m : markers_) {
        const double kept = std::clamp(m, -limit, limit);
        moved = moved || kept != m;
        m = kept;
    }
    if (moved)
        emit rulerChanged();
}

}  // namespace waves
