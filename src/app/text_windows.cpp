#include "app/text_windows.h"

#include "platform/navigator.h"
#include "workbench/model/lab_instruction.h"
#include "resources/pictures.h"

#include <array>

namespace {

const QString kCloseHint = QStringLiteral("Для закрытия окна кликните мышкой в любом месте формы");

MultiLineTextBox* bigText(QWidget* parent)
{
    auto* text = new MultiLineTextBox(QStringLiteral("Text1\n"), parent);
    placeTwips(text, 120, 120, 7935, 5535);
    setFontPoints(text, 18);
    return text;
}

Label* closeHint(QWidget* parent)
{
    auto* label = new Label(kCloseHint, parent);
    placeTwips(label, 120, 5880, 7815, 495);
    setFontPoints(label, 12);
    return label;
}

ImageBox* badge(QWidget* parent)
{
    auto* image = new ImageBox(parent);
    placeTwips(image, 120, 7200, 1500, 390);
    image->setPicture(resources::badge());
    image->setAccessibleName(QStringLiteral("Об авторе"));
    return image;
}

}  // namespace

// ---------------------------------------------------------------- Form2

Form2::Form2(Forms& forms) : Form(forms, QStringLiteral("Form2"), 8475, 7710)
{
    Text1 = bigText(this);
    Label1 = closeHint(this);
    Command1 = new CommandButton(QStringLiteral("Инструкция для выполнения лабораторных работ"), this);
    placeTwips(Command1, 120, 6480, 6975, 495);
    setFontPoints(Command1, 12);
    Command1->setBackColor(hexColour(0xC0FFFF));
    Image1 = badge(this);
    connect(Image1, &ImageBox::Click, this, [this] { navigator().showAbout(); });
    connect(Command1, &CommandButton::Click, this, &Form2::Command1_Click);
    connect(Label1, &Label::Click, this, &Form::Hide);
    connect(Text1, &MultiLineTextBox::Click, this, &Form::Hide);
}

void Form2::showText(const QString& text)
{
    Show();
    Text1->setText(text);
}

void Form2::showLabInstructions()
{
    Show();
    Command1_Click();
}

void Form2::Command1_Click()
{
    setFontPoints(Text1, 14);
    Text1->setText(workbench::labInstructionText());
}

// ---------------------------------------------------------------- Form7

Form7::Form7(Forms& forms) : Form(forms, QStringLiteral("Form7"), 8505, 7680)
{
    Text1 = bigText(this);
    Label1 = closeHint(this);
    Image1 = badge(this);
    connect(Image1, &ImageBox::Click, this, [this] { navigator().showAbout(); });
    connect(Label1, &Label::Click, this, &Form::Hide);
    connect(Text1, &MultiLineTextBox::Click, this, &Form::Hide);
}

void Form7::showText(const QString& text)
{
    Show();
    Text1->setText(text);
}

// ---------------------------------------------------------------- Form11

Form11::Form11(Forms& forms) : Form(forms, QStringLiteral("Form11"), 6855, 4005)
{
    Label3 = new Label(QStringLiteral("Автор"), this);
    placeTwips(Label3, 2280, 120, 3015, 495);
    setFontPoints(Label3, 18);
    Label2 = new Label(QStringLiteral("Волнетика — уроки оптики, волн и спектров. 9–11 класс."), this);
    placeTwips(Label2, 2520, 3120, 3975, 735);
    setFontPoints(Label2, 12);
    Image1 = new ImageBox(this);
    placeTwips(Image1, 240, 240, 1725, 2100);
    Image1->setPicture(resources::aboutPicture());
    Image1->setAccessibleName(QStringLiteral("Призма и спектр"));
    Picture1 = new PictureBox(this);
    placeTwips(Picture1, 2640, 600, 2415, 2415);
    Picture1->surface().setPicture(resources::aboutEmblem());
    Picture1->setAccessibleName(QStringLiteral("Эмблема программы"));
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label2)})
        connect(static_cast<Label*>(w), &Label::Click, this, &Form::Hide);
    connect(Image1, &ImageBox::Click, this, &Form::Hide);
}
