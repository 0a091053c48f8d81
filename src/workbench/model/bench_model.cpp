// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/bench_model.h"

#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"

#include <algorithm>
#include <cmath>

namespace workbench {

namespace {

// A press this near a line (in scene units, about two pixels of the drawing at its design
// size) is a press on it.
constexpr double kHitUnits = 2;

// How far from the axis a line from the slit at `slit` to the screen at `end` passes at x;
// beyond the screen it runs on as the mark.
double lineHeightAt(double x, double slit, double end)
{
    // Linear between the slit at kGratingX and the end at kScreenX. Example: slit 10, end 30, x
    // halfway gives 10 + 20·0.5 = 20.
    if (x >= scene::kScreenX)
        return end;
    return slit + (end - slit) * (x - scene::kGratingX) / (scene::kScreenX - scene::kGratingX);
}

bool onLineOrMark(double x, double y, double slit, double end)
{
    if (x < scene::kGratingX || x > scene::kScreenX + scene::kMarkLength)
        return false;
    // The absolute value of y makes the mirror line below the axis count as well.
    return std::abs(std::abs(y) - lineHeightAt(x, slit, end)) <= kHitUnits;
}

}  // namespace

void BenchModel::setWavelength(int nm)
{
    nm = std::clamp(nm, kFirstNm, kLastNm);
    // The comparison comes after clamping. Example: 800 becomes 759, and if 759 is already set,
    // neither signal is sent.
    if (nm == nm_)
        return;
    nm_ = nm;
    // Picks are dropped before the frame at the new wavelength is held, and both happen before the
    // signals.
    research_.forgetPicks();
    holdCurrentFrame();
    emit wavelengthChanged(nm_);
    emit changed();
}

void BenchModel::setFields(const MeasurementFields& fields)
{
    if (fields == fields_)
        return;
    fields_ = fields;
    emit changed();
}

void BenchModel::setKeepMarks(bool keep)
{
    keepMarks_ = keep;
    holdCurrentFrame();
    emit changed();
}

void BenchModel::togglePause()
{
    paused_ = !paused_;
    holdCurrentFrame();
    emit changed();
}

void BenchModel::hold(std::vector<int>& list, int nm)
{
    // Each wavelength is kept only once, in the order it was first held.
    if (std::find(list.begin(), list.end(), nm) == list.end())
        list.push_back(nm);
}

void BenchModel::holdCurrentFrame()
{
    // Only a running interference or diffraction scene records frames. A paused frame is held, and
    // a diffraction frame with marks kept is held too, so one wavelength can land in both lists.
    if (!running_ || (scene_ != SceneKind::Interference && scene_ != SceneKind::Diffraction))
        return;
    if (paused_)
        hold(held_, nm_);
    if (keepMarks_ && scene_ == SceneKind::Diffraction)
        hold(marks_, nm_);
}

void BenchModel::startScene(SceneKind kind)
{
    scene_ = kind;
    running_ = true;
    passShown_ = false;
    held_.clear();
    marks_.clear();
}

void BenchModel::startInterference()
{
    research_.dropUpperStripPick();
    // keepMarks_ is turned off before the scene starts, so the first frame of a new scene is never
    // kept as a mark.
    keepMarks_ = false;
    startScene(SceneKind::Interference);
    holdCurrentFrame();
    emit changed();
}

void BenchModel::startDiffraction()
{
    research_.dropUpperStripPick();
    keepMarks_ = false;
    startScene(SceneKind::Diffraction);
    holdCurrentFrame();
    emit changed();
}

void BenchModel::startResearch()
{
    research_.restart();
    runResearch();
}

void BenchModel::runResearch()
{
    startScene(SceneKind::Research);
    emit changed();
}

void BenchModel::runSpectrumPass()
{
    // scene_ stays as it was; while passShown_ is set, colourAt answers from the pass first.
    running_ = false;
    passShown_ = true;
    research_.spectrumPassShown();
    emit changed();
}

void BenchModel::clear()
{
    research_.cleared();
    scene_ = SceneKind::Cleared;
    running_ = false;
    passShown_ = false;
    held_.clear();
    marks_.clear();
    emit changed();
}

Readout BenchModel::pickOnStrip(Strip strip, double nm)
{
    const Readout shown = research_.pickOnStrip(strip, nm, fields_);
    // runResearch restarts the research scene: held frames, marks and the pass are cleared, and
    // changed is sent.
    runResearch();
    return shown;
}

Readout BenchModel::pickOnDrawing(double x, double y)
{
    const Readout shown = research_.pickOnDrawing(x, y, colourAt(x, y), fields_.periodMm);
    runResearch();
    return shown;
}

void BenchModel::releaseOnDrawing()
{
    research_.releaseOnDrawing();
    emit changed();
}

std::optional<QRgb> BenchModel::colourAt(double x, double y) const
{
    if (passShown_) {
        // The line of the pass nearest the press, if it is near enough.
        const double slit = gratingSpacing(fields_.periodMm);
        std::optional<QRgb> nearest;
        double best = kHitUnits;
        // The x test does not depend on n, so a press outside the lines' span breaks on the first
        // step and gets no colour. On equal distances the larger n wins, because of <=.
        for (int n = research_.passFirst(); n <= kPassLastNm; ++n) {
            if (x < scene::kGratingX || x > scene::kScreenX + scene::kMarkLength)
                break;
            const double off = std::abs(std::abs(y) - lineHeightAt(x, slit, passRadius(n)));
            if (off <= best) {
                best = off;
                nearest = passColour(n);
            }
        }
        return nearest;
    }
    // Outside the pass, only a running research scene with rays can answer.
    if (scene_ != SceneKind::Research || !running_)
        return std::nullopt;
    if (const std::optional<PickRays> rays = research_.rays(fields_)) {
        if (onLineOrMark(x, y, gratingSpacing(fields_.periodMm), rays->end))
            return rays->colour;
    }
    return std::nullopt;
}

}  // namespace workbench
