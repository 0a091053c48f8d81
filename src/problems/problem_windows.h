// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three problem sets: each runs the problem-set window with its own bank.

#include "problems/problem_set_window.h"

// Wave optics.
class WaveOpticsProblems final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit WaveOpticsProblems(WindowRegistry& forms);
};

// Quantum physics, the photo-effect.
class QuantumProblems final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit QuantumProblems(WindowRegistry& forms);
};

// Refraction of light.
class RefractionProblems final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit RefractionProblems(WindowRegistry& forms);
};
