// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, created through the registry. This is the one list to
// change when a window class is renamed or added; the interface-wide tests use it.

#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "journal/journal_window.h"
#include "labs/gas_spectra_window.h"
#include "labs/grating_lab.h"
#include "labs/refraction_lab.h"
#include "platform/window_registry.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "waves/wave_window.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

namespace every_window {

using Home = MainWindow;

// Creates every window (hidden) and returns them in creation order, the home window first.
inline std::vector<Window*> create(WindowRegistry& forms, JournalAccess& journals)
{
    forms.get<Home>();
    forms.get<Workbench>();
    forms.get<InstructionWindow>();
    forms.get<WaveOpticsProblems>();
    forms.get<GasSpectraWindow>();
    forms.get<GratingCalculator>();
    forms.get<ProgramHelpWindow>();
    forms.get<SlideTests>();
    forms.get<GratingLab>();
    forms.get<RefractionLab>();
    forms.get<AboutWindow>();
    forms.get<RainbowWindow>();
    forms.get<QuantumProblems>();
    forms.get<RefractionProblems>();
    forms.get<JournalWindow>(journals);
    forms.get<WaveWindow>();
    return forms.created();
}

}  // namespace every_window
