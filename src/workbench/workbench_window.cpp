#include "workbench/workbench_window.h"

Form1::Form1(Forms& forms) : Form(forms, QStringLiteral("Form1"), 14895, 8505) {}
