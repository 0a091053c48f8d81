#pragma once
// Three small windows that show a text and close on a click: Form2 (the instruction
// for the laboratory works), Form7 (the program description) and Form11 (About).

#include "platform/form.h"


class Form2 final : public Form {
    Q_OBJECT
public:
    explicit Form2(Forms& forms);
    MultiLineTextBox* Text1;
    Label* Label1;
    CommandButton* Command1;
    ImageBox* Image1;

    void showText(const QString& text);
    void showLabInstructions();
    void Command1_Click();

protected:
    void Form_Click() override { Hide(); }
};

class Form7 final : public Form {
    Q_OBJECT
public:
    explicit Form7(Forms& forms);
    MultiLineTextBox* Text1;
    Label* Label1;
    ImageBox* Image1;

    void showText(const QString& text);

protected:
    void Form_Click() override { Hide(); }
};

class Form11 final : public Form {
    Q_OBJECT
public:
    explicit Form11(Forms& forms);
    Label* Label3;
    Label* Label2;
    ImageBox* Image1;
    PictureBox* Picture1;

protected:
    void Form_Click() override { Hide(); }
};
