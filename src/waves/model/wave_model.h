// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the wave picture window: the slits, the light, the screen, the time of the
// moving field and the ruler on the intensity graph. Every setter keeps its value in range
// and signals only a real change; the scenes read this model, the window writes it.

#include "optics/wave_optics.h"

#include <QObject>
#include <array>
#include <span>

namespace waves {

// The slit counts the window offers.
inline constexpr std::array<int, 5> kSlitCounts{1, 2, 3, 5, 10};

// Ranges of the controls, in the units the pupil reads.
inline constexpr int kMinNm = 380;
inline constexpr int kMaxNm = 760;
inline constexpr double kMinPeriodMm = 0.001;
inline constexpr double kMaxPeriodMm = 0.05;
inline constexpr double kMinWidthMm = 0.0005;
inline constexpr double kMaxWidthMm = 0.02;
inline constexpr double kMinDistanceM = 0.1;
inline constexpr double kMaxDistanceM = 3;

enum class Speed { Slow, Normal };
// How far the field's phase moves in one frame: a full wave period in 4 s (slow) or in
// 1.2 s (normal) at kFramesPerSecond.
inline constexpr int kFramesPerSecond = 30;
double phaseStep(Speed speed);

// Where the graph's ruler markers start, mm from the middle of the screen.
inline constexpr double kFirstMarkerMm = 0;
inline constexpr double kSecondMarkerMm = 10;

class WaveModel : public QObject {
    Q_OBJECT
public:
    explicit WaveModel(QObject* parent = nullptr);

    const optics::Slits& slits() const { return slits_; }
    int wavelengthNm() const { return nm_; }
    double distanceM() const { return distanceM_; }
    bool whiteLight() const { return white_; }
    bool showsFormula() const { return formula_; }
    bool running() const { return running_; }
    Speed speed() const { return speed_; }
    double phase() const { return phase_; }
    // The two markers of the ruler, mm on the screen, and which one the arrows move.
    double marker(int which) const { return markers_[which & 1]; }
    int activeMarker() const { return active_; }
    double markerDistanceMm() const;

    // A count not offered is ignored. The slit width never exceeds the period.
    void setSlitCount(int count);
    void setPeriodMm(double mm);
    void setSlitWidthMm(double mm);
    void setWavelengthNm(int nm);
    void setDistanceM(double m);
    void setWhiteLight(bool on);
    void setShowsFormula(bool on);
    void setRunning(bool on);
    void setSpeed(Speed speed);
    // One frame on: the phase moves by the step of the speed.
    void advance();
    void setMarker(int which, double mm);
    void setActiveMarker(int which);

    // The screen's half height, mm: the graph shows −limit … limit, enough for the third
    // order of red light (the third minimum for one slit), at most where the light leaves
    // at 60°, rounded up to a readable figure. It does not depend on λ, so a change of λ
    // moves the maxima on a steady scale.
    double screenLimitMm() const;

signals:
    // The slits or λ changed: the field and the screen are computed again.
    void lightChanged();
    // L, white light or the formula changed: the screen is computed again.
    void screenChanged();
    void phaseChanged();
    void runningChanged(bool running);
    void speedChanged(Speed speed);
    void rulerChanged();

private:
    void keepMarkersOnScreen();

    optics::Slits slits_{2, 0.01, 0.002};
    int nm_ = 500;
    double distanceM_ = 0.5;
    bool white_ = false;
    bool formula_ = false;
    bool running_ = false;
    Speed speed_ = Speed::Normal;
    double phase_ = 0;
    std::array<double, 2> markers_{kFirstMarkerMm, kSecondMarkerMm};
    int active_ = 0;
};

}  // namespace waves
