/*
 * Builds Form6, the grating calculator, in twips and wires its buttons. On load, and on each
 * opening from the workbench, it copies the period, the legs and the order from the workbench
 * readings. "=" computes λ from d, Y, X and k and stores it in results, "Показать все" prints the
 * stored list on the window's surface, and "Очистить" empties it. Text6 holds the count n, which
 * openFromWorkbench raises for each new leg Y and "=" reads into resultCount; the printed list
 * reaches only as far as that count covers.
 */
#include "workbench/calculator_window.h"

#include "platform/navigator.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"

namespace {

const QString kResultCaption = QStringLiteral("Результат");
const QString kInstruction = QStringLiteral(
    "Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку 'Калькулятор', "
    "нажмите кнопку '=' затем кнопку 'Показать все'");

// The list's first line stands a third of the way down the window, the lines one
// thirtieth of its height apart.
constexpr double kListTop = 9;

// The three helpers share placement in twips; the label and text box are centred, and the button
// takes a back colour and font size.
Label* centredLabel(const QString& caption, QWidget* parent, double l, double t, double w, double h)
{
    auto* label = new Label(caption, parent);
    placeTwips(label, l, t, w, h);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

TextBox* centredText(const QString& text, QWidget* parent, double l, double t, double w, double h)
{
    auto* box = new TextBox(text, parent);
    placeTwips(box, l, t, w, h);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

CommandButton* button(const QString& caption, QWidget* parent, double l, double t, double w, double h,
                      unsigned colour, double points)
{
    auto* b = new CommandButton(caption, parent);
    placeTwips(b, l, t, w, h);
    b->setBackColor(hexColour(colour));
    setFontPoints(b, points);
    return b;
}

}  // namespace

Form6::Form6(Forms& forms) : Form(forms, QStringLiteral("Калькулятор"), 7260, 7455)
{
    Label2 = centredLabel(QStringLiteral("Y="), this, 360, 120, 735, 495);
    setFontPoints(Label2, 13.5);
    Text1 = centredText(QString(), this, 1200, 120, 2295, 495);
    Label4 = centredLabel(QStringLiteral("Период диф. решётки"), this, 3960, 120, 1695, 615);
    Label5 = centredLabel(QStringLiteral("k"), this, 5880, 360, 975, 255);
    Label1 = centredLabel(QStringLiteral("X="), this, 360, 720, 735, 375);
    setFontPoints(Label1, 13.5);
    Text2 = centredText(QString(), this, 1200, 720, 2295, 495);
    Text4 = centredText(QString(), this, 3960, 720, 1695, 495);
    Text5 = centredText(QStringLiteral("1"), this, 5760, 720, 1215, 495);
    Label3 = centredLabel(kResultCaption, this, 1200, 1560, 2415, 375);
    Label6 = centredLabel(QStringLiteral("Число длин волн"), this, 3960, 1560, 2295, 375);
    Command1 = button(QStringLiteral("="), this, 240, 2040, 855, 495, 0xFF8080, 15);
    Text3 = centredText(kResultCaption, this, 1200, 2040, 2415, 495);
    setFontPoints(Text3, 15);
    Text6 = centredText(QStringLiteral("1"), this, 3840, 2040, 1095, 465);
    Command2 = button(QStringLiteral("Показать все"), this, 5400, 2040, 1695, 495, 0xC0FFFF, 9.75);
    Command4 = button(QStringLiteral("Очистить"), this, 5760, 2640, 1335, 615, 0xFFFFC0, 9.75);
    Label7 = new Label(QString(), this);
    placeTwips(Label7, 3840, 3600, 3255, 3255);
    setFontPoints(Label7, 12);
    Image1 = new ImageBox(this);
    placeTwips(Image1, 120, 6960, 1500, 390);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));

    connect(Command1, &CommandButton::Click, this, &Form6::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form6::Command2_Click);
    connect(Command4, &CommandButton::Click, this, &Form6::Command4_Click);
    connect(Label7, &Label::Click, this, &Form6::Label7_Click);
    connect(Image1, &ImageBox::Click, this, &Form6::Image1_Click);
}

void Form6::Form_Load()
{
    Surface& s = surface();
    // The surface becomes 50 units wide and 30 tall, and Command2_Click's line positions rely on
    // this.
    s.Scale(0, 0, 50, 30);
    s.setFontSize(12);
    s.setFontBold(true);
    Label7->setCaption(kInstruction);
    // The period and legs come from the workbench; k keeps its "1" until openFromWorkbench sets
    // the order.
    const GratingReadings workbench = navigator().workbenchReadings();
    Text4->setText(workbench.period);
    Text1->setText(workbench.legY);
    Text2->setText(workbench.legX);
}

void Form6::openFromWorkbench(const GratingReadings& workbench)
{
    Show();
    // A new leg Y in the workbench is a new measurement: one more wavelength to compute.
    if (Text1->text() != workbench.legY) {
        Text1->setText(workbench.legY);
        // n goes up by one, e.g. "1" to "2"; the leg Y check keeps a repeated opening with the
        // same reading from counting twice.
        Text6->setText(num::Str(num::Val(Text6->text()) + 1));
    }
    // The order is taken on every opening, even when leg Y is unchanged.
    Text5->setText(workbench.order);
}

void Form6::Command1_Click()
{
    const double y = num::Val(Text1->text());
    const double d = num::Val(Text4->text());
    const double x = num::Val(Text2->text());
    const double k = num::Val(Text5->text());
    // resultCount is refreshed only here, so "Показать все" uses the n of the last "=".
    resultCount = num::Val(Text6->text());
    const calc::Wavelength lambda = calc::wavelength(d, y, x, k);
    // With X or k at 0 the empty positions stay empty, so the next "=" fills them.
    if (results.fillEmpty(resultCount, lambda.micrometres) == 0)
        return;
    Text3->setText(lambda.problem == calc::Problem::None ? calc::resultText(lambda.micrometres)
                                                          : calc::hint(lambda.problem));
}

void Form6::Command2_Click()
{
    Surface& s = surface();
    for (int i = 1; i <= calc::ResultList::positionsCovered(resultCount); ++i) {
        s.CurrentX = 0;
        s.CurrentY = i + kListTop;
        s.Print(calc::listLine(i, results.at(i)));
    }
}

void Form6::Command4_Click()
{
    Text1->setText(QString());
    Text3->setText(kResultCaption);
    // clear gets the old count, so it has to run before resultCount is zeroed.
    results.clear(resultCount);
    resultCount = 0;
    Text6->setText(num::Str(resultCount));
    surface().Cls();
}

void Form6::Form_Click()
{
    // Closed with no measurement taken: the count goes back to 0, so that the next
    // opening with a measurement makes it 1.
    if (Text6->text() == num::Str(1) && Text1->text().isEmpty()) {
        resultCount = 0;
        Text6->setText(num::Str(resultCount));
        // The workbench's count restarts too, so the two counts stay together.
        navigator().restartWorkbenchCount();
    }
    Hide();
}

// A click on the instruction hides the window without the count reset that Form_Click does.
void Form6::Label7_Click() { Hide(); }

void Form6::Image1_Click() { navigator().showAbout(); }
