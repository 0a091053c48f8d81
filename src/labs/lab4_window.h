#pragma once
#include "platform/form.h"

// Form10, Lab 4: the refractive index of glass.
class Form10 final : public Form {
    Q_OBJECT
public:
    explicit Form10(Forms& forms);

    Label* Label1;            // title
    MultiLineTextBox* Text1;  // radius R, mm
    TextBox* Text2;           // upper leg, mm
    TextBox* Text3;           // lower leg, mm
};
