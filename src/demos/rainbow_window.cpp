#include "demos/rainbow_window.h"

Form12::Form12(Forms& forms) : Form(forms, QStringLiteral("Радуга"), 9000, 6000) {}
