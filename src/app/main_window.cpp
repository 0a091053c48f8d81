#include "app/main_window.h"
#include "platform/control_table.h"

#include "platform/navigator.h"
#include "platform/model/fonts.h"
#include "platform/model/twips.h"
#include "platform/services.h"
#include "resources/pictures.h"

namespace {

using ButtonDesign = ControlDesign<Form3, CommandButton>;

const ButtonDesign kButtons[] = {
    {&Form3::Command1, "Выход", 12840, 7560, 1815, 615, 13.5, hexColour(0xFF0000)},
    {&Form3::Command2, "Исследование", 12360, 6720, 2175, 615, 12, hexColour(0xC0FFFF)},
    {&Form3::Command3, "Фильм и слайды", 11520, 720, 2655, 495, 13.5, kNoColour},
    {&Form3::Command4, "Задачи волновая оптика", 12360, 6000, 2295, 495, 9.75, kNoColour},
    {&Form3::Command5, "Примеры спектров", 10440, 6720, 1695, 615, 12, kNoColour},
    {&Form3::Command6, "Справка", 11520, 120, 2655, 495, 13.5, hexColour(0xFFFFFF)},
    {&Form3::Command7, "Тесты - спектры", 10440, 6000, 1455, 495, 9.75, kNoColour},
    {&Form3::Command8, "Радуга", 4680, 7800, 1935, 495, 13.5, kNoColour},
    {&Form3::Command9, "Задачи квантовая физика", 12360, 5040, 2295, 615, 9.75, kNoColour},
    {&Form3::Command10, "Задачи преломление света", 10440, 5040, 1695, 735, 9.75, kNoColour},
};

using LabelDesign = ControlDesign<Form3, Label>;

const LabelDesign kLabels[] = {
    {&Form3::Label1, "Волнетика. На этом месте появится 'Справка' при нажатии кнопки 'Фильм'", 10200, 1320, 4575,
     3735, 13.5, kWhite},
    {&Form3::Label2, "Код цвета", 4320, 6600, 1695, 495, 13.5, kNoColour},
    {&Form3::Label3, "Label3", 6240, 6600, 3495, 615, 13.5, kNoColour},
    {&Form3::Label4, "Смена слайда", 8040, 7800, 2175, 375, 13.5, kNoColour},
};

const QString kHelpText = QStringLiteral(
    "Программа предназначена для изучения тем 9 - 11 класса 'Геометрическая оптика. Волновая оптика. Излучение и "
    "спектры', а также для выполнения лабораторных работ 'Измерение показателя преломления стекла', 'Измерение "
    "длины световой волны', 'Наблюдение сплошного и линейчатого спектров'.");

const QString kSlideTestText =
    QStringLiteral("С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку");

}  // namespace

Form3::Form3(Forms& forms) : Form(forms, QStringLiteral("Спектры"), 14835, 8505)
{
    createControls();
    connectControls();
}

void Form3::createControls()
{
    createFromTable<CommandButton>(this, kButtons);
    createFromTable<Label>(this, kLabels);
    HScroll1 = new HScrollBar(0, 13, 0, this);
    placeTwips(HScroll1, 10200, 7680, 2295, 495);
    HScroll1->setAccessibleName(QStringLiteral("Смена слайда"));

    Picture1 = new PictureBox(this);
    placeTwips(Picture1, 120, 240, 8655, 5730);
    Picture1->surface().setPicture(resources::mainSpectrum());
    Picture1->setAccessibleName(QStringLiteral("Спектр"));

    createSlides();

    Image[14] = new ImageBox(this);
    placeTwips(Image[14], 120, 7920, 1500, 390);
    Image[14]->setPicture(resources::badge());
    Image[14]->setAccessibleName(QStringLiteral("Об авторе"));
}

void Form3::connectControls()
{
    connect(Command1, &CommandButton::Click, this, &Form3::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form3::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form3::Command3_Click);
    connect(Command4, &CommandButton::Click, this, &Form3::Command4_Click);
    connect(Command5, &CommandButton::Click, this, &Form3::Command5_Click);
    connect(Command6, &CommandButton::Click, this, &Form3::Command6_Click);
    connect(Command7, &CommandButton::Click, this, &Form3::Command7_Click);
    connect(Command8, &CommandButton::Click, this, &Form3::Command8_Click);
    connect(Command9, &CommandButton::Click, this, &Form3::Command9_Click);
    connect(Command10, &CommandButton::Click, this, &Form3::Command10_Click);
    connect(Image[14], &ImageBox::Click, this, &Form3::Image14_Click);
    connect(HScroll1, &HScrollBar::Change, this, &Form3::HScroll1_Change);
    connect(Picture1, &PictureBox::MouseDown, this, &Form3::Picture1_MouseDown);
}

void Form3::Form_Load()
{
    setFontPoints(Label1, 12);
    storeFilmHelp();
    Label3->setCaption(QString());
    Label3->resize(Label3->width(), twipsToPixels(780));
    for (int k = 1; k <= 13; ++k)
        Image[k]->setVisible(false);
    Image[14]->setVisible(true);
    Picture1->setVisible(true);
    Picture1->surface().Scale(380, 0, 780, 5730);
}

void Form3::Form_Resize()
{
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    // Single-precision subtractions, as the layout was designed.
    auto at = [](QWidget* c, float left, float top) { moveTwips(c, left, top); };
    at(Command1, float(w) - 2200.0f, float(h) - 800.0f);
    at(Command2, float(w) - 2600.0f, float(h) - 1600.0f);
    at(Command3, float(w) - 3300.0f, float(h) - 7850.0f);
    at(Command6, float(w) - 3300.0f, float(h) - 8400.0f);
    at(Command4, float(w) - 2600.0f, float(h) - 2300.0f);
    at(Command9, float(w) - 2600.0f, float(h) - 3200.0f);
    at(Command7, float(w) - 4400.0f, float(h) - 2300.0f);
    at(Command10, float(w) - 4400.0f, float(h) - 3200.0f);
    at(Command5, float(w) - 4400.0f, float(h) - 1600.0f);
    at(Label1, float(w) - 4600.0f, float(h) - 7200.0f);
    at(Label2, float(w) - 14000.0f, float(topTwips(Label2)));
    at(Label3, float(w) - 12000.0f, float(topTwips(Label3)));
    setFontPoints(Label1, 12);
    at(HScroll1, float(w) - 4800.0f, float(h) - 800.0f);
    at(Label4, float(w) - 7200.0f, float(h) - 800.0f);
}

void Form3::Command1_Click() { services().endProgram(); }

void Form3::Command2_Click()
{
    navigator().showWorkbench();
    Hide();
}

void Form3::Command4_Click() { askAccess(ProblemSet::WaveOptics); }
void Form3::Command9_Click() { askAccess(ProblemSet::QuantumPhysics); }
void Form3::Command10_Click() { askAccess(ProblemSet::Refraction); }

void Form3::Command5_Click()
{
    navigator().hideWorkbench();
    Hide();
    navigator().openGasSpectra(QStringLiteral("Демонстрация спектров"));
}

void Form3::Command6_Click()
{
    navigator().showProgramHelp(kHelpText);
}

void Form3::Command7_Click()
{
    navigator().openSlideTests(kSlideTestText);
    Hide();
}

void Form3::Command8_Click() { navigator().showRainbow(); }

void Form3::Image14_Click() { navigator().showAbout(); }
