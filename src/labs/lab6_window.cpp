#include "labs/lab6_window.h"

Form9::Form9(Forms& forms) : Form(forms, QStringLiteral("Form9"), 14895, 8505)
{
    Text1 = new TextBox(QStringLiteral(" "), this);
    Text4 = new TextBox(QStringLiteral(" "), this);
    Text6 = new TextBox(QStringLiteral("1"), this);
}
