#include "demos/rainbow_window.h"

#include "platform/model/colour.h"
#include "platform/services.h"

namespace {

// One word of each sentence: its first letter, in the colour of the stripe, and the rest.
struct RainbowWord {
    Colour colour;
    const char* first1;
    const char* rest1;
    const char* first2;
    const char* rest2;
};

// The rainbow's colours from red to violet; its orange is lighter than the palette's.
constexpr RainbowWord kWords[7] = {
    {hexColour(0xFF0000), "К", "аждый", "К", "ак"},
    {hexColour(0xFFC080), "О", "хотник", "О", "днажды"},
    {hexColour(0xFFFF00), "Ж", "елает", "Ж", "ак"},
    {hexColour(0x00FF00), "З", "нать", "З", "вонарь"},
    {hexColour(0x00FFFF), "Г", "де", "Г", "оловой"},
    {hexColour(0x0000FF), "С", "идит", "С", "ломал"},
    {hexColour(0xFF00FF), "Ф", "азан", "Ф", "онарь"},
};

// The system colour of an application's workspace behind child windows.
constexpr Colour kWorkspace = hexColour(0xABABAB);
constexpr double kTickSeconds = 1.0;

struct ButtonDesign {
    CommandButton* Form12::*member;
    const char* caption;
    double left, top, width, height;
};

const ButtonDesign kButtons[] = {
    {&Form12::Command1, "Радуга1", 2160, 4680, 2175, 495},
    {&Form12::Command3, "Радуга2", 2160, 5400, 2175, 495},
    {&Form12::Command2, "Очистка", 2160, 6120, 2175, 495},
};

}  // namespace

Form12::Form12(Forms& forms) : Form(forms, QStringLiteral("Радуга"), 6825, 6855)
{
    setBackColor(kWorkspace);
    for (const ButtonDesign& d : kButtons) {
        auto* button = new CommandButton(QString::fromUtf8(d.caption), this);
        placeTwips(button, d.left, d.top, d.width, d.height);
        setFontPoints(button, 13.5);
        this->*d.member = button;
    }
    Timer1 = services().makeTicker([this] { Timer1_Timer(); });
    connect(Command1, &CommandButton::Click, this, &Form12::Command1_Click);
    connect(Command2, &CommandButton::Click, this, &Form12::Command2_Click);
    connect(Command3, &CommandButton::Click, this, &Form12::Command3_Click);
}

Form12::~Form12() = default;

void Form12::Form_Load()
{
    rainbowStep = 0;
    Timer1->stop();
    secondSentence = false;
    Surface& s = surface();
    s.setFontSize(14);
    s.ScalePixels();
    s.CurrentX = 100;
    s.CurrentY = 40;
}

void Form12::startCycle(bool second)
{
    rainbowStep = 0;
    secondSentence = second;
    surface().Cls();
    enableTimer();
}

void Form12::enableTimer()
{
    // Enabling a timer that already runs leaves its rhythm alone.
    if (!Timer1->active())
        Timer1->start(kTickSeconds, true);
}

void Form12::Command1_Click() { startCycle(false); }

void Form12::Command3_Click() { startCycle(true); }

void Form12::Command2_Click()
{
    surface().Cls();
    rainbowStep = 0;
    Timer1->stop();
}

void Form12::Timer1_Timer()
{
    Surface& s = surface();
    rainbowStep += 1;
    s.CurrentX = 100;
    s.CurrentY = rainbowStep * 20;
    if (rainbowStep >= 1 && rainbowStep <= 7) {
        const int k = rainbowStep;
        const RainbowWord& word = kWords[k - 1];
        s.ForeColor = word.colour;
        s.PrintJoined(QString::fromUtf8(secondSentence ? word.first2 : word.first1));
        s.ForeColor = kBlack;
        s.Print(QString::fromUtf8(secondSentence ? word.rest2 : word.rest1));
        s.PSet(200, k * 20 + 5, word.colour);
        s.LineTo(400, k * 20 + 25, word.colour, Surface::Box::Filled);
    } else if (rainbowStep == 8) {
        // The wipe: the words and the left half of each stripe.
        rainbowStep = 0;
        s.PSet(100, 5, s.BackColor());
        s.LineTo(300, 165, s.BackColor(), Surface::Box::Filled);
    }
}

void Form12::Form_Click() { Hide(); }
