// Form10: controls, loading, navigation, help, clearing, the construction background
// and the step-by-step construction with Enter.

#include "labs/lab4_window.h"
#include "platform/control_table.h"

#include "platform/navigator.h"
#include "labs/lab4_texts.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/rainbow_strip.h"

namespace {

// This is the key code that Text1_KeyDown, Text2_KeyDown and Text3_KeyDown compare against. Only
// this key carries out a construction step. Any key still runs zeroCheck.
constexpr int kEnterKey = 13;

using ButtonDesign = ControlDesign<Form10, CommandButton>;

// The four buttons share the same top and height and sit side by side. Only "Сравнение
// результатов" keeps the default back colour.
const ButtonDesign kButtons[] = {
    {&Form10::Command4, "Призма", 7680, 6960, 1455, 615, 13.5, hexColour(0xC0C0FF)},
    {&Form10::Command5, "Сравнение результатов", 9360, 6960, 1815, 615, 9.75, kNoColour},
    {&Form10::Command2, "Очистка", 11280, 6960, 1575, 615, 13.5, hexColour(0xFFFFC0)},
    {&Form10::Command1, "Пуск", 12960, 6960, 1695, 615, 13.5, hexColour(0xFF8080)},
};

using LabelDesign = ControlDesign<Form10, Label>;

// createControls copies these captions into the accessible names of the input boxes below them.
// That is why the table is built before those names are set.
const LabelDesign kLabels[] = {
    {&Form10::Label2, "Введите радиус окружности (Enter)", 11880, 240, 2535, 735, 12},
    {&Form10::Label3, "Введите верхний катет (Enter)", 11760, 1920, 2535, 615, 12},
    {&Form10::Label4, "Введите нижний катет (Enter)", 11880, 3480, 2535, 615, 12},
    {&Form10::Label5, "Результат", 12480, 5160, 2055, 375, 13.5},
};

// A template, so that the multi-line boxes (Text1, Text4) and the single-line boxes (Text2, Text3)
// share placement and font. The start text is given in UTF-8.
template <class Box>
Box* inputBox(QWidget* parent, const char* text, double left, double top, double width, double height,
              double points)
{
    auto* box = new Box(QString::fromUtf8(text), parent);
    placeTwips(box, left, top, width, height);
    setFontPoints(box, points);
    return box;
}

// A picture box of the window; it can be drawn on and read while the window is hidden.
PictureBox* pictureBox(QWidget* parent, double left, double top, double width, double height,
                       const QString& accessibleName)
{
    auto* box = new PictureBox(parent);
    placeTwips(box, left, top, width, height);
    box->setAccessibleName(accessibleName);
    return box;
}

// There is only a border and no fill, so the title and the inputs under the frame stay visible.
Shape* frameShape(QWidget* parent, double left, double top, double width, double height)
{
    auto* shape = new Shape(parent);
    placeTwips(shape, left, top, width, height);
    shape->setBorder(kBlack, 1);
    shape->setFill(kNoColour);
    return shape;
}

}  // namespace

// Controls are created before they are connected, because connectControls uses the pointers that
// createControls fills in.
Form10::Form10(Forms& forms) : Form(forms, QStringLiteral("Form10"), 14895, 8505)
{
    createControls();
    connectControls();
}

void Form10::createControls()
{
    // drawPrismFrame takes each ray colour from this strip at Point(350 − c, 5), on the scale (0,
    // 0)-(380, 100) that Command4_Click sets.
    Picture2 = pictureBox(this, 120, 480, 7455, 495, QStringLiteral("Радужная полоска"));
    Picture2->surface().setPicture(resources::rainbowStrip());
    // The box is square, so the scale of ±100 mm gives equal units in x and y and keeps circles
    // round.
    Picture1 = pictureBox(this, 120, 960, 7455, 7455, QStringLiteral("Построение"));

    Label1 = new Label(QStringLiteral("Label1"), this);
    placeTwips(Label1, 7680, 0, 3855, 1335);
    setFontPoints(Label1, 12);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setBackColor(hexColour(0xC0FFFF));

    Label6 = new Label(lab4::text::kExample, this);
    placeTwips(Label6, 7800, 1440, 3735, 5415);
    setFontPoints(Label6, 13.5);

    createFromTable<Label>(this, kLabels);
    // The start values, a radius of 60 and legs of 50 and 34, make an example that can be built at
    // once.
    Text1 = inputBox<MultiLineTextBox>(this, "60", 11760, 1080, 2775, 615, 12);
    Text2 = inputBox<TextBox>(this, "50", 11760, 2640, 2775, 615, 12);
    Text3 = inputBox<TextBox>(this, "34", 11760, 4200, 2775, 615, 12);
    Text4 = inputBox<MultiLineTextBox>(this, "Text4", 12480, 5640, 2055, 855, 13.5);
    for (MultiLineTextBox* box : {Text1, Text4}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    Text1->setAccessibleName(Label2->caption());
    Text2->setAccessibleName(Label3->caption());
    Text3->setAccessibleName(Label4->caption());
    Text4->setAccessibleName(Label5->caption());

    createFromTable<CommandButton>(this, kButtons);

    // drawPrismFrame reads the value of this scroll bar on every frame, so moving it changes the
    // speed while the prism is running.
    HScroll1 = new HScrollBar(2, 10, 2, this);
    placeTwips(HScroll1, 8040, 7800, 2175, 495);
    HScroll1->setAccessibleName(QStringLiteral("Скорость призмы"));

    Command3 = new CommandButton(QStringLiteral("Справка"), this);
    placeTwips(Command3, 10680, 7800, 1575, 495);
    setFontPoints(Command3, 13.5);
    Command3->setBackColor(kWhite);

    Image1 = new ImageBox(this);
    placeTwips(Image1, 13320, 8040, 1500, 390);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));

    // The frames lie over the title and the input column; they let clicks through.
    Shape2 = frameShape(this, 7680, 0, 3855, 1335);
    Shape1 = frameShape(this, 11640, 240, 3135, 6495);
}

void Form10::connectControls()
{
    connect(Command1, &CommandButton::Click, this, &Form10::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form10::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form10::Command3_Click);
    connect(Command4, &CommandButton::Click, this, &Form10::Command4_Click);
    connect(Command5, &CommandButton::Click, this, &Form10::Command5_Click);
    connect(Text1, &MultiLineTextBox::KeyDown, this, &Form10::Text1_KeyDown);
    connect(Text2, &TextBox::KeyDown, this, &Form10::Text2_KeyDown);
    connect(Text3, &TextBox::KeyDown, this, &Form10::Text3_KeyDown);
    connect(Picture1, &PictureBox::MouseDown, this, &Form10::Picture1_MouseDown);
    connect(Image1, &ImageBox::Click, this, &Form10::Image1_Click);
}

// Each load starts with an empty results table. The rest of the window state stays as it was while
// the window was hidden.
void Form10::Form_Load()
{
    Picture1->surface().Scale(-100, -100, 100, 100);
    Picture2->setVisible(true);
    measureCount = 0;
    for (lab4::Measurement& row : results) {
        row.n = 0;
        row.dn = 0;
    }
}

void Form10::Form_Click()
{
    Hide();
    navigator().showWorkbench();
}

void Form10::Image1_Click() { navigator().showAbout(); }

// The window is shown first and then its fields are filled. Nothing is drawn until Enter or
// "Пуск".
void Form10::openWith(const RefractionLabSetup& setup)
{
    Show();
    Label1->setCaption(setup.title);
    Text1->setText(setup.radius);
    Text2->setText(setup.upperLeg);
    Text3->setText(setup.lowerLeg);
}

// Only the text of Label6 changes. The construction on Picture1 and the values already entered
// stay as they are.
void Form10::Command3_Click() { Label6->setCaption(lab4::text::kHelp); }

// Clearing the flag stops a running prism animation, because the frame loop asks prismRunning
// before each frame. The measurement table and its counters start again from empty, and the
// background is redrawn without the glass and the words. refractiveIndex is reset to 1.5, so a
// mouse ray drawn after clearing bends with that value.
void Form10::Command2_Click()
{
    prismRunning = false;  // a running prism stops before its next frame
    measureCount = 0;
    comparisonReady = false;
    results = {};
    nSum = 0;
    drawBackground(false);
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    refractiveIndex = 1.5;
}

// ---------------------------------------------------------------- background

void Form10::drawBackground(bool withGlass)
{
    // Cls comes first, and the scale is then set back to ±100 mm. "Призма" and "Сравнение
    // результатов" leave Picture1 on other scales, (−300..300) and (0, 0)-(5, 40), so the drawing
    // must not rely on the scale it finds.
    Surface& s = Picture1->surface();
    s.Cls();
    s.DrawWidth = 1;
    s.Scale(-100, -100, 100, 100);
    drawAxes();
    if (withGlass)
        drawGlassAndWords();
    drawTicks();
}

void Form10::drawAxes()
{
    Surface& s = Picture1->surface();
    // PSet moves the current point, and LineStep then draws a step relative to that point. For
    // example, from (−100, 0) a step of (200, 0) ends at (100, 0), which draws the whole
    // horizontal axis.
    s.PSet(-100, 0, kBlack);
    s.LineStep(0, 0, 200, 0, kBlack);
    s.PSet(0, -100, kBlack);
    s.LineStep(0, 0, 0, 200, kBlack);
}

void Form10::drawGlassAndWords()
{
    Surface& s = Picture1->surface();
    // The filled box runs from (−100, 0) by (200, 100). It covers the half with positive y, which
    // is the glass. The negative half stays as the air where the words "Воздух" are written.
    s.PSet(-100, 0);
    s.LineStep(0, 0, 200, 100, lab4::kGlass, Surface::Box::Filled);
    s.PSet(-90, -90, kWhite);
    s.Print(QStringLiteral("Воздух"));
    s.PSet(-90, 90, kWhite);
    s.Print(QStringLiteral("Стекло"));
}

void Form10::drawTicks()
{
    Surface& s = Picture1->surface();
    // Every 2 mm a short tick, every 10 mm a long one with its number: on the surface
    // upwards, on the normal to the right with the depth counted upwards (air positive).
    for (int i = -100; i <= 100; i += 2) {
        s.PSet(i, 0, kBlack);
        if (i % 10 == 0) {
            s.LineStep(0, 0, 0, -4, kBlack);
            s.PSet(i - 4, 2, kWhite);
            s.Print(Surface::item(i));
        } else {
            s.LineStep(0, 0, 0, -2, kBlack);
        }
    }
    // The 0 is skipped here because the surface scale already prints it at the origin. Printing −i
    // makes air read positive: the tick at i = −50 is labelled 50.
    for (int i = -100; i <= 100; i += 2) {
        s.PSet(0, i, kBlack);
        if (i % 10 == 0 && i != 0) {
            s.LineStep(0, 0, 4, 0, kBlack);
            s.PSet(-10, i - 2, kWhite);
            s.Print(Surface::item(-i));
        } else {
            s.LineStep(0, 0, 2, 0, kBlack);
        }
    }
}

// After the final LineStep the current point is (0, y) on the normal. Command1_Click places the
// letters E and D next to that point.
void Form10::drawRayWithLeg(double leg, double y, Colour originColour)
{
    Surface& s = Picture1->surface();
    s.PSet(0, 0, originColour);
    s.LineStep(0, 0, 1.5 * leg, 1.5 * y, lab4::kRay);  // the ray beyond the circle
    s.PSet(0, 0, originColour);
    s.LineStep(0, 0, leg, y, lab4::kRay);  // to the circle
    s.LineStep(0, 0, -leg, 0, lab4::kLeg);  // the leg, back to the normal
}

void Form10::showIndex(double n) { Text4->setText(lab4::text::kIndexPrefix + num::Str(n)); }

// This runs after every key, not only Enter. It looks at the values from the last Enter or "Пуск",
// not at what is typed now. If any of the three is still 0, Text4 asks for the data.
void Form10::zeroCheck()
{
    if (circleRadius == 0 || upperLeg == 0 || lowerLeg == 0)
        Text4->setText(lab4::text::kEnterData);
}

// ---------------------------------------------------------------- Enter steps

void Form10::Text1_KeyDown(int keyCode)
{
    // The background is redrawn with the glass, which wipes out earlier rays. After a new radius
    // the legs must be entered again, in order. The box then gets back num::Str of the value it
    // read, so it shows the number as the program understood it.
    if (keyCode == kEnterKey) {
        drawBackground(true);
        Surface& s = Picture1->surface();
        s.DrawWidth = 2;
        circleRadius = num::Val(Text1->text());
        Text1->setText(num::Str(circleRadius));
        s.PSet(0, 0, kBlack);
        s.Circle(0, 0, circleRadius, kBlack);
    }
    zeroCheck();
}

void Form10::Text2_KeyDown(int keyCode)
{
    if (keyCode == kEnterKey) {
        upperLeg = num::Val(Text2->text());
        // The branch is taken only when legDepth returns a depth. The sign is flipped so that A
        // lies above the surface, in the air. If no depth comes back, upperY keeps its earlier
        // value.
        if (const auto depth = lab4::legDepth(circleRadius, upperLeg)) {
            Label6->setCaption(lab4::text::kPressStart);
            upperY = -*depth;
            drawRayWithLeg(upperLeg, upperY, kBlack);
        } else {
            Label6->setCaption(lab4::text::kLegTooLong);
        }
    }
    zeroCheck();
}

void Form10::Text3_KeyDown(int keyCode)
{
    if (keyCode == kEnterKey) {
        // The upper leg is read again here. A value changed in Text2 without pressing Enter is
        // still used, and upperY is brought up to date before both rays are drawn.
        upperLeg = num::Val(Text2->text());
        const auto upperDepth = lab4::legDepth(circleRadius, upperLeg);
        if (upperDepth)
            upperY = -*upperDepth;
        lowerLeg = num::Val(Text3->text());
        const auto lowerDepth = lab4::legDepth(circleRadius, lowerLeg);
        // Either leg longer than the radius: no point of the circle to draw to.
        if (!upperDepth || !lowerDepth) {
            Label6->setCaption(lab4::text::kLegTooLong);
        } else {
            Label6->setCaption(lab4::text::kPressStart);
            // The lower leg is turned to the opposite side of the normal from A. Only after this
            // is its size compared with the radius again. If the comparison fails, lowerY keeps
            // its previous value.
            lowerLeg = lab4::oppositeLowerLeg(upperLeg, lowerLeg);
            if (lowerLeg <= circleRadius)
                lowerY = *lowerDepth;
            drawRayWithLeg(upperLeg, upperY, kBlack);
            drawRayWithLeg(lowerLeg, lowerY, kBlack);
            // When no index can be computed, refractiveIndex and Text4 keep their old contents.
            // Unlike "Пуск", this step stores no measurement row.
            if (const auto n = lab4::refractiveIndex(upperLeg, lowerLeg)) {
                refractiveIndex = *n;
                showIndex(*n);
            }
        }
    }
    zeroCheck();
}
