#pragma once
#include "platform/form.h"

// Form8, the spectra slide tests.
class Form8 final : public Form {
    Q_OBJECT
public:
    explicit Form8(Forms& forms);
    ImageBox* Image1;
    HScrollBar* HScroll1;
    MultiLineTextBox* Text1;
};
