#include "problems/problem_windows.h"

WaveOpticsProblems::WaveOpticsProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form4"), problems::waveOpticsBank())
{
}

QuantumProblems::QuantumProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form13"), problems::quantumBank())
{
}

RefractionProblems::RefractionProblems(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form14"), problems::refractionBank())
{
}
