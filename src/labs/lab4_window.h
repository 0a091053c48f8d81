#pragma once
// Form10, Lab 4: the refractive index of glass relative to air from a construction.
// The pupil types the radius of a circle around the point of incidence and the two
// legs (the distances of A and C from the normal, mm) and builds the construction
// step by step with Enter or at once with "Пуск"; a click on the picture draws a ray
// and its refracted ray; "Призма" animates white light split by a prism and
// "Сравнение результатов" charts the measurements with their mean.

#include "labs/model/lab4.h"
#include "platform/form.h"
#include "platform/navigator.h"
#include "platform/frame_loop.h"

class Form10 final : public Form {
    Q_OBJECT
public:
    explicit Form10(Forms& forms);
    void Form_Load() override;
    // Opened from the workbench with its title and the fields filled in.
    void openWith(const RefractionLabSetup& setup);

    PictureBox* Picture2;  // the rainbow strip, colour source of the prism animation
    PictureBox* Picture1;  // the construction, (−100, −100)-(100, 100) in mm
    Label* Label1;         // title
    Label* Label6;         // instructions, warnings and help
    Label* Label2;
    MultiLineTextBox* Text1;  // radius R, mm
    Label* Label3;
    TextBox* Text2;  // upper leg, mm
    Label* Label4;
    TextBox* Text3;  // lower leg, mm
    Label* Label5;
    MultiLineTextBox* Text4;  // the result n
    CommandButton* Command4;  // "Призма"
    CommandButton* Command5;  // "Сравнение результатов"
    CommandButton* Command2;  // "Очистка" ("Стоп" once the prism has run)
    CommandButton* Command1;  // "Пуск"
    HScrollBar* HScroll1;     // speed of the prism animation, 2 to 10
    CommandButton* Command3;  // "Справка"
    ImageBox* Image1;         // the author badge
    Shape* Shape1;            // frame of the input column
    Shape* Shape2;            // frame of the title

    // Window state, kept while the window is hidden. Lengths in mm.
    double circleRadius = 0;
    double upperLeg = 0;  // x of A
    double lowerLeg = 0;  // x of C, of opposite sign to upperLeg
    double upperY = 0;    // y of A (negative: air)
    double lowerY = 0;    // y of C (positive: glass)
    double refractiveIndex = 0;
    int measureCount = 0;
    lab4::Results results{};
    double relativeError = 0;
    double nSum = 0;
    bool comparisonReady = false;
    bool prismRunning = false;
    double prismSpeed = 0;
    int frameCounter = 0;
    Colour rayColour = kBlack;
    double clickDistance = 0;

    // The prism animation runs here; a second "Призма" nests inside the first.
    FrameLoopStack prismLoops{services()};

    void Command1_Click();  // "Пуск": the full construction
    void Command2_Click();  // clearing
    void Command3_Click();  // help
    void Command4_Click();  // "Призма"
    void Command5_Click();  // "Сравнение результатов"
    void Text1_KeyDown(int keyCode);
    void Text2_KeyDown(int keyCode);
    void Text3_KeyDown(int keyCode);
    void Picture1_MouseDown(int button, double x, double y);
    void Image1_Click();

protected:
    void Form_Click() override;

private:
    void createControls();
    void connectControls();
    // The construction background: axes and ticks, with the glass and the words
    // "Воздух" / "Стекло" unless reduced.
    void drawBackground(bool withGlass);
    void drawAxes();
    void drawGlassAndWords();
    void drawTicks();
    // A ray from O through the point (leg, y) to 1.5 times beyond it, and the leg from
    // that point to the normal; the points at O in the given colour.
    void drawRayWithLeg(double leg, double y, Colour originColour);
    // Shows n in Text4.
    void showIndex(double n);
    void zeroCheck();
    // The prism animation: runs frames until prismRunning is cleared.
    void Рисунок2();
    void drawPrismFrame();
};
