#pragma once
// Form3, the program's home window: the title label, the buttons that open every
// other part of the program, the picture area with the spectrum strip or a slide,
// and "Выход".

#include "platform/form.h"
#include "platform/navigator.h"

#include <array>

class Form3 final : public Form {
    Q_OBJECT
public:
    explicit Form3(Forms& forms);
    bool isMainWindow() const override { return true; }
    void Form_Load() override;

    CommandButton* Command1;   // "Выход"
    CommandButton* Command2;   // "Исследование"
    CommandButton* Command3;   // "Фильм и слайды"
    CommandButton* Command4;   // "Задачи волновая оптика"
    CommandButton* Command5;   // "Примеры спектров"
    CommandButton* Command6;   // "Справка"
    CommandButton* Command7;   // "Тесты - спектры"
    CommandButton* Command8;   // "Радуга"
    CommandButton* Command9;   // "Задачи квантовая физика"
    CommandButton* Command10;  // "Задачи преломление света"
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    HScrollBar* HScroll1;
    PictureBox* Picture1;
    // Image[1] to Image[13]: the slides; Image[14]: the author badge. Image[0] is unused.
    std::array<ImageBox*, 15> Image{};

    // Film help text, four pieces stored at load.
    std::array<QString, 4> filmHelp;
    // The colour read at the last left click on the strip.
    double colourCode = 0;
    // The access prompt in front of the problem sets.
    int weekdayNumber = 0;
    QString weekdayName;
    QString numberAnswer;
    QString nameAnswer;
    QString shownAnswer;
    QString expectedAnswer;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Image14_Click();
    void HScroll1_Change();
    void Picture1_MouseDown(int button, double x, double y);

protected:
    void Form_Resize() override;

private:
    void createControls();
    void connectControls();
    // Slides and the film help (slides.cpp).
    void createSlides();
    void storeFilmHelp();
    // The two-step password in front of a problem set (access_prompt.cpp).
    void askAccess(ProblemSet problemSet);
};
