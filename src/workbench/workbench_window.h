#pragma once
#include "platform/form.h"

// Form1, the research workbench.
class Form1 final : public Form {
    Q_OBJECT
public:
    explicit Form1(Forms& forms);
};
