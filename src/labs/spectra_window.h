#pragma once
#include "platform/form.h"

// Form5, the gas spectra: demonstration, Lab 7 and the mixture quiz.
class Form5 final : public Form {
    Q_OBJECT
public:
    explicit Form5(Forms& forms);
    Label* Label5;
};
