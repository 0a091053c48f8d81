#include "workbench/workbench_window.h"

Form1::Form1(Forms& forms) : Form(forms, QStringLiteral("Form1"), 14895, 8505)
{
    Text1 = new TextBox(QStringLiteral("0.01"), this);
    Text2 = new TextBox(QString(), this);
    Text3 = new TextBox(QString(), this);
    Text4 = new TextBox(QStringLiteral("1"), this);
    Command8 = new CommandButton(QStringLiteral("Калькулятор"), this);
    Label1 = new Label(QStringLiteral("Label1"), this);
}
