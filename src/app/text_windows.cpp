#include "app/text_windows.h"

#include "platform/forms.h"
#include "resources/pictures.h"

#include <array>

namespace {

const QString kCloseHint = QStringLiteral("Для закрытия окна кликните мышкой в любом месте формы");

struct InstructionLine {
    int leadingSpaces;
    const char* text;
};

// The leading spaces push each line onto a new row of the text box when the lines are joined.
constexpr std::array<InstructionLine, 8> kInstruction{{
    {0, "1. Откройте папку Вашего класса, откройте папку Лабораторные работы."},
    {49, "2. Выберите папку с текущей лабораторной работой."},
    {70, "3. Выполните работу по описанию учебника."},
    {12, "4. Выберите работу в программе 'Волнетика'/ 'Исследование'/ № работы."},
    {19, "5. Следуйте указаниям в программе соответствующей лабораторной работы."},
    {20, "6. Полученные результаты сохраните в своей папке с данной работой."},
    {56, "7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке."},
    {12, "8. Желаю удачи!"},
}};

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

ImageBox* badge(QWidget* parent, Forms& forms)
{
    auto* image = new ImageBox(parent);
    placeTwips(image, 120, 7200, 1500, 390);
    image->setPicture(resources::badge());
    image->setAccessibleName(QStringLiteral("Об авторе"));
    QObject::connect(image, &ImageBox::Click, parent, [&forms] { forms.get<Form11>().Show(); });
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
    Image1 = badge(this, forms);
    connect(Command1, &CommandButton::Click, this, &Form2::Command1_Click);
    connect(Label1, &Label::Click, this, &Form::Hide);
    connect(Text1, &MultiLineTextBox::Click, this, &Form::Hide);
}

QStringList Form2::instructionLines()
{
    QStringList lines;
    for (const InstructionLine& line : kInstruction)
        lines << QString(line.leadingSpaces, QLatin1Char(' ')) + QString::fromUtf8(line.text);
    return lines;
}

QString Form2::instructionText() { return instructionLines().join(QString()); }

void Form2::Command1_Click()
{
    setFontPoints(Text1, 14);
    Text1->setText(instructionText());
}

// ---------------------------------------------------------------- Form7

Form7::Form7(Forms& forms) : Form(forms, QStringLiteral("Form7"), 8505, 7680)
{
    Text1 = bigText(this);
    Label1 = closeHint(this);
    Image1 = badge(this, forms);
    connect(Label1, &Label::Click, this, &Form::Hide);
    connect(Text1, &MultiLineTextBox::Click, this, &Form::Hide);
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
