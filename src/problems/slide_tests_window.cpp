#include "problems/slide_tests_window.h"

Form8::Form8(Forms& forms) : Form(forms, QStringLiteral("Form8"), 14000, 8000)
{
    Image1 = new ImageBox(this);
    HScroll1 = new HScrollBar(1, 5, 1, this);
    Text1 = new MultiLineTextBox(QString(), this);
}
