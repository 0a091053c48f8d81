#include "workbench/calculator_window.h"

Form6::Form6(Forms& forms) : Form(forms, QStringLiteral("Калькулятор"), 9000, 6000) {}
