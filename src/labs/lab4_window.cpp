#include "labs/lab4_window.h"

Form10::Form10(Forms& forms) : Form(forms, QStringLiteral("Form10"), 14895, 8505) {}
