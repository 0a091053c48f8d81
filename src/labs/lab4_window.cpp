#include "labs/lab4_window.h"

Form10::Form10(Forms& forms) : Form(forms, QStringLiteral("Form10"), 14895, 8505)
{
    Label1 = new Label(QStringLiteral("Label1"), this);
    Text1 = new MultiLineTextBox(QStringLiteral("60"), this);
    Text2 = new TextBox(QStringLiteral("50"), this);
    Text3 = new TextBox(QStringLiteral("34"), this);
}
