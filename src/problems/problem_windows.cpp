// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problem_windows.h"

#include "problems/problem_set_texts.h"

// Each set passes its own translated title and its own bank to the shared window. The window keeps
// the bank by reference.
WaveOpticsProblems::WaveOpticsProblems(WindowRegistry& forms)
    : ProblemSetWindow(forms, problem_set_texts::kWaveOpticsTitle, problems::waveOpticsBank())
{
}

QuantumProblems::QuantumProblems(WindowRegistry& forms)
    : ProblemSetWindow(forms, problem_set_texts::kQuantumTitle, problems::quantumBank())
{
}

RefractionProblems::RefractionProblems(WindowRegistry& forms)
    : ProblemSetWindow(forms, problem_set_texts::kRefractionTitle, problems::refractionBank())
{
}
