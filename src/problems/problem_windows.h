#pragma once
#include "platform/form.h"

// The three problem sets.
class Form4 final : public Form {
    Q_OBJECT
public:
    explicit Form4(Forms& forms);
};

class Form13 final : public Form {
    Q_OBJECT
public:
    explicit Form13(Forms& forms);
};

class Form14 final : public Form {
    Q_OBJECT
public:
    explicit Form14(Forms& forms);
};
