#include "labs/lab6_window.h"

Form9::Form9(Forms& forms) : Form(forms, QStringLiteral("Form9"), 14895, 8505) {}
