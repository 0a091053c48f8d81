// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen at distance L: the pattern on it in colour (a strip), the intensity I(y) as a
// graph beside it on the same millimetre scale, the positions the formula gives, and the
// ruler's two markers with the distance between them. Painted whole from the model in
// design pixels; the pattern is computed again only when the model's light or screen
// changed (white light takes a few milliseconds).

#include "optics/wave_optics.h"

#include <QImage>

class QPainter;

namespace waves {

class WaveModel;

namespace screen {
inline constexpr double kWidth = 390;
inline constexpr double kHeight = 520;
// The millimetre scale runs from kTop (+limit) to kBottom (−limit).
inline constexpr double kTop = 40;
inline constexpr double kBottom = 480;
inline constexpr double kStripLeft = 8;
inline constexpr double kStripWidth = 34;
inline constexpr double kGraphLeft = 110;   // I = 0
inline constexpr double kGraphRight = 372;  // I = 1
// Samples of the pattern per design pixel of height.
inline constexpr double kSamplesPerPixel = 2;
}  // namespace screen

class ScreenScene {
public:
    explicit ScreenScene(const WaveModel& model) : model(model) {}

    void paint(QPainter& painter);
    // The light or the screen changed: the pattern is computed again at the next paint.
    void invalidate() { stale = true; }

    // The millimetre scale: a design y and the position on the screen it shows.
    double millimetresAt(double designY) const;
    double designY(double mm) const;

    // The pattern as last computed, top (+limit) first (for tests).
    const optics::ScreenPattern& pattern();

private:
    void drawStrip(QPainter& p);
    void drawScale(QPainter& p) const;
    void drawGraph(QPainter& p) const;
    void drawFormula(QPainter& p) const;
    void drawRuler(QPainter& p) const;

    const WaveModel& model;
    optics::ScreenPattern pattern_;
    QImage strip;
    bool stale = true;
};

}  // namespace waves
