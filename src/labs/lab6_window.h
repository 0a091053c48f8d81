#pragma once
#include "platform/form.h"

// Form9, Lab 6: the wavelength of light with a diffraction grating.
class Form9 final : public Form {
    Q_OBJECT
public:
    explicit Form9(Forms& forms);

    TextBox* Text1;  // coordinate b, mm
    TextBox* Text4;  // the pupil's wavelength, µm
    TextBox* Text6;  // order k
};
