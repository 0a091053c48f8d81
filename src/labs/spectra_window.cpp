#include "labs/spectra_window.h"

Form5::Form5(Forms& forms) : Form(forms, QStringLiteral("Спектры"), 14895, 8505)
{
    Label5 = new Label(QStringLiteral("Label5"), this);
}
