// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way between windows. A window that opens, hides or reads another window asks
// the navigator; it never includes another window's header or writes its controls. The
// program's top layer (app/) implements it over the window registry.

#include <QString>

#include <optional>

class QWidget;

// The workbench's four measurement fields as numbers: the grating period d (mm), the legs Y
// and X of the measuring triangle (mm) and the spectrum order k. A field that holds no number
// (empty, or more than a number) is none here, and the window that takes it shows it empty.
struct GratingReadings {
    std::optional<double> periodMm;
    std::optional<double> legYMm;
    std::optional<double> legXMm;
    std::optional<double> order;
};

// What the workbench hands to the refraction lab when it opens it: the construction's circle
// radius and legs (mm).
struct RefractionLabSetup {
    double radiusMm = 0;
    double upperLegMm = 0;
    double lowerLegMm = 0;
};

// What the workbench hands to the wave picture when it opens it: its wavelength (nm) and
// its grating period (mm; 0 or less when the pupil typed no period, which keeps the
// window's own).
struct WaveSetup {
    int wavelengthNm = 500;
    double periodMm = 0;
};

enum class ProblemSet { WaveOptics, QuantumPhysics, Refraction };

// What the gas spectra window is opened for: the demonstration of the main window, or
// laboratory work No. 7 of the workbench, in which every click leaves a mark.
enum class GasSpectraMode { Demonstration, Laboratory };

class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void showMain() = 0;
    virtual void hideMain() = 0;
    virtual void showAbout() = 0;
    // The program description window, showing the given text.
    virtual void showProgramHelp(const QString& text) = 0;
    // The instruction window with the given text, or with the laboratory instruction.
    virtual void showInstructions(const QString& text) = 0;
    virtual void showLabInstructions() = 0;

    virtual void showWorkbench() = 0;
    virtual void hideWorkbench() = 0;
    virtual GratingReadings workbenchReadings() = 0;
    // The calculator was closed with no measurement: the workbench's count starts again.
    virtual void restartWorkbenchCount() = 0;

    virtual void openGratingCalculator(const GratingReadings& readings) = 0;
    virtual void openGratingLab(const GratingReadings& readings) = 0;
    virtual void openRefractionLab(const RefractionLabSetup& setup) = 0;
    virtual void openGasSpectra(GasSpectraMode mode) = 0;
    virtual void hideGasSpectra() = 0;
    virtual void openWavePicture(const WaveSetup& setup) = 0;
    virtual void openSlideTests(const QString& text) = 0;
    virtual void showRainbow() = 0;
    virtual void showProblemSet(ProblemSet which) = 0;
    virtual void hideProblemSet(ProblemSet which) = 0;
    // The teacher's journal window, read afresh.
    virtual void showJournal() = 0;
    // Asks the teacher's password over the given window and shows the journal when it is right
    // (with no password set, says how to set one).
    virtual void showJournalBehindPassword(QWidget* over) = 0;
};
