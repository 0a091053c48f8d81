#pragma once
// Every window of the program, created through the registry. This is the one list to
// change when a window class is renamed or added; the interface-wide tests use it.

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

namespace every_window {

using Home = MainWindow;

// Creates every window (hidden) and returns them in creation order, the home window first.
inline std::vector<Form*> create(Forms& forms)
{
    forms.get<Home>();
    forms.get<Form1>();
    forms.get<InstructionWindow>();
    forms.get<WaveOpticsProblems>();
    forms.get<Form5>();
    forms.get<Form6>();
    forms.get<ProgramHelpWindow>();
    forms.get<SlideTests>();
    forms.get<Form9>();
    forms.get<Form10>();
    forms.get<AboutWindow>();
    forms.get<RainbowWindow>();
    forms.get<QuantumProblems>();
    forms.get<RefractionProblems>();
    return forms.created();
}

}  // namespace every_window
