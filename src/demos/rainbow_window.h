#pragma once
#include "platform/form.h"

// Form12, the rainbow and its two mnemonics.
class Form12 final : public Form {
    Q_OBJECT
public:
    explicit Form12(Forms& forms);
};
