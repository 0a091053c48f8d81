#pragma once
// Form6, the grating calculator: λ from d, Y, X and k, and a numbered list of the
// wavelengths measured so far, printed on the window.

#include "platform/form.h"
#include "platform/navigator.h"
#include "workbench/model/calculator.h"

class Form6 final : public Form {
    Q_OBJECT
public:
    explicit Form6(Forms& forms);
    void Form_Load() override;

    Label* Label2;      // "Y="
    TextBox* Text1;     // leg Y, mm
    Label* Label4;      // "Период диф. решётки"
    Label* Label5;      // "k"
    Label* Label1;      // "X="
    TextBox* Text2;     // leg X, mm
    TextBox* Text4;     // grating period d, mm
    TextBox* Text5;     // order k
    Label* Label3;      // "Результат"
    Label* Label6;      // "Число длин волн"
    CommandButton* Command1;  // "="
    TextBox* Text3;     // the last result
    TextBox* Text6;     // number n of wavelengths
    CommandButton* Command2;  // "Показать все"
    CommandButton* Command4;  // "Очистить"
    Label* Label7;      // instruction; a click hides the window
    ImageBox* Image1;   // author badge

    // The wavelengths in µm, positions 1..50.
    calc::ResultList results;
    // n as last read by "=", 0 after "Очистить" and after the reset of the close step.
    double resultCount = 0;

    // The workbench's "Калькулятор" button: show this window with the workbench's
    // newest measurement.
    void openFromWorkbench(const GratingReadings& workbench);

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Label7_Click();
    void Image1_Click();

protected:
    void Form_Click() override;
};
