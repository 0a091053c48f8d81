#pragma once
#include "platform/form.h"

// Form6, the grating calculator.
class Form6 final : public Form {
    Q_OBJECT
public:
    explicit Form6(Forms& forms);
};
