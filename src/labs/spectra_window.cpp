/*
 * Builds the gas-spectra window from design tables in twips, keeps each control at a fixed
 * distance from the bottom edge on resize, and runs a display loop through a FrameLoopStack. A
 * pass draws the emission and absorption lines of every ticked element over the spectrum picture,
 * waits, and erases while a display is on. The flags running, showing and mixtureMode are shared
 * by the buttons, the hide handler and the loop's lambdas, which read them anew at each step.
 * Whether clicks leave marks depends only on the caption the opener wrote into Label5.
 */
#include "labs/spectra_window.h"
#include "platform/control_table.h"

#include "platform/navigator.h"
#include "optics/colour_model.h"
#include "optics/gas_lines.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "platform/services.h"
#include "resources/gas_spectra_picture.h"
#include "resources/pictures.h"

#include <QHideEvent>
#include <algorithm>
#include <cmath>

namespace {

// The mode titles the opener writes into Label5; laboratoryMode() and Command2_Click compare the
// caption with these exactly.
const QString kDemonstration = QStringLiteral("Демонстрация спектров");
const QString kLaboratory = QStringLiteral("Лабораторная работа №7");

// Always placed in front of one of the element tasks in Label1.
const QString kLineColourTask = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
// The element task as the window first shows it, as a laboratory pass shows it, and after "Очистить".
const QString kElementTaskFirst = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Нажмите 'Очистка'");
// Shown by each laboratory pass followed by kScreenshotTask.
const QString kElementTaskPass =
    QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'.");
const QString kElementTaskCleared = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Сравните, сделайте "
    "вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите 'Очистка'");
const QString kScreenshotTask =
    QStringLiteral(" Сделайте копию экрана (скриншот), и вставив в Paint, сохраните её в свою папку");
// Shown after "Очистить" while the window is the demonstration.
const QString kDemoInstructions = QStringLiteral(
    "Выберите химический элемент и нажмите кнопку 'Пуск' Измените ширину щели каллиматора, выберите другие "
    "элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите 'Очистка'");
// Set by the quiz button in place of any readout.
const QString kMixtureInstructions = QStringLiteral(
    "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не "
    "меняется. При неверном выборе появятся новые линии.");

const QString kStart = QStringLiteral("Пуск");
const QString kStop = QStringLiteral("Стоп");
const QString kAbsorption = QStringLiteral("Спектр  поглощения");
const QString kEmission = QStringLiteral("Спектр  излучения");

// Line geometry in the picture's user coordinates (x in nm, y from -200 at the top).
constexpr double kProbeY = -100;          // where a line's colour is read
// Emission lines fill the lower, black half of the picture. Absorption lines run from -40 up to
// the top edge across the coloured band.
constexpr double kEmissionTop = 0;        // emission lines: y 0..200 on the black part
constexpr double kAbsorptionTop = -40;    // absorption lines: y -40..-200 across the band
// Form_Load passes these to Scale, so y runs from -200 at the top to 200 at the bottom, whatever
// the picture's pixel size.
constexpr double kPictureTop = -200;
constexpr double kPictureBottom = 200;
// After an erase, a mark comes back shorter and one pixel narrower than it was first drawn.
constexpr double kMarkTop = 50;           // a fresh mark: y 50..200
constexpr double kMarkRedrawTop = 100;    // marks drawn again by every pass: y 100..200
constexpr int kMarkWidth = 5;
constexpr int kMarkRedrawWidth = 4;

// number is the check box number (1..10) and indexes checks_. left, top, width and height are the
// design placement. Form_Resize puts the box at layoutLeft and at ScaleHeight minus
// layoutFromBottom.
struct CheckDesign {
    int number;
    const char* caption;
    double left, top, width, height;
    double layoutLeft, layoutFromBottom;
};

// Rows are created in this order, which also sets the keyboard order, so the mixture box (number
// 4) comes last. Its Cyrillic caption is why captions are read with fromUtf8.
const CheckDesign kChecks[] = {
    {1, "H", 600, 240, 735, 495, 300, 8300},
    {2, "He", 1800, 240, 855, 495, 1300, 8300},
    {3, "Na", 3120, 240, 855, 495, 2300, 8300},
    {5, "Ne", 4440, 240, 975, 495, 3300, 8300},
    {6, "Hg", 5880, 240, 975, 495, 4300, 8300},
    {7, "Ar", 7320, 360, 855, 375, 5300, 8250},
    {8, "Ca", 8640, 360, 735, 375, 6300, 8250},
    {9, "Mg", 9720, 360, 735, 375, 7300, 8250},
    {10, "Kr", 10800, 360, 735, 375, 8300, 8250},
    {4, "Смесь газов", 12600, 240, 1935, 495, 10300, 8300},
};

// member names the Form5 field that holds the row's control; Form_Resize reaches the control
// through this->*member.
struct ButtonDesign {
    CommandButton* Form5::*member;
    const char* caption;
    double left, top, width, height, points;
    Colour background;
    double layoutLeft, layoutFromBottom;
};

// kNoColour leaves the button's default background.
const ButtonDesign kButtons[] = {
    {&Form5::Command3, "Пуск", 7560, 1080, 1935, 615, 13.5, hexColour(0xFFC0C0), 6700, 7500},
    {&Form5::Command2, "Очистить", 9840, 1080, 2055, 615, 13.5, hexColour(0xFFFFC0), 9000, 7500},
    {&Form5::Command1, "Смесь газов", 12240, 1080, 1815, 615, 12, kNoColour, 11300, 7500},
};

struct LabelDesign {
    Label* Form5::*member;
    const char* caption;
    double left, top, width, height, points;
    Colour background;
    double layoutLeft, layoutFromBottom;
};

// Label5 starts empty because the opener writes the mode into it. Label1 starts empty because
// Form_Load writes the first instructions.
const LabelDesign kLabels[] = {
    {&Form5::Label2, "Ширина щели каллиматора", 240, 1080, 2895, 615, 12, kNoColour, 100, 7500},
    {&Form5::Label3, "Спектр  поглощения", 11880, 2280, 2415, 1335, 15, kNoColour, 12000, 6500},
    {&Form5::Label4, "Спектр излучения", 11880, 4080, 2415, 1335, 15, kNoColour, 12000, 4500},
    {&Form5::Label5, "", 11760, 5640, 2895, 855, 13.5, hexColour(0xC0FFFF), 11700, 3500},
    {&Form5::Label6, "\"Наблюдение спектров излучения газов\"", 11760, 6600, 3015, 735, 12, hexColour(0xC0FFFF),
     11700, 2500},
    {&Form5::Label1, "", 240, 6240, 11175, 2055, 13.5, kNoColour, 100, 2300},
};

// The picture and the scroll bar are not in the tables, so their resize positions are kept here.
constexpr double kPictureLayoutLeft = 100;
constexpr double kPictureLayoutFromBottom = 6500;
constexpr double kScrollLayoutLeft = 3400;
constexpr double kScrollLayoutFromBottom = 7500;

}  // namespace

// The controls are built and wired here; their starting state is set in Form_Load.
Form5::Form5(Forms& forms) : Form(forms, QStringLiteral("Спектры"), 14895, 8505)
{
    createControls();
    connectControls();
}

void Form5::createControls()
{
    // Indexed by check box number, so entry 0 is null and never used. Each row fills both checks_
    // and the named field.
    CheckBox* Form5::*const members[] = {nullptr, &Form5::Check1, &Form5::Check2, &Form5::Check3, &Form5::Check4,
                                         &Form5::Check5, &Form5::Check6, &Form5::Check7, &Form5::Check8,
                                         &Form5::Check9, &Form5::Check10};
    for (const CheckDesign& d : kChecks) {
        auto* box = new CheckBox(QString::fromUtf8(d.caption), this);
        placeTwips(box, d.left, d.top, d.width, d.height);
        setFontPoints(box, 12);
        checks_[d.number] = box;
        this->*members[d.number] = box;
    }
    // Created row by row, left to right: that is also the keyboard order.
    HScroll1 = new HScrollBar(1, 10, 3, this);
    placeTwips(HScroll1, 3480, 1080, 2775, 615);
    HScroll1->setAccessibleName(QStringLiteral("Ширина щели"));
    createFromTable<CommandButton>(this, kButtons);
    createFromTable<Label>(this, kLabels);

    Picture1 = new PictureBox(this, kBlack);
    placeTwips(Picture1, 120, 2160, 11415, 3540);
    Picture1->surface().setPicture(resources::gasSpectraPicture());
    Picture1->setAccessibleName(QStringLiteral("Спектр"));

    Image1 = new ImageBox(this);
    placeTwips(Image1, 13200, 7920, 1500, 390);
    Image1->setPicture(resources::badge());
    Image1->setAccessibleName(QStringLiteral("Об авторе"));
}

void Form5::connectControls()
{
    connect(Command1, &CommandButton::Click, this, &Form5::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form5::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form5::Command3_Click);
    // The mixture box ticks its three gases through Check4_Click. Every other box reports its own
    // number, which the lambda captures by value.
    for (int n = 1; n <= 10; ++n) {
        if (n == spectra::kMixtureBox)
            connect(checks_[n], &CheckBox::Click, this, &Form5::Check4_Click);
        else
            connect(checks_[n], &CheckBox::Click, this, [this, n] { Check_Click(n); });
    }
    connect(HScroll1, &HScrollBar::Change, this, &Form5::HScroll1_Change);
    connect(Picture1, &PictureBox::MouseDown, this, &Form5::Picture1_MouseDown);
    connect(Image1, &ImageBox::Click, this, &Form5::Image1_Click);
}

// The random source is seeded here for the quiz's later pick. The absorption and emission labels
// stay hidden until "Пуск".
void Form5::Form_Load()
{
    Picture1->setVisible(true);
    Picture1->surface().Scale(resources::kGasSpectraLeftNm, kPictureTop, resources::kGasSpectraRightNm,
                              kPictureBottom);
    services().randomize();
    slitWidth = HScroll1->value();
    Label2->setCaption(spectra::slitCaption(slitWidth));
    running = false;
    Label3->setVisible(false);
    Label4->setVisible(false);
    lineColourTask = kLineColourTask;
    elementTask = kElementTaskFirst;
    Label1->setCaption(lineColourTask + elementTask);
    showing = false;
}

// Example: a check box with layoutFromBottom 8300, in a window whose ScaleHeight is 8505, gets its
// top at 205.
void Form5::Form_Resize()
{
    // Lefts stay, tops follow the bottom edge; sizes keep their design values.
    const double h = ScaleHeight();
    for (const CheckDesign& d : kChecks)
        moveTwips(checks_[d.number], d.layoutLeft, h - d.layoutFromBottom);
    for (const ButtonDesign& d : kButtons)
        moveTwips(this->*d.member, d.layoutLeft, h - d.layoutFromBottom);
    for (const LabelDesign& d : kLabels)
        moveTwips(this->*d.member, d.layoutLeft, h - d.layoutFromBottom);
    moveTwips(HScroll1, kScrollLayoutLeft, h - kScrollLayoutFromBottom);
    moveTwips(Picture1, kPictureLayoutLeft, h - kPictureLayoutFromBottom);
}

// Any caption other than the exact laboratory title, the demonstration title included, counts as
// not laboratory.
bool Form5::laboratoryMode() const { return Label5->caption() == kLaboratory; }

void Form5::untickAll()
{
    // Includes the mixture box.
    for (int n = 1; n <= 10; ++n)
        checks_[n]->setValue(0);
}

// ---------------------------------------------------------------- start, stop, clear

void Form5::Command3_Click()
{
    // Clearing mixtureMode means a "Пуск" after the quiz erases again and draws absorption lines.
    // If a display is on, the click acts as "Стоп"; otherwise it starts a display.
    passSeconds = 1;
    Picture1->setVisible(true);
    mixtureMode = false;
    if (showing) {
        // Stop: the running loop ends after its current pass, which no longer erases.
        running = false;
        Command3->setCaption(kStart);
        Label3->setVisible(false);
        Label4->setVisible(false);
        showing = false;
        return;
    }
    running = true;
    Command3->setCaption(kStop);
    Label3->setVisible(true);
    Label3->setCaption(kAbsorption);
    Label4->setVisible(true);
    Label4->setCaption(kEmission);
    showing = true;
    // Started with no after-loop action.
    Показ({});
}

void Form5::Command2_Click()
{
    // Clears the whole picture, marks included, and forgets the marks through markCount.
    Picture1->surface().Cls();
    // The instructions come back in black on white: a readout may have left white text.
    Label1->setBackColor(kWhite);
    Label1->setForeColor(kBlack);
    running = false;
    Command3->setCaption(kStart);
    untickAll();
    showing = false;
    markCount = 0;
    lineColourTask = kLineColourTask;
    elementTask = kElementTaskCleared;
    demoInstructions = kDemoInstructions;
    Label3->setVisible(false);
    Label4->setVisible(false);
    // The demonstration, while visible, keeps its mode and shows its own instructions. In every
    // other case Label5 is switched to the laboratory title, so laboratoryMode() is true from then
    // on.
    if (Label5->caption() == kDemonstration && isVisible()) {
        markCount = 0;
        showing = true;
        Label1->setCaption(demoInstructions);
    } else {
        Label5->setCaption(kLaboratory);
        Label1->setCaption(lineColourTask + elementTask);
        showing = false;
    }
}

// ---------------------------------------------------------------- the gas-mixture quiz

void Form5::Command1_Click()
{
    // The quiz ticks the boxes of a randomly chosen mixture and runs the loop with mixtureMode
    // set. The button still reads "Пуск" even though running is set.
    mixtureInstructions = kMixtureInstructions;
    Label1->setBackColor(kWhite);
    Label1->setForeColor(kBlack);
    Label1->setCaption(mixtureInstructions);
    Picture1->surface().Cls();
    Label3->setCaption(QString());
    passSeconds = 1;
    showing = true;
    running = true;
    Command3->setCaption(kStart);
    untickAll();
    markCount = 0;
    services().randomize();
    mixtureNumber = spectra::mixtureNumber(services().random());
    mixtureMode = true;
    for (int box : spectra::mixtureCheckBoxes(mixtureNumber))
        checks_[box]->setValue(1);
    // Runs when this loop ends: the ticks and the element label are cleared.
    Показ([this] {
        untickAll();
        Label3->setCaption(QString());
    });
}

// ---------------------------------------------------------------- the display loop

void Form5::Показ(std::function<void()> afterLoop)
{
    // Each lambda reads the window's fields when it is called, so "Стоп", "Очистить" or hiding the
    // window takes effect at the loop's next check. The wait is passSeconds times
    // kPassUnitSeconds. A display started while another runs goes onto loops_ as a nested loop.
    auto loop = std::make_unique<FrameSteps>();
    loop->running = [this] { return running; };
    loop->frame = [this] { pass(); };
    loop->wait = [this] { return passSeconds * spectra::kPassUnitSeconds; };
    loop->erase = [this] {
        if (showing && !mixtureMode)
            стирание();
    };
    loop->done = std::move(afterLoop);
    loops_.start(std::move(loop));
}

// The slit width is read again on every pass, so a scroll bar change shows on the next pass.
void Form5::pass()
{
    slitWidth = HScroll1->value();
    Label2->setCaption(spectra::slitCaption(slitWidth));
    Surface& s = Picture1->surface();
    // The erase clears the marks too, so each laboratory pass redraws them. Each stored colour is
    // rounded half-to-even into a Colour.
    if (laboratoryMode()) {
        s.DrawWidth = kMarkRedrawWidth;
        for (int i = 0; i < markCount; ++i)
            verticalLine(markX[i], kMarkRedrawTop, kPictureBottom, num::roundHalfEven(markColour[i]));
        lineColourTask = kLineColourTask;
        elementTask = kElementTaskPass;
        Label1->setCaption(elementTask + kScreenshotTask);
    }
    // Only elements whose check box reads 1 are drawn.
    for (const optics::GasElement& element : optics::gasElements()) {
        if (checks_[element.checkBox]->value() != 1)
            continue;
        // A black dot far left of the picture: it only moves the current point.
        s.PSet(0, 0, kBlack);
        lineWavelength = element.nm;
        lineCount = static_cast<int>(lineWavelength.size());
        Показ1();
    }
    // In the quiz, the boxes are unticked after the first pass, so later passes draw nothing new.
    // With no erase, the lines already drawn stay on screen.
    if (mixtureMode) {
        untickAll();
        showing = true;
    }
}

// Each line's colour is read at kProbeY before anything is drawn in that column. The emission line
// is painted in that colour at slit width on the black half, and a black absorption line is cut
// into the band, except in the quiz. DrawWidth is set back to 1 at the end.
void Form5::Показ1()
{
    Surface& s = Picture1->surface();
    lineColour.assign(lineWavelength.size(), kBlack);
    for (int i = 0; i < lineCount; ++i) {
        const double nm = lineWavelength[i];
        // The colour under the line at this moment: the band, or a line drawn there before.
        lineColour[i] = s.Point(nm, kProbeY);
        s.DrawWidth = slitWidth;
        verticalLine(nm, kEmissionTop, kPictureBottom, lineColour[i]);
        if (!mixtureMode)
            verticalLine(nm, kAbsorptionTop, kPictureTop, kBlack);
    }
    s.DrawWidth = 1;
}

// A vertical line DrawWidth pixels wide, centred on the column of x, drawn as a filled
// box: the same columns a wide pen covers, without its round ends, and a fraction of
// the cost (a display pass draws up to 186 lines and 150 marks, 200 times a second).
void Form5::verticalLine(double x, double y1, double y2, Colour c)
{
    Surface& s = Picture1->surface();
    const int width = std::max(1, s.DrawWidth);
    // The width is at least 1, and the box starts width/2 columns left of x's column. Example: x
    // at pixel 100.7 with width 3 gives first = 99 and covers columns 99 to 101; with width 4,
    // first = 98 and it covers 98 to 101.
    const int first = static_cast<int>(std::floor(s.toPixel(x, 0).x())) - width / 2;
    // Pixel-centre abscissae of the first and last column: the box covers exactly `width` columns.
    const double left = s.toUser(QPointF(first + 0.5, 0)).x();
    const double right = s.toUser(QPointF(first + width - 0.5, 0)).x();
    s.Line(left, y1, right, y2, c, Surface::Box::Filled);
}

// Clears the whole surface, not only the lines.
void Form5::стирание() { Picture1->surface().Cls(); }

// ---------------------------------------------------------------- check boxes and slit

void Form5::Check_Click(int number)
{
    // A number with no gas leaves Label3 as it is.
    if (const optics::GasElement* gas = spectra::gasOfCheckBox(number))
        Label3->setCaption(QLatin1Char(' ') + gas->symbol);
}

void Form5::Check4_Click()
{
    // Ticking or unticking the mixture box does the same to H, He and Na, and lists them.
    const int ticked = Check4->value();
    Check1->setValue(ticked);
    Check2->setValue(ticked);
    Check3->setValue(ticked);
    Label3->setCaption(ticked ? QStringLiteral(" H He Na") : QString());
}

void Form5::HScroll1_Change()
{
    slitWidth = HScroll1->value();
    Label2->setCaption(spectra::slitCaption(slitWidth));
}

// ---------------------------------------------------------------- readout and marks

void Form5::Picture1_MouseDown(int /*button*/, double x, double y)
{
    // The readout takes the wavelength from x and uses the colour under the click as Label1's
    // background. The text colour is picked for that wavelength.
    Surface& s = Picture1->surface();
    clickedWavelength = spectra::clickedWavelength(x);
    colourName = optics::bandName(clickedWavelength, optics::NameTable::Laboratory, colourName);
    clickedColour = s.Point(x, y);
    Label1->setBackColor(static_cast<Colour>(clickedColour));
    Label1->setForeColor(spectra::readoutTextColour(clickedWavelength));
    Label1->setCaption(lineColourTask + elementTask + spectra::readout(clickedWavelength, colourName));
    // Marks are left only in laboratory mode, and at most kMaxMarks of them. markCount is raised
    // first, so each mark is stored at index markCount - 1.
    if (!laboratoryMode() || markCount >= spectra::kMaxMarks)
        return;
    ++markCount;
    s.DrawWidth = kMarkWidth;
    verticalLine(x, kMarkTop, kPictureBottom, static_cast<Colour>(clickedColour));
    markColour[markCount - 1] = clickedColour;
    markX[markCount - 1] = static_cast<float>(x);
}

// ---------------------------------------------------------------- leaving

void Form5::Form_Click()
{
    // Hide also raises a non-spontaneous hide event, whose handler clears running as well.
    navigator().hideWorkbench();
    navigator().showMain();
    Hide();
    running = false;
}

void Form5::openWithTitle(const QString& title)
{
    // Label5 takes the title only after Show; laboratoryMode() reads it from then on.
    Show();
    Label5->setCaption(title);
}

void Form5::hideEvent(QHideEvent* event)
{
    Form::hideEvent(event);
    // However the window goes (an empty place, the close box, another window hiding
    // it), a running display ends after its current pass instead of drawing unseen.
    if (!event->spontaneous())
        running = false;
}

// A click on the badge opens the about window.
void Form5::Image1_Click() { navigator().showAbout(); }
