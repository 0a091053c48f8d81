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
