#pragma once
// The window every problem set runs in: a start with name and variant, five problems
// chosen through the options, the check with the mark, an additional problem while
// the mark is below 5, help, the constants label and the way back to the main window.
// Form4, Form13 and Form14 differ only in their bank and in which of Label3 and Label4
// is the variant label.

#include "platform/form.h"
#include "problems/model/problem_set.h"

#include <array>

class ProblemSetWindow : public Form {
    Q_OBJECT
public:
    MultiLineTextBox* Text1;
    CommandButton* Command1;  // start
    Frame* Frame1;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    OptionButton* Option4;
    OptionButton* Option5;
    CommandButton* Command2;  // "Проверить"
    CommandButton* Command4;  // "Дополнительная задача"
    CommandButton* Command5;  // "Справка"
    CommandButton* Command3;  // "Выход"
    Label* Label1;            // "Результат ответа"
    Label* Label2;            // "Верно!", "Ошибка" or the mark
    Label* Label3;
    Label* Label4;
    ImageBox* Image1;

    // The variant label and the constants label (Label3 and Label4, in either order).
    Label* variantLabel() const { return variantLabel_; }
    Label* constantsLabel() const { return constantsLabel_; }
    const problems::ProblemBank& bank() const { return bank_; }

    problems::ProblemSetState state;

    void Form_Load() override;
    void Command1_Click();
    void Option1_Click() { Option_Click(1); }
    void Option2_Click() { Option_Click(2); }
    void Option3_Click() { Option_Click(3); }
    void Option4_Click() { Option_Click(4); }
    void Option5_Click() { Option_Click(5); }
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3_Click();
    void Image1_Click();

protected:
    enum class VariantLabel { Label3, Label4 };
    ProblemSetWindow(Forms& forms, const QString& caption, const problems::ProblemBank& bank,
                     VariantLabel variantLabel);
    // The constants label's click: the two constants texts in turn.
    void showConstants();

private:
    void createControls();
    void connectControls();
    void Option_Click(int problem);
    void showOptions();
    OptionButton* option(int problem) const { return options_.at(problem - 1); }
    // Font size 14 and black: every text but the mark.
    void plainText();
    // "Верно!" in red or "Ошибка" in black.
    void showJudgement(bool right);
    // Shows problem k of a variant, asks for the answer and judges it.
    void ask(int variant, int problem);

    const problems::ProblemBank& bank_;
    Label* variantLabel_ = nullptr;
    Label* constantsLabel_ = nullptr;
    std::array<OptionButton*, 5> options_{};
};
