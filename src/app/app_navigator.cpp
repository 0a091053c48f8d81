// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_navigator.h"

#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "app/teacher_password_dialog.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "journal/journal_access.h"
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/model/teacher_credentials.h"
#include "labs/refraction_lab.h"
#include "labs/grating_lab.h"
#include "labs/gas_spectra_window.h"
#include "platform/window_registry.h"
#include "platform/services.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "workbench/grating_calculator.h"
#include "waves/wave_window.h"
#include "workbench/workbench.h"

// Both references are kept, not copied, so the window registry and the journal access must outlive
// this navigator.
AppNavigator::AppNavigator(WindowRegistry& forms, JournalAccess& journals) : forms_(forms), journals_(journals)
{
    // The registry is given this navigator as soon as it is built, before any window is looked up
    // through it.
    forms_.setNavigator(*this);
}

// Each method below fetches its one window from the registry by type and calls it. The navigator
// keeps no window pointers of its own.
void AppNavigator::showMain() { forms_.get<MainWindow>().showInFront(); }
void AppNavigator::hideMain() { forms_.get<MainWindow>().hide(); }
void AppNavigator::showAbout() { forms_.get<AboutWindow>().showInFront(); }
void AppNavigator::showProgramHelp(const QString& text) { forms_.get<ProgramHelpWindow>().showText(text); }
void AppNavigator::showInstructions(const QString& text) { forms_.get<InstructionWindow>().showText(text); }
void AppNavigator::showLabInstructions() { forms_.get<InstructionWindow>().showLabInstructions(); }

void AppNavigator::showWorkbench() { forms_.get<Workbench>().showInFront(); }
void AppNavigator::hideWorkbench() { forms_.get<Workbench>().hide(); }
// Returns the workbench's current readings by value.
GratingReadings AppNavigator::workbenchReadings() { return forms_.get<Workbench>().readings(); }
void AppNavigator::restartWorkbenchCount() { forms_.get<Workbench>().restartCount(); }

void AppNavigator::openGratingCalculator(const GratingReadings& readings)
{
    forms_.get<GratingCalculator>().openFromWorkbench(readings);
}

void AppNavigator::openGratingLab(const GratingReadings& readings) { forms_.get<GratingLab>().openWith(readings); }
void AppNavigator::openRefractionLab(const RefractionLabSetup& setup) { forms_.get<RefractionLab>().openWith(setup); }
void AppNavigator::openGasSpectra(GasSpectraMode mode) { forms_.get<GasSpectraWindow>().open(mode); }
void AppNavigator::hideGasSpectra() { forms_.get<GasSpectraWindow>().hide(); }
void AppNavigator::openWavePicture(const WaveSetup& setup) { forms_.get<WaveWindow>().openWith(setup); }
void AppNavigator::openSlideTests(const QString& text) { forms_.get<SlideTests>().openWithText(text); }
void AppNavigator::showRainbow() { forms_.get<RainbowWindow>().showInFront(); }
// Showing and hiding both go through problemSet, which maps the enum to its window.
void AppNavigator::showProblemSet(ProblemSet which) { problemSet(which).showInFront(); }
void AppNavigator::hideProblemSet(ProblemSet which) { problemSet(which).hide(); }
// The journal window is the only one fetched with an argument: the journal access this navigator
// was built with.
void AppNavigator::showJournal() { forms_.get<JournalWindow>(journals_).openJournal(); }

// Asked every time the journal opens: the teacher may have left the room since the last time.
// The dialog is window-modal and returns at once; the journal opens when it is accepted.
void AppNavigator::showJournalBehindPassword(QWidget* over)
{
    Services& services = forms_.services();
    // The three settings are read at every opening, so a password set while the program runs
    // counts from the next opening on.
    const journal::TeacherCredentials stored{services.setting(journal::kTeacherPasswordKey),
                                             services.setting(journal::kTeacherPublicKey),
                                             services.setting(journal::kTeacherSecretKey)};
    // With no stored password the user gets the setup text, no dialog is created and nothing
    // opens.
    if (!stored.passwordSet()) {
        services.inform(main_window_texts::kNoTeacherPassword, main_window_texts::kAccessTitle);
        return;
    }
    // The tries counter is a member shared by every dialog, so wrong tries add up over the run.
    // The lambda holds a copy of the credentials read above.
    auto* dialog = new TeacherPasswordDialog(
        services, teacherPasswordTries_,
        [this, stored](const QString& password) { return journals_.journal().unlock(stored, password); }, over);
    // The dialog is parented to over and frees itself when closed, so nothing here has to delete
    // it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Using over as the context drops the connection if that widget goes first. A rejected dialog
    // opens nothing.
    QObject::connect(dialog, &QDialog::accepted, over, [this] { showJournal(); });
    dialog->open();
}

// Refraction, and any value outside the three named ones, falls through to the final return and
// gets the refraction problems.
Window& AppNavigator::problemSet(ProblemSet which)
{
    switch (which) {
    case ProblemSet::WaveOptics:
        return forms_.get<WaveOpticsProblems>();
    case ProblemSet::QuantumPhysics:
        return forms_.get<QuantumProblems>();
    case ProblemSet::Refraction:
        break;
    }
    return forms_.get<RefractionProblems>();
}
