// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problem_windows.h"

WaveOpticsProblems::WaveOpticsProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Задачи: волновая оптика"), problems::waveOpticsBank())
{
}

QuantumProblems::QuantumProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Задачи: квантовая физика"), problems::quantumBank())
{
}

RefractionProblems::RefractionProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Задачи: преломление света"), problems::refractionBank())
{
}
