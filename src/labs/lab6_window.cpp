/*
 * Builds the Lab 6 window from constant design tables in twips, then wires each control's events
 * to its handler. The constructor must run createControls, createPictures and connectControls in
 * that order, because the connections use the pointers the first two store. Handlers share a small
 * state: readoutOn decides whether a spectrum click prints a readout, and slitWidth comes from the
 * scroll bar. Editing d or k, pressing Enter in them, or pressing "Координата b" clears and
 * redraws the white scale. A click on the scale writes the b read off it into Text1.
 */
#include "labs/lab6_window.h"

#include "platform/navigator.h"
#include "labs/lab6_texts.h"
#include "labs/model/lab6.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "platform/model/twips.h"
#include "resources/grating_spectrum.h"
#include "resources/pictures.h"

#include <QFrame>
#include <cmath>

namespace {

// A rectangle in twips as left, top, width and height, handed to placeTwips by place().
struct TwipsRect {
    double left, top, width, height;
};

// One label: the Form9 field that receives it, its caption, rectangle, font size in points,
// colours, and whether its text is centred at the top.
struct LabelDesign {
    Label* Form9::*member;
    const QString* caption;  // nullptr: empty
    TwipsRect at;
    double points;
    Colour background;
    Colour foreground;
    bool centred;
};

// Label8 starts empty; Form_Load gives it the load message.
const QString kEmpty;
const QString kLabel6 = QStringLiteral("k=");
const QString kLabel7 = QStringLiteral("<>");
const QString kLabel9 = QStringLiteral("Ваше значение длины волны");
const QString kLabel10 = QStringLiteral("Компьютер вычислил");
const QString kLabel2 = QStringLiteral("Ширина щели каллиматора");

// Background colours shared by several labels and buttons.
constexpr Colour kLilac = hexColour(0xC0C0FF);
constexpr Colour kPaleCyan = hexColour(0xC0FFFF);

// Labels first, so that the frames and then the input fields lie above them.
const LabelDesign kLabels[] = {
    {&Form9::Label11, &lab6::text::kTitle, {2880, 0, 6495, 855}, 13.5, kPaleCyan, kBlack, true},
    {&Form9::Label2, &kLabel2, {120, 960, 2895, 615}, 12, kNoColour, kBlack, false},
    {&Form9::Label13, &lab6::text::kUpperCaption, {840, 1680, 10095, 375}, 12, kNoColour, kBlack, true},
    {&Form9::Label12, &lab6::text::kLowerCaption, {480, 5640, 10695, 495}, 13.5, kNoColour, kBlack, true},
    {&Form9::Label8, &kEmpty, {11640, 1800, 3255, 4815}, 12, kNoColour, kBlack, false},
    {&Form9::Label3, &lab6::text::kEnterB, {240, 6240, 4815, 615}, 18, kLilac, kBlack, false},
    {&Form9::Label1, &lab6::text::kPeriodLabel, {5520, 6240, 2895, 615}, 13.5, kNoColour, kBlack, false},
    {&Form9::Label6, &kLabel6, {9360, 6240, 735, 615}, 13.5, kLilac, kBlack, true},
    {&Form9::Label10, &kLabel10, {12480, 6600, 1695, 615}, 12, kNoColour, kBlack, true},
    {&Form9::Label4, &lab6::text::kDistanceLabel, {1920, 7080, 3015, 615}, 18, kLilac, kBlack, false},
    {&Form9::Label5, &lab6::text::kEnterWavelength, {5280, 7200, 4095, 735}, 12, kPaleCyan, hexColour(0xFF0000),
     false},
    {&Form9::Label7, &kLabel7, {11280, 7200, 1095, 615}, 13.5, kNoColour, kBlack, true},
    {&Form9::Label9, &kLabel9, {9600, 7800, 2175, 615}, 12, kNoColour, kBlack, true},
};

// One frame: the Form9 field that receives it and its rectangle.
struct ShapeDesign {
    Shape* Form9::*member;
    TwipsRect at;
};

// Frames around groups of controls: title, slit width, the strips above and below the
// spectrum, message panel, b, d, k, the program's result, a, instruction, the pupil's
// value with the sign, and its caption.
const ShapeDesign kShapes[] = {
    {&Form9::Shape12, {2880, 0, 6495, 855}},     {&Form9::Shape11, {0, 960, 3135, 615}},
    {&Form9::Shape1, {120, 1680, 11415, 375}},   {&Form9::Shape2, {120, 5520, 11415, 495}},
    {&Form9::Shape3, {11520, 1680, 3375, 4935}}, {&Form9::Shape7, {240, 6240, 4815, 615}},
    {&Form9::Shape9, {5400, 6240, 3135, 615}},   {&Form9::Shape10, {9360, 6240, 735, 615}},
    {&Form9::Shape5, {12240, 6600, 2415, 1815}}, {&Form9::Shape8, {1920, 7080, 3015, 615}},
    {&Form9::Shape6, {5280, 7200, 4095, 735}},   {&Form9::Shape13, {9480, 7200, 2775, 615}},
    {&Form9::Shape4, {9600, 7800, 2175, 615}},
};

// One button; its UTF-8 caption is converted to a QString when the button is made.
struct ButtonDesign {
    CommandButton* Form9::*member;
    const char* caption;
    TwipsRect at;
    double points;
    Colour background;
};

// In the order of the rows, which is also the order of the Tab key.
const ButtonDesign kTopButtons[] = {
    {&Form9::Command4, "Координата b", {9960, 240, 2055, 495}, 12, kLilac},
    {&Form9::Command5, "Контрольные вопросы", {12360, 240, 2295, 495}, 9.75, hexColour(0xFF8080)},
};
// Made after the scroll bar, so the Tab key passes the top buttons, the scroll bar and then this
// row.
const ButtonDesign kSecondRowButtons[] = {
    {&Form9::Command3, "Пуск", {7560, 960, 1935, 615}, 13.5, hexColour(0xFFC0C0)},
    {&Form9::Command2, "Очистить", {9960, 960, 2055, 615}, 13.5, hexColour(0xFFFFC0)},
    {&Form9::Command1, "Справка", {12360, 960, 2055, 615}, 13.5, kWhite},
};

// One entry field with its starting text and accessible name.
struct TextDesign {
    TextBox* Form9::*member;
    const char* text;
    TwipsRect at;
    const char* accessibleName;
};

// k starts at 1; the other fields start with a single space.
const TextDesign kTexts[] = {
    {&Form9::Text1, " ", {2520, 6240, 1695, 615}, "b, мм"},
    {&Form9::Text3, " ", {6000, 6240, 1575, 615}, "d, мм"},
    {&Form9::Text6, "1", {10080, 6240, 1335, 615}, "k"},
    {&Form9::Text2, " ", {2520, 7080, 1695, 615}, "a, мм"},
    {&Form9::Text4, " ", {9600, 7200, 1695, 615}, "Ваше значение длины волны, мкм"},
};

// Converts a design rectangle to pixel geometry through placeTwips.
void place(QWidget* w, const TwipsRect& r) { placeTwips(w, r.left, r.top, r.width, r.height); }

// The picture boxes' sunken border: two pixels each side.
constexpr int kBorderPixels = 2;
// The white scale lies 1080 twips below the inner top of the spectrum and is 495 twips high.
constexpr double kScaleTopTwips = 1080;
constexpr double kScaleHeightTwips = 495;

}  // namespace

// The window is 14895 by 8505 twips.
Form9::Form9(Forms& forms) : Form(forms, QStringLiteral("Form9"), 14895, 8505)
{
    createControls();
    createPictures();
    connectControls();
}

// Later siblings paint over earlier ones and follow them in Qt's default Tab order, so the table
// order sets both stacking and focus order.
void Form9::createControls()
{
    for (const LabelDesign& d : kLabels) {
        auto* label = new Label(*d.caption, this);
        place(label, d.at);
        setFontPoints(label, d.points);
        label->setBackColor(d.background);
        label->setForeColor(d.foreground);
        if (d.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Stores the new widget in the Form9 field that the table's member pointer names.
        this->*d.member = label;
    }
    // The unit after d's field must clear the field: the program font has narrower
    // spaces than the face this layout was drawn for, so the caption starts a little in.
    Label1->setIndent(8);
    // The longest panel text, the help at 11 pt, is two pixels taller than the panel
    // in this font; the first line has that much room above its capitals.
    Label8->setContentsMargins(0, -2, 0, 0);
    for (const ShapeDesign& d : kShapes) {
        auto* shape = new Shape(this);
        place(shape, d.at);
        this->*d.member = shape;
    }
    // Shared by both button rows so that they get the same placement, font and colour steps.
    auto makeButton = [this](const ButtonDesign& d) {
        auto* button = new CommandButton(QString::fromUtf8(d.caption), this);
        place(button, d.at);
        setFontPoints(button, d.points);
        button->setBackColor(d.background);
        this->*d.member = button;
    };
    for (const ButtonDesign& d : kTopButtons)
        makeButton(d);
    // Made between the two button rows so that it falls between them in Tab order.
    HScroll1 = new HScrollBar(1, 10, 3, this);
    placeTwips(HScroll1, 3120, 960, 2775, 615);
    HScroll1->setAccessibleName(QStringLiteral("Ширина щели"));
    for (const ButtonDesign& d : kSecondRowButtons)
        makeButton(d);
    for (const TextDesign& d : kTexts) {
        auto* text = new TextBox(QString::fromUtf8(d.text), this);
        place(text, d.at);
        setFontPoints(text, 13.5);
        text->setAccessibleName(QString::fromUtf8(d.accessibleName));
        this->*d.member = text;
    }
    // The only multi-line box, placed inside the result frame Shape5.
    Text5 = new MultiLineTextBox(QString(), this);
    placeTwips(Text5, 12360, 7200, 2175, 1095);
    setFontPoints(Text5, 12);
    Text5->setAccessibleName(QStringLiteral("Компьютер вычислил"));

    Image1 = new ImageBox(this);
    placeTwips(Image1, 120, 8160, 1500, 390);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));
}

// Makes the sunken border, the spectrum picture inside it and the white scale inside the spectrum.
void Form9::createPictures()
{
    // lower() puts the border beneath every sibling, so the labels and frames made earlier stay
    // visible over it.
    const QRect outer = twipsRect(120, 2040, 11415, 3540);
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    border->setGeometry(outer);
    border->lower();

    Picture1 = new PictureBox(this, kBlack);
    // Inset by two pixels on each side so that the sunken edge of the border shows around the
    // spectrum.
    Picture1->setGeometry(outer.adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels));
    Picture1->surface().setPicture(resources::gratingSpectrum());
    Picture1->setAccessibleName(QStringLiteral("Спектр"));

    // The white scale spans the spectrum's full inner width, so that a position on it
    // stands under the colour it measures.
    Picture2 = new PictureBox(Picture1, kWhite);
    Picture2->setGeometry(QRect(0, twipsToPixels(kScaleTopTwips), Picture1->width(),
                                 twipsToPixels(kScaleHeightTwips)));
    Surface& scale = Picture2->surface();
    scale.ForeColor = kBlack;
    scale.setFontSize(8.25);
    scale.setFontBold(false);
    Picture2->setAccessibleName(QStringLiteral("Шкала"));
}

// Text4 reacts only to keys and has no Change handler, so typing the pupil's value never redraws
// the scale.
void Form9::connectControls()
{
    connect(Image1, &ImageBox::Click, this, &Form9::Image1_Click);
    connect(Command1, &CommandButton::Click, this, &Form9::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form9::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form9::Command3_Click);
    connect(Command4, &CommandButton::Click, this, &Form9::Command4_Click);
    connect(Command5, &CommandButton::Click, this, &Form9::Command5_Click);
    connect(Text3, &TextBox::Change, this, &Form9::Text3_Change);
    connect(Text6, &TextBox::Change, this, &Form9::Text6_Change);
    connect(Text3, &TextBox::KeyDown, this, &Form9::Text3_KeyDown);
    connect(Text6, &TextBox::KeyDown, this, &Form9::Text6_KeyDown);
    connect(Text4, &TextBox::KeyDown, this, &Form9::Text4_KeyDown);
    connect(Picture1, &PictureBox::MouseDown, this, &Form9::Picture1_MouseDown);
    connect(Picture2, &PictureBox::MouseDown, this, &Form9::Picture2_MouseDown);
    connect(HScroll1, &HScrollBar::Change, this, &Form9::HScroll1_Change);
    connect(Label11, &Label::Click, this, &Form9::Label11_Click);
    connect(Label3, &Label::Click, this, &Form9::Label3_Click);
}

void Form9::Form_Load()
{
    // The workbench's measurement fields: leg Y is b, leg X is a, and its grating period.
    // Taking d over raises Text3's Change, which draws the white scale.
    const GratingReadings bench = navigator().workbenchReadings();
    Text1->setText(bench.legY);
    Text2->setText(bench.legX);
    Text3->setText(bench.period);
    Picture1->setVisible(true);
    // Read from the scroll bar before the caption is shown, because slitWidth starts at 0.
    slitWidth = HScroll1->value();
    showSlitWidth();
    // After this call a click's x is the wavelength in nm and y runs from −200 to 200, the values
    // Picture1_MouseDown reads.
    Picture1->surface().Scale(resources::kGratingNmLeft, -200, resources::kGratingNmRight, 200);
    // Until the scroll bar or the title or b label is used, a spectrum click only colours the
    // panel.
    readoutOn = false;
    Label8->setCaption(lab6::text::kLoadMessage);
}

// Leaves this lab: shows the workbench, hides the main window and then this form.
void Form9::Form_Click()
{
    navigator().showWorkbench();
    navigator().hideMain();
    Hide();
}

void Form9::Image1_Click() { navigator().showAbout(); }

// Shows the form first, takes b and k from the readings and empties the pupil's previous
// wavelength.
void Form9::openWith(const GratingReadings& readings)
{
    Show();
    Text1->setText(readings.legY);
    Text4->setText(QString());
    Text6->setText(readings.order);
}

// Clearing the scale also turns the readout off. d is parsed with num::Val, while k is passed as
// text for drawnCase to judge.
void Form9::Шкала()
{
    Picture2->surface().Cls();
    readoutOn = false;
    const double d = num::Val(Text3->text());
    lab6::drawScale(Picture2->surface(), lab6::drawnCase(d, Text6->text()));
}

void Form9::Command4_Click() { Шкала(); }
void Form9::Text3_Change() { Шкала(); }
void Form9::Text6_Change() { Шкала(); }

// Key code 13 is Enter.
void Form9::Text3_KeyDown(int keyCode)
{
    if (keyCode == 13)
        Шкала();
}

void Form9::Text6_KeyDown(int keyCode)
{
    if (keyCode == 13)
        Шкала();
}

// Does nothing when d and k give no scale case. Otherwise it sets the scale's user coordinates to
// that case's rectangle, so that x is b in mm, and writes that b into Text1.
void Form9::Picture2_MouseDown(int /*button*/, double x, double /*y*/)
{
    const lab6::ScaleCase reading = lab6::readingCase(Text3->text(), Text6->text());
    if (reading == lab6::ScaleCase::None)
        return;
    const Surface::Rect r = lab6::scaleRect(reading);
    Picture2->surface().Scale(r.x1, r.y1, r.x2, r.y2);
    Text1->setText(num::Str(*lab6::readingB(reading, x)));
}

// Truncates the absolute wavelength to whole nm through float, so x = 512.7 gives 512. The panel
// always takes the spectrum's colour at the clicked point, even when no text follows.
void Form9::Picture1_MouseDown(int /*button*/, double x, double y)
{
    clickedNm = std::floor(std::abs(static_cast<float>(x)));
    colourName = lab6::bandName(clickedNm);
    Label8->setBackColor(Picture1->surface().Point(x, y));
    if (!readoutOn)
        return;
    // whiteReadoutText picks white or black text for the clicked wavelength, and the caption adds
    // the band name found above.
    Label8->setForeColor(lab6::whiteReadoutText(clickedNm) ? kWhite : kBlack);
    Label8->setCaption(lab6::readoutText(clickedNm, colourName));
}

// Moving the slit turns the readout on and refreshes the slit width and its caption.
void Form9::HScroll1_Change()
{
    readoutOn = true;
    slitWidth = HScroll1->value();
    showSlitWidth();
}

// Clicking the title or the b label also turns the spectrum readout on.
void Form9::Label11_Click() { readoutOn = true; }
void Form9::Label3_Click() { readoutOn = true; }

void Form9::showSlitWidth() { Label2->setCaption(lab6::slitWidthText(slitWidth)); }
