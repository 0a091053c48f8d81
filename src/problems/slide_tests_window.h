#pragma once
// Form8, the spectra slide tests: five picture slides, each a question about four
// numbered spectra, answered with the check boxes "1" to "4" and judged at once.

#include "platform/form.h"

#include <array>

class Form8 final : public Form {
    Q_OBJECT
public:
    explicit Form8(Forms& forms);
    void Form_Load() override;

    ImageBox* Image1;  // slides 1 to 5
    ImageBox* Image2;
    ImageBox* Image3;
    ImageBox* Image4;
    ImageBox* Image5;
    CheckBox* Check1;  // "1" to "4": the spectra chosen as the answer
    CheckBox* Check2;
    CheckBox* Check3;
    CheckBox* Check4;
    CommandButton* Command1;  // "Ввод ответа"
    HScrollBar* HScroll1;     // chooses the slide
    ImageBox* Image6;         // arrows under the scroll bar
    CommandButton* Command2;  // "Результат"
    MultiLineTextBox* Text1;  // help, verdict and result
    ImageBox* Image7;         // author badge

    // The last value taken from the scroll bar.
    int slideNumber = 1;
    // Answers judged right since the last result.
    int testRight = 0;
    // Errors shown with the result: every right answer takes one off the five.
    int testErrors = 5;
    // Answers entered since the last result.
    int testAnswers = 0;

    // Opened from the main window with its help text.
    void openWithText(const QString& text);
    void HScroll1_Change();
    void Check_Click();
    void Command1_Click();
    void Command2_Click();
    void Image7_Click();

protected:
    void Form_Click() override;

private:
    std::array<ImageBox*, 5> slides() const { return {Image1, Image2, Image3, Image4, Image5}; }
    std::array<CheckBox*, 4> checks() const { return {Check1, Check2, Check3, Check4}; }
};
