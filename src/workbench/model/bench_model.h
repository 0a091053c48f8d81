// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbench's state: the wavelength the scroll bar sets, the measurement fields, the
// scene on the drawing and whether it runs or is paused, the research scene's picks, and
// what stays on the drawing (frames held while paused, diffraction marks that build a
// spectrum, the drawn first-order spectrum). The window's controls write it; the drawing's
// scene and the readouts read it. Each change is announced once.

#include "workbench/model/research.h"

#include <QObject>
#include <optional>
#include <vector>

namespace workbench {

enum class SceneKind { Cleared, Interference, Diffraction, Research };

// The refraction lab opens on an example construction: a circle of radius 60 mm whose chords
// give legs of 50 mm above the glass and 34 mm below it (n = 50 / 34 ≈ 1,47).
inline constexpr double kLab4RadiusMm = 60;
inline constexpr double kLab4UpperLegMm = 50;
inline constexpr double kLab4LowerLegMm = 34;

class BenchModel : public QObject {
    Q_OBJECT
public:
    // The scroll bar's range and starting value, nm.
    static constexpr int kFirstNm = 381;
    static constexpr int kLastNm = 759;

    int wavelength() const { return nm_; }
    const MeasurementFields& fields() const { return fields_; }
    SceneKind scene() const { return scene_; }
    bool running() const { return running_; }
    bool paused() const { return paused_; }
    const Research& research() const { return research_; }
    // Wavelengths whose whole frames stay on the drawing (drawn while paused), oldest first.
    const std::vector<int>& heldFrames() const { return held_; }
    // Wavelengths whose diffraction marks stay (drawn while "Спектр" is ticked).
    const std::vector<int>& keptMarks() const { return marks_; }
    // The drawn first-order spectrum is on show.
    bool passShown() const { return passShown_; }

    // ---- what the controls write
    // The scroll bar: a new wavelength; the research scene forgets its picks.
    void setWavelength(int nm);
    void setFields(const MeasurementFields& fields);
    // "Спектр" ticked: the diffraction marks stay and build a spectrum.
    void setKeepMarks(bool keep);
    void togglePause();

    // ---- the scenes
    void startInterference();
    void startDiffraction();
    // "Исследование": the research scene from its start.
    void startResearch();
    // The research scene runs on with its picks (a new size, a pick); it takes the drawing.
    void runResearch();
    // "Спектр" button: the whole first-order spectrum, and the scenes stop.
    void runSpectrumPass();
    // "Очистка рисунка": the empty set-up; the scenes stop.
    void clear();

    // ---- picks
    Readout pickOnStrip(Strip strip, double nm);
    // A press on the drawing at a user point; the colour under it is what the drawing shows there.
    Readout pickOnDrawing(double x, double y);
    void releaseOnDrawing();
    // The colour the drawing shows at a user point where it draws a pick's rays or the
    // spectrum pass; none elsewhere.
    std::optional<QRgb> colourAt(double x, double y) const;

signals:
    // The wavelength changed (nm).
    void wavelengthChanged(int nm);
    // Anything the drawing or the readouts show changed.
    void changed();

private:
    void startScene(SceneKind kind);
    void hold(std::vector<int>& list, int nm);
    void holdCurrentFrame();

    int nm_ = kLastNm;
    MeasurementFields fields_;
    SceneKind scene_ = SceneKind::Cleared;
    bool running_ = false;
    bool paused_ = false;
    bool keepMarks_ = false;
    bool passShown_ = false;
    Research research_;
    std::vector<int> held_;
    std::vector<int> marks_;
};

}  // namespace workbench
