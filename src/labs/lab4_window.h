#pragma once
#include "platform/form.h"

// Form10, Lab 4: the refractive index of glass.
class Form10 final : public Form {
    Q_OBJECT
public:
    explicit Form10(Forms& forms);
};
