// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The navigator over the window registry: the only place that knows every window class.

#include "platform/model/password_tries.h"
#include "platform/navigator.h"

class Window;
class WindowRegistry;
class JournalAccess;

class AppNavigator final : public Navigator {
public:
    // `journals`: what the teacher's journal window reads, deletes from and prints with.
    AppNavigator(WindowRegistry& forms, JournalAccess& journals);

    void showMain() override;
    void hideMain() override;
    void showAbout() override;
    void showProgramHelp(const QString& text) override;
    void showInstructions(const QString& text) override;
    void showLabInstructions() override;

    void showWorkbench() override;
    void hideWorkbench() override;
    GratingReadings workbenchReadings() override;
    void restartWorkbenchCount() override;

    void openGratingCalculator(const GratingReadings& readings) override;
    void openGratingLab(const GratingReadings& readings) override;
    void openRefractionLab(const RefractionLabSetup& setup) override;
    void openGasSpectra(GasSpectraMode mode) override;
    void hideGasSpectra() override;
    void openWavePicture(const WaveSetup& setup) override;
    void openSlideTests(const QString& text) override;
    void showRainbow() override;
    void showProblemSet(ProblemSet which) override;
    void hideProblemSet(ProblemSet which) override;
    void showJournal() override;
    void showJournalBehindPassword(QWidget* over) override;

private:
    Window& problemSet(ProblemSet which);
    WindowRegistry& forms_;
    JournalAccess& journals_;
    // Wrong tries of the teacher's password in this run.
    PasswordTries teacherPasswordTries_;
};
