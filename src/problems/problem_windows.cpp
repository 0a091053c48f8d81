#include "problems/problem_windows.h"

Form4::Form4(Forms& forms) : Form(forms, QStringLiteral("Form4"), 12000, 8000) {}
Form13::Form13(Forms& forms) : Form(forms, QStringLiteral("Form13"), 12000, 8000) {}
Form14::Form14(Forms& forms) : Form(forms, QStringLiteral("Form14"), 12000, 8000) {}
