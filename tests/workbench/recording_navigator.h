// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A navigator that only writes down what a window asked of it, so that a test sees
// what the workbench hands to the other windows without opening them.

#include "platform/navigator.h"

#include <QString>
#include <QStringList>

// Each override appends its own name to calls, so a test can check which requests arrived and in
// what order. The overrides that carry data also keep the latest argument in a matching last
// field, and each later call overwrites it.
class RecordingNavigator final : public Navigator {
public:
    // Names are kept in arrival order and duplicates stay, so two openings of the same window show
    // as two entries.
    QStringList calls;
    // This field works both ways: openGratingCalculator and openGratingLab store into it, and
    // workbenchReadings returns it, so a test can preset the readings the workbench reports.
    GratingReadings lastReadings;
    RefractionLabSetup lastSetup;
    // It starts at Demonstration, so a test that reads it before any openGasSpectra call gets that
    // value.
    GasSpectraMode lastGasSpectraMode = GasSpectraMode::Demonstration;
    // showProgramHelp, showInstructions and openSlideTests all write here, so it holds only the
    // text of whichever of them came last.
    QString lastText;
    WaveSetup lastWaveSetup;

    void showMain() override { calls << QStringLiteral("showMain"); }
    void hideMain() override { calls << QStringLiteral("hideMain"); }
    void showAbout() override { calls << QStringLiteral("showAbout"); }
    void showProgramHelp(const QString& text) override { record(QStringLiteral("showProgramHelp"), text); }
    void showInstructions(const QString& text) override { record(QStringLiteral("showInstructions"), text); }
    void showLabInstructions() override { calls << QStringLiteral("showLabInstructions"); }
    void showWorkbench() override { calls << QStringLiteral("showWorkbench"); }
    void hideWorkbench() override { calls << QStringLiteral("hideWorkbench"); }
    // Unlike the other overrides it adds nothing to calls, so reading the readings leaves no trace
    // in the log.
    GratingReadings workbenchReadings() override { return lastReadings; }
    void restartWorkbenchCount() override { calls << QStringLiteral("restartWorkbenchCount"); }
    void openGratingCalculator(const GratingReadings& r) override { record(QStringLiteral("openGratingCalculator"), r); }
    void openGratingLab(const GratingReadings& r) override { record(QStringLiteral("openGratingLab"), r); }
    void openRefractionLab(const RefractionLabSetup& setup) override
    {
        calls << QStringLiteral("openRefractionLab");
        lastSetup = setup;
    }
    void openGasSpectra(GasSpectraMode mode) override
    {
        calls << QStringLiteral("openGasSpectra");
        lastGasSpectraMode = mode;
    }
    void hideGasSpectra() override { calls << QStringLiteral("hideGasSpectra"); }
    void openWavePicture(const WaveSetup& setup) override
    {
        calls << QStringLiteral("openWavePicture");
        lastWaveSetup = setup;
    }
    void openSlideTests(const QString& text) override { record(QStringLiteral("openSlideTests"), text); }
    void showRainbow() override { calls << QStringLiteral("showRainbow"); }
    // The problem set passed in is dropped; only the call's name is logged.
    void showProblemSet(ProblemSet) override { calls << QStringLiteral("showProblemSet"); }
    void hideProblemSet(ProblemSet) override { calls << QStringLiteral("hideProblemSet"); }
    void showJournal() override { calls << QStringLiteral("showJournal"); }
    // The widget pointer is ignored; only the call's name is logged.
    void showJournalBehindPassword(QWidget*) override { calls << QStringLiteral("showJournalBehindPassword"); }

private:
    // The overload is chosen by argument type: a QString goes to lastText, and GratingReadings
    // goes to lastReadings.
    void record(const QString& call, const QString& text)
    {
        calls << call;
        lastText = text;
    }
    void record(const QString& call, const GratingReadings& r)
    {
        calls << call;
        lastReadings = r;
    }
};
