#pragma once
// The three problem sets. Each runs the problem-set window with its own bank; in
// Form4 Label3 shows the variant and Label4 the constants, in the others the reverse.

#include "problems/problem_set_window.h"

// Wave optics.
class Form4 final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit Form4(Forms& forms);
    void Label4_Click() { showConstants(); }
};

// Quantum physics, the photo-effect.
class Form13 final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit Form13(Forms& forms);
    void Label3_Click() { showConstants(); }
};

// Refraction of light.
class Form14 final : public ProblemSetWindow {
    Q_OBJECT
public:
    explicit Form14(Forms& forms);
    void Label3_Click() { showConstants(); }
};
