#pragma once
#include "platform/form.h"

// Form1, the research workbench.
class Form1 final : public Form {
    Q_OBJECT
public:
    explicit Form1(Forms& forms);

    TextBox* Text1;  // grating period d, mm
    TextBox* Text2;  // leg Y, mm
    TextBox* Text3;  // leg X, mm
    TextBox* Text4;  // order k
    CommandButton* Command8;
    Label* Label1;
};
