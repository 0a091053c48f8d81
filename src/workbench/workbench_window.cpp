/*
 * Builds the workbench window and keeps its scene picture on screen. Tables of designs place each
 * button, label and text box in twips, most of them anchored to the bottom-right corner so that
 * Form_Resize can move them with the inner size. The constructor creates the controls and then
 * connects their signals, and Form_Load sets the surfaces' coordinate scales and the scene state.
 * Handlers change that state, open other windows through the navigator, or draw on Picture1
 * through segment, printAt and the axis and ruler helpers. Each change to Picture1 queues at most
 * one presentScene, which repaints only when the raster's bytes differ from shownScene, and
 * frameWait uses that result to pace scene frames.
 */
#include "workbench/workbench_window.h"

#include "platform/navigator.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/workbench_pictures.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/model/lab_instruction.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace {

// The window is designed 14895 × 8505 twips inside; controls anchored to the
// bottom-right corner keep their distance from it when the window changes size.
constexpr double kDesignWidth = 14895;
constexpr double kDesignHeight = 8505;

constexpr Colour kSceneBack = hexColour(0xE0E0E0);
constexpr Colour kLabButton = hexColour(0x00FFFF);
constexpr Colour kInstructionArea = hexColour(0xC0FFFF);

// Where a control goes: fixed, or `right` twips left of the inner width W and
// `bottom` twips above the inner height H.
struct Place {
    // All four values are in twips, and width and height are used as given whether or not the
    // place is anchored.
    double width, height;
    double left, top;  // W − left and H − top when anchored
    bool anchored;
};

// One row of a control table: the Form1 field that receives the created control, its UTF-8 caption
// or initial text, its place, its font size in points, a back colour applied only when it is not
// negative, and a centring flag that only the label and text-box loops read.
template <class Control>
struct Design {
    Control* Form1::*member;
    const char* caption;
    Place place;
    double points;
    Colour back;
    bool centred;
};

// Worked anchor: Command1 (left 2000, top 800) starts at 14895 − 2000 = 12895, 8505 − 800 = 7705.
// Command12 is the one fixed button, so resizing never moves it.
const Design<CommandButton> kButtons[] = {
    {&Form1::Command1, "Очистка рисунка", {1575, 735, 2000, 800, true}, 12, kNoColour, false},
    {&Form1::Command2, "Дифракция", {2055, 495, 2000, 1700, true}, 9.75, kNoColour, false},
    {&Form1::Command3, "Интерференция", {2055, 495, 2000, 2400, true}, 9.75, kNoColour, false},
    {&Form1::Command4, "Исследование", {2055, 495, 2000, 3000, true}, 9.75, kNoColour, false},
    {&Form1::Command5, "Стоп", {1455, 495, 5500, 600, true}, 13.5, kNoColour, false},
    {&Form1::Command6, "Спектр", {1575, 375, 3600, 600, true}, 8.25, kNoColour, false},
    {&Form1::Command7, "Справка", {1695, 495, 1800, 8300, true}, 12, kWhite, false},
    {&Form1::Command8, "Калькулятор", {1935, 495, 2300, 6000, true}, 12, kNoColour, false},
    {&Form1::Command9, "Лаб. работа6", {1095, 615, 3400, 3000, true}, 9.75, kLabButton, false},
    {&Form1::Command10, "Лаб. работа7", {1095, 615, 3400, 2300, true}, 9.75, kLabButton, false},
    {&Form1::Command11, "Лаб. работа4", {1095, 615, 3400, 3700, true}, 9.75, kLabButton, false},
    {&Form1::Command12, "Инструкция", {255, 3255, 11640, 1200, false}, 12, kNoColour, false},
};

// Label10 is the only fixed label, so the instruction area stays put while the other labels follow
// the corner.
const Design<Label> kLabels[] = {
    {&Form1::Label1, "Label1", {7335, 1575, 14000, 1400, true}, 12, kWhite, false},
    {&Form1::Label2, "Label2", {1215, 495, 5600, 1400, true}, 12, kNoColour, false},
    {&Form1::Label3, "Label3", {975, 495, 4900, 1400, true}, 12, kNoColour, false},
    {&Form1::Label4, "Label4", {2175, 735, 2300, 7000, true}, 12, kWhite, false},
    {&Form1::Label5, "Y=", {615, 495, 2200, 4150, true}, 13.5, kWhite, true},
    {&Form1::Label6, "Длина волны/Цвет", {1695, 615, 2200, 7650, true}, 12, kNoColour, false},
    {&Form1::Label7, "X=", {615, 495, 2200, 3550, true}, 13.5, kWhite, true},
    {&Form1::Label8, "d=", {495, 375, 2200, 5270, true}, 13.5, kNoColour, true},
    {&Form1::Label9, "k=", {495, 495, 2200, 4800, true}, 13.5, kNoColour, true},
    {&Form1::Label10, "", {735, 3255, 11400, 1200, false}, 8.25, kInstructionArea, false},
};

const Design<TextBox> kTextBoxes[] = {
    {&Form1::Text1, "0.01", {1095, 495, 1500, 5400, true}, 13.5, kNoColour, true},
    {&Form1::Text2, "", {1335, 495, 1500, 4150, true}, 12, kNoColour, false},
    {&Form1::Text3, "", {1335, 495, 1500, 3550, true}, 12, kNoColour, false},
    {&Form1::Text4, "1", {615, 495, 1500, 4800, true}, 13.5, kNoColour, true},
};

// Picture3 and Picture4 are children of Picture1, so their places are in Picture1's own
// coordinates. Picture1 and Image1 are fixed.
constexpr Place kPicture1{11175, 6855, 100, 100, false};
constexpr Place kPicture2{1500, 450, 3750, 1120, true};
constexpr Place kPicture3{495, 1635, 7800, 160, false};  // inside Picture1
constexpr Place kPicture4{465, 1635, 7800, 5010, false};  // inside Picture1
constexpr Place kScroll{2055, 495, 4000, 1400, true};
constexpr Place kCheck{1335, 375, 5500, 1000, true};
constexpr Place kImage{1500, 390, 0, 6360, false};

// A steady picture needs no more frames than the screen shows (about 60 a second).
constexpr double kSteadyFrameSeconds = 1.0 / 60.0;

void placeAt(QWidget* control, const Place& p)
{
    // Anchored places are resolved against the design size only; any other size is handled later
    // by Form_Resize.
    placeTwips(control, p.anchored ? kDesignWidth - p.left : p.left, p.anchored ? kDesignHeight - p.top : p.top,
               p.width, p.height);
}

// Lets a one-word caption stack letter by letter on a tall, narrow button.
QString stackedCaption(const QString& caption)
{
    QString stacked;
    // For "Инструкция" (10 letters) this yields the 10 letters with 9 break points between them,
    // none before the first or after the last.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i > 0)
            stacked += QChar(0x200B);  // zero-width space: a line may break here
        stacked += caption[i];
    }
    return stacked;
}

}  // namespace

// The controls must exist before connectControls, which passes their pointers to connect.
Form1::Form1(Forms& forms) : Form(forms, QStringLiteral("Form1"), kDesignWidth, kDesignHeight), scenes(forms.services())
{
    createControls();
    connectControls();
}

Form1::~Form1()
{
    // Nothing of a scene may run while the controls go.
    scenes.abandon();
    // Cleared so that drawing on the surface from now on no longer queues a present on a window
    // that is going away.
    Picture1->surface().changed = nullptr;
}

void Form1::createControls()
{
    // Created first because Picture3 and Picture4 are its children.
    Picture1 = new PictureBox(this, kSceneBack);
    placeAt(Picture1, kPicture1);
    Picture1->surface().setFontSize(12);
    Picture1->setAccessibleName(QStringLiteral("Рисунок"));

    Picture3 = new PictureBox(Picture1);
    placeAt(Picture3, kPicture3);
    Picture3->setAccessibleName(QStringLiteral("Спектр, красный вверху"));
    Picture4 = new PictureBox(Picture1);
    placeAt(Picture4, kPicture4);
    Picture4->setAccessibleName(QStringLiteral("Спектр, фиолетовый вверху"));

    for (const auto& d : kLabels) {
        auto* label = new Label(QString::fromUtf8(d.caption), this);
        placeAt(label, d.place);
        setFontPoints(label, d.points);
        if (d.back >= 0)
            label->setBackColor(d.back);
        if (d.centred)
            label->setAlignment(Qt::AlignCenter);
        // The member pointer picks the field, so the table rows need not follow the field order.
        this->*d.member = label;
    }
    for (const auto& d : kTextBoxes) {
        auto* text = new TextBox(QString::fromUtf8(d.caption), this);
        placeAt(text, d.place);
        setFontPoints(text, d.points);
        if (d.centred)
            text->setAlignment(Qt::AlignCenter);
        this->*d.member = text;
    }

    HScroll1 = new HScrollBar(381, 759, 759, this);
    placeAt(HScroll1, kScroll);
    HScroll1->setAccessibleName(QStringLiteral("Длина волны, нм"));
    Picture2 = new PictureBox(this);
    placeAt(Picture2, kPicture2);
    Picture2->setAccessibleName(QStringLiteral("Спектр для выбора длины волны"));

    Check1 = new CheckBox(QStringLiteral("Спектр"), this);
    placeAt(Check1, kCheck);
    setFontPoints(Check1, 12);

    for (const auto& d : kButtons) {
        auto* button = new CommandButton(QString::fromUtf8(d.caption), this);
        placeAt(button, d.place);
        setFontPoints(button, d.points);
        if (d.back >= 0)
            button->setBackColor(d.back);
        this->*d.member = button;
    }
    Command6->setPicture(QPixmap::fromImage(resources::spectrumButtonFace()));
    // The accessible name is set separately so that it keeps the plain word, without the
    // zero-width spaces.
    Command12->setCaption(stackedCaption(QStringLiteral("Инструкция")));
    Command12->setAccessibleName(QStringLiteral("Инструкция"));

    Image1 = new ImageBox(this);
    placeAt(Image1, kImage);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));

    // The strips and the scroll-bar spectrum are read and drawn while hidden too, so
    // their rasters get their sizes now rather than at the first showing.
    for (PictureBox* p : {Picture1, Picture2, Picture3, Picture4})
        p->surface().resize(p->size());
    Picture2->surface().setPicture(resources::scrollBarStrip());
    Picture3->surface().setPicture(resources::upperStrip());
    Picture4->surface().setPicture(resources::lowerStrip());

    // Picture1 is handed to the screen once per frame, and only when it changed.
    shownScene = QImage(Picture1->surface().image().size(), QImage::Format_RGB32);
    shownScene.fill(Qt::black);
    // Set only after shownScene exists, because every queued present compares against it.
    Picture1->surface().changed = [this] { schedulePresent(); };
}

void Form1::connectControls()
{
    connect(HScroll1, &HScrollBar::Change, this, &Form1::HScroll1_Change);
    connect(Picture2, &PictureBox::MouseDown, this, &Form1::Picture2_MouseDown);
    connect(Picture2, &PictureBox::Click, this, &Form1::Picture2_Click);
    connect(Check1, &CheckBox::Click, this, &Form1::Check1_Click);
    connect(Command1, &CommandButton::Click, this, &Form1::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form1::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form1::Command3_Click);
    connect(Command4, &CommandButton::Click, this, &Form1::Command4_Click);
    connect(Command5, &CommandButton::Click, this, &Form1::Command5_Click);
    connect(Command6, &CommandButton::Click, this, &Form1::Command6_Click);
    connect(Command7, &CommandButton::Click, this, &Form1::Command7_Click);
    connect(Command8, &CommandButton::Click, this, &Form1::Command8_Click);
    connect(Command9, &CommandButton::Click, this, &Form1::Command9_Click);
    connect(Command10, &CommandButton::Click, this, &Form1::Command10_Click);
    connect(Command11, &CommandButton::Click, this, &Form1::Command11_Click);
    connect(Command12, &CommandButton::Click, this, &Form1::Command12_Click);
    connect(Label10, &Label::Click, this, &Form1::Label10_Click);
    connect(Image1, &ImageBox::Click, this, &Form1::Image1_Click);
    connect(Picture1, &PictureBox::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &PictureBox::MouseUp, this, &Form1::Picture1_MouseUp);
    connect(Picture3, &PictureBox::MouseDown, this, &Form1::Picture3_MouseDown);
    connect(Picture4, &PictureBox::MouseDown, this, &Form1::Picture4_MouseDown);
}

void Form1::Form_Load()
{
    // The strips start hidden whatever Check1 shows.
    setStripsVisible(false);
    paused = false;

    // Picture1 spans x 0 to 1000 and y −200 to 200. Picture2 spans 381 to 759 across, and Picture3
    // and Picture4 span y 381 to 761 in opposite directions, which lets HScroll1_Change read both
    // strips at x = 502 and y = the wavelength.
    Picture1->surface().Scale(0, -200, 1000, 200);
    Picture2->surface().Scale(381, 0, 759, 50);
    Picture3->surface().Scale(500, 381, 550, 761);
    Picture4->surface().Scale(500, 761, 550, 381);

    piApprox = 3.1415;
    wavelength = HScroll1->value();
    unitsPerMm = 5;
    sceneRunning = false;
    Command8->setCaption(workbench::text::helpCaption);
    passFirst = 382;
    passLast = 758;
    passStep = 1;
    upperStripPick = true;
    lowerStripPick = false;
    picturePick = false;
    spectrumShown = false;

    // Nanometres shown as micrometres: a value of 759 gives 0.759.
    Label2->setCaption(num::toText(HScroll1->value() / 1000.0));
    Label3->setCaption(workbench::text::micrometres);
    Label7->setCaption(workbench::text::legX);
    Label5->setCaption(workbench::text::legY);
    Text3->setText(workbench::text::defaultLegX);
}

void Form1::Form_Resize()
{
    // Only anchored controls move, and none is resized: with ScaleWidth 16000, Command1 goes to x
    // = 16000 − 2000 = 14000.
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    auto follow = [w, h](QWidget* control, const Place& p) {
        if (p.anchored)
            moveTwips(control, w - p.left, h - p.top);
    };
    for (const auto& d : kButtons)
        follow(this->*d.member, d.place);
    for (const auto& d : kLabels)
        follow(this->*d.member, d.place);
    for (const auto& d : kTextBoxes)
        follow(this->*d.member, d.place);
    follow(HScroll1, kScroll);
    follow(Picture2, kPicture2);
    follow(Check1, kCheck);
    // Picture1 is put back at its fixed place. Picture3 and Picture4 move with it as its children.
    moveTwips(Picture1, kPicture1.left, kPicture1.top);
    // Runs Исследование with its default argument after every resize.
    Исследование();
}

void Form1::Form_Click()
{
    Hide();
    navigator().showMain();
    navigator().hideGasSpectra();
}

// ---------------------------------------------------------------- wavelength

void Form1::HScroll1_Change()
{
    // A new wavelength discards any colour picked on a strip or on the picture, and it takes the
    // draw colour from Picture3 and the readout colour from Picture4 at that wavelength's row.
    const int value = HScroll1->value();
    Label2->setCaption(num::toText(value / 1000.0));
    upperStripPick = false;
    lowerStripPick = false;
    picturePick = false;
    drawColour = Picture3->surface().Point(502, value);
    readoutColour = Picture4->surface().Point(502, value);
}

void Form1::Picture2_MouseDown(int, double x, double)
{
    // In Picture2's scale x is already in nanometres. Rounding is half-to-even, so 500.5 gives 500
    // and 501.5 gives 502.
    HScroll1->setValue(num::roundHalfEven(x));
}

// Re-applies the same scale that Form_Load sets.
void Form1::Picture2_Click() { Picture2->surface().Scale(381, 0, 759, 50); }

void Form1::Check1_Click() { setStripsVisible(true); }

void Form1::setStripsVisible(bool visible)
{
    Picture3->setVisible(visible);
    Picture4->setVisible(visible);
}

// A value of 1 means ticked, and any other value hides the strips.
void Form1::stripsFollowCheck() { setStripsVisible(Check1->value() == 1); }

void Form1::setLabel4(Colour foreColour, const QString& text)
{
    // Restyling a label is costly and the readout is written every frame.
    if (Label4->foreColor() != foreColour)
        Label4->setForeColor(foreColour);
    Label4->setCaption(text);
}

// ---------------------------------------------------------------- clear, pause

void Form1::Command1_Click()
{
    // Clears the picture and redraws the empty axes. The scene is stopped before Cls, so nothing
    // keeps drawing on the fresh surface.
    upperStripPick = false;
    stripsFollowCheck();

    passFirst = 380;
    passLast = 758;
    passStep = 1;
    sceneRunning = false;
    Command8->setCaption(workbench::text::helpCaption);

    Surface& s = Picture1->surface();
    s.Cls();
    s.Scale(0, -200, 1000, 200);
    Command6->setEnabled(true);

    s.DrawWidth = 1;
    // Vertical lines at x = 200 and x = 700 and the horizontal axis at y = 0.
    segment(200, -200, 200, 200, kBlack);
    segment(700, -200, 700, 200, kBlack);
    segment(0, 0, 1000, 0, kBlack);
    // Ticks at x = 200 + 100·i are labelled 100·i, so x = 300 reads 100.
    for (int i = 0; i <= 9; ++i) {
        segment(200 + 100 * i, -5, 200 + 100 * i, 5, kBlack);
        printAt(200 + 100 * i, 5, 100 * i);
    }
    // Ticks above the axis: y = 20·i is labelled −10·i, so y = 40 reads −20. The next loop mirrors
    // this, so y = −40 reads 20.
    for (int i = 0; i <= 9; ++i) {
        segment(200, 20 * i, 205, 20 * i, kBlack);
        printAt(175, 20 * i - 5, -10 * i);
    }
    for (int i = 0; i <= 9; ++i) {
        segment(200, -20 * i, 205, -20 * i, kBlack);
        printAt(175, -20 * i - 5, 10 * i);
    }
    // Re-read so that the next scene uses the wavelength shown now.
    wavelength = HScroll1->value();
}

void Form1::Command5_Click()
{
    // Toggles paused and swaps the caption between the pause and resume texts. Either way it also
    // restores Command8's caption and re-applies the scene scale.
    if (paused) {
        paused = false;
        Command5->setCaption(workbench::text::pause);
    } else {
        paused = true;
        Command5->setCaption(workbench::text::resume);
    }
    Command8->setCaption(workbench::text::helpCaption);
    Picture1->surface().Scale(0, -200, 1000, 200);
}

// ---------------------------------------------------------------- other windows

void Form1::Command7_Click()
{
    navigator().showInstructions(workbench::text::help);
    Command8->setCaption(workbench::text::helpCaption);
}

void Form1::Command8_Click()
{
    // The calculator receives the fields as typed now. Other handlers set Command8 back to
    // helpCaption.
    navigator().openGratingCalculator(readings());
    Command8->setCaption(QStringLiteral("Калькулятор"));
}

GratingReadings Form1::readings() const
{
    // The order is Text1 to Text4.
    return {Text1->text(), Text2->text(), Text3->text(), Text4->text()};
}

// Label1 shows the count 1 as formatted by num::Str.
void Form1::restartCount() { Label1->setCaption(num::Str(1)); }

void Form1::Command9_Click()
{
    // Hides the main window as well as this one, unlike Command10 and Command11, which hide only
    // this window.
    Hide();
    navigator().hideMain();
    navigator().openGratingLab(readings());
}

void Form1::Command10_Click()
{
    Hide();
    navigator().openGasSpectra(workbench::text::lab7Title);
}

void Form1::Command11_Click()
{
    Hide();
    navigator().openRefractionLab({workbench::text::lab4Title, workbench::text::lab4Radius,
                                   workbench::text::lab4UpperLeg, workbench::text::lab4LowerLeg});
}

void Form1::Command12_Click() { showInstruction(); }

void Form1::Label10_Click() { showInstruction(); }

void Form1::showInstruction()
{
    navigator().showLabInstructions();
    const QStringList lines = workbench::labInstructionLines();
    // Line i goes to slot i + 1, so slot 0 stays unused.
    for (int i = 0; i < lines.size(); ++i)
        textSlots[i + 1] = lines[i];
}

void Form1::Image1_Click() { navigator().showAbout(); }

// ---------------------------------------------------------------- drawing helpers

void Form1::centralMaximumAndScreen(double spacing)
{
    Surface& s = Picture1->surface();
    s.DrawWidth = 3;
    // A thick white stretch from x = 700 to 800 along y = 0.
    segment(700, 0, 800, 0, kWhite);
    s.DrawWidth = 1;
    // White lines from x = 0 to 200 at y = ±spacing·i for i 0 to 9: a spacing of 20 gives lines at
    // 0, ±20, … up to ±180.
    for (int i = 0; i <= 9; ++i)
        segment(0, spacing * i, 200, spacing * i, kWhite);
    for (int i = 0; i <= 9; ++i)
        segment(0, -spacing * i, 200, -spacing * i, kWhite);
    s.DrawWidth = 1;
    // The black screen line is drawn last, so it stays visible over the start of the white stretch
    // at x = 700.
    segment(700, -200, 700, 200, kBlack);
}

void Form1::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    Surface& s = Picture1->surface();
    s.PSet(x1, y1, colour);
    s.LineTo(x2, y2, colour);
}

void Form1::rightward(double dx, Colour colour)
{
    Surface& s = Picture1->surface();
    // Horizontal: same y, from the current x to the current x + dx.
    s.LineTo(s.CurrentX + dx, s.CurrentY, colour);
}

void Form1::printAt(double x, double y, double number)
{
    Surface& s = Picture1->surface();
    // Print writes at the current position, so the position is set first.
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(Surface::item(number));
}

void Form1::drawSceneAxis(double labelY, int perTick, int offset)
{
    segment(0, 0, 1000, 0, kBlack);
    // Ticks at x = 200 to 900. With perTick 100 and offset 200, the labels read 0 to 700.
    for (int i = 2; i <= 9; ++i) {
        segment(100 * i, -5, 100 * i, 5, kBlack);
        printAt(100 * i, labelY, perTick * i - offset);
    }
}

void Form1::drawRuler(Colour dotColour, int numberFactor)
{
    Surface& s = Picture1->surface();
    s.DrawWidth = 1;
    // Steps of 5 from y = 0 out to ±200. Every tick runs from x = 695 to 700, every fifth from 690
    // and every tenth from 685. Each tenth tick also gets a dot at (655, y − 10) followed by
    // numberFactor·i, so i = 20 with factor 2 prints 40 at y = ±100.
    for (int i = 0; i <= 40; ++i) {
        const double up = -5.0 * i;
        const double down = 5.0 * i;
        segment(700, up, 695, up, kBlack);
        if (i % 10 == 0) {
            segment(700, up, 685, up, kBlack);
            s.PSet(655, up - 10, dotColour);
            s.Print(Surface::item(numberFactor * i));
            segment(700, down, 685, down, kBlack);
            s.PSet(655, down - 10, dotColour);
            s.Print(Surface::item(numberFactor * i));
        }
        segment(700, down, 695, down, kBlack);
        if (i % 5 == 0) {
            segment(700, up, 690, up, kBlack);
            segment(700, down, 690, down, kBlack);
        }
    }
}

// ---------------------------------------------------------------- the scene family

void Form1::pushScene(std::unique_ptr<FrameLoop> loop, FrameLoop* raw)
{
    // The raw pointer is recorded before ownership moves into scenes, and sceneEnded later finds
    // the loop by this address.
    sceneStack.push_back(raw);
    scenes.start(std::move(loop));
}

void Form1::sceneEnded(FrameLoop* loop)
{
    // An address that is not on the stack is ignored, and only its first occurrence is erased.
    const auto found = std::find(sceneStack.begin(), sceneStack.end(), loop);
    if (found != sceneStack.end())
        sceneStack.erase(found);
}

double Form1::frameWait()
{
    // Example: frameFactor 4 waits 0.02 s. If nothing new was shown, factor 1 (0.005 s) is raised
    // to 1/60 ≈ 0.0167 s, while factor 4 stays 0.02 s. Calling presentScene here also presents
    // once for every frame.
    const double wait = frameFactor * 0.005;
    return presentScene() ? wait : std::max(wait, kSteadyFrameSeconds);
}

void Form1::schedulePresent()
{
    // Many draws within one event-loop turn mark the scene dirty but queue a single call.
    sceneDirty = true;
    if (presentPending)
        return;
    presentPending = true;
    // Queued so that the comparison runs after the current drawing has finished.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before presenting, so a draw made during the present can queue another one.
            presentPending = false;
            presentScene();
        },
        Qt::QueuedConnection);
}

bool Form1::presentScene()
{
    // Skips the byte comparison when nothing has drawn since the last one.
    if (!sceneDirty)
        return false;
    sceneDirty = false;
    const QImage& now = Picture1->surface().image();
    // The bytes are compared only when size and format match. An identical raster causes no
    // repaint and returns false.
    if (now.size() == shownScene.size() && now.format() == shownScene.format() &&
        std::memcmp(now.constBits(), shownScene.constBits(), static_cast<std::size_t>(now.sizeInBytes())) == 0)
        return false;
    // A size or format change reallocates the copy, which then always counts as changed.
    if (now.size() != shownScene.size() || now.format() != shownScene.format())
        shownScene = QImage(now.size(), now.format());
    std::memcpy(shownScene.bits(), now.constBits(), static_cast<std::size_t>(now.sizeInBytes()));
    Picture1->update();
    return true;
}
