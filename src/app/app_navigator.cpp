#include "app/app_navigator.h"

#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "labs/lab4_window.h"
#include "labs/lab6_window.h"
#include "labs/spectra_window.h"
#include "platform/forms.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "workbench/calculator_window.h"
#include "workbench/workbench_window.h"

AppNavigator::AppNavigator(Forms& forms) : forms_(forms) { forms_.setNavigator(*this); }

void AppNavigator::showMain() { forms_.get<MainWindow>().Show(); }
void AppNavigator::hideMain() { forms_.get<MainWindow>().Hide(); }
void AppNavigator::showAbout() { forms_.get<AboutWindow>().Show(); }
void AppNavigator::showProgramHelp(const QString& text) { forms_.get<ProgramHelpWindow>().showText(text); }
void AppNavigator::showInstructions(const QString& text) { forms_.get<InstructionWindow>().showText(text); }
void AppNavigator::showLabInstructions() { forms_.get<InstructionWindow>().showLabInstructions(); }

void AppNavigator::showWorkbench() { forms_.get<Form1>().Show(); }
void AppNavigator::hideWorkbench() { forms_.get<Form1>().Hide(); }
GratingReadings AppNavigator::workbenchReadings() { return forms_.get<Form1>().readings(); }
void AppNavigator::restartWorkbenchCount() { forms_.get<Form1>().restartCount(); }

void AppNavigator::openGratingCalculator(const GratingReadings& readings)
{
    forms_.get<Form6>().openFromWorkbench(readings);
}

void AppNavigator::openGratingLab(const GratingReadings& readings) { forms_.get<Form9>().openWith(readings); }
void AppNavigator::openRefractionLab(const RefractionLabSetup& setup) { forms_.get<Form10>().openWith(setup); }
void AppNavigator::openGasSpectra(const QString& title) { forms_.get<Form5>().openWithTitle(title); }
void AppNavigator::hideGasSpectra() { forms_.get<Form5>().Hide(); }
void AppNavigator::openSlideTests(const QString& text) { forms_.get<SlideTests>().openWithText(text); }
void AppNavigator::showRainbow() { forms_.get<RainbowWindow>().Show(); }
void AppNavigator::showProblemSet(ProblemSet which) { problemSet(which).Show(); }
void AppNavigator::hideProblemSet(ProblemSet which) { problemSet(which).Hide(); }

Form& AppNavigator::problemSet(ProblemSet which)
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
