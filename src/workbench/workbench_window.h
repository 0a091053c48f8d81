#pragma once
// Form1, the research workbench: the scene surface on which interference, diffraction
// and the research scene run, the wavelength scroll bar, the two spectrum strips that
// the pupil picks colours on, the fields of a grating measurement and the buttons that
// open the laboratory works, the calculator, the instruction and the help text.
//
// The three animated scenes are frame loops of one family (`scenes`): a scene started
// while another waits between frames takes over; when `sceneRunning` is cleared, every
// scene still on the stack finishes the erase of its last frame, newest first.

#include "platform/form.h"
#include "platform/navigator.h"
#include "platform/frame_loop.h"

#include <QImage>
#include <array>

class Form1 final : public Form {
    Q_OBJECT
public:
    explicit Form1(Forms& forms);
    ~Form1() override;
    void Form_Load() override;

    // ---- controls
    PictureBox* Picture1;  // the scene surface
    PictureBox* Picture2;  // the spectrum under the scroll bar
    PictureBox* Picture3;  // the upper spectrum strip (red at the top)
    PictureBox* Picture4;  // the lower spectrum strip (violet at the top)
    Label* Label1;         // scene title or task
    Label* Label2;         // wavelength in µm
    Label* Label3;         // its unit
    Label* Label4;         // measurement readout
    Label* Label5;         // "Y мм"
    Label* Label6;         // heading of the readout
    Label* Label7;         // "X мм"
    Label* Label8;         // "d="
    Label* Label9;         // "k="
    Label* Label10;        // the instruction area
    HScrollBar* HScroll1;  // wavelength, nm
    CheckBox* Check1;      // "Спектр": show the strips
    CommandButton* Command1;   // "Очистка рисунка"
    CommandButton* Command2;   // "Дифракция"
    CommandButton* Command3;   // "Интерференция"
    CommandButton* Command4;   // "Исследование"
    CommandButton* Command5;   // "Стоп" / "Пуск"
    CommandButton* Command6;   // "Спектр": the spectrum pass
    CommandButton* Command7;   // "Справка"
    CommandButton* Command8;   // the calculator
    CommandButton* Command9;   // Lab 6
    CommandButton* Command10;  // Lab 7
    CommandButton* Command11;  // Lab 4
    CommandButton* Command12;  // "Инструкция"
    TextBox* Text1;  // grating period d, mm
    TextBox* Text2;  // leg Y, mm
    TextBox* Text3;  // leg X, mm
    TextBox* Text4;  // order k
    ImageBox* Image1;

    // ---- state shared by the scenes
    bool sceneRunning = false;
    bool paused = false;
    bool upperStripPick = false;
    bool lowerStripPick = false;
    bool picturePick = false;
    bool spectrumShown = false;
    int wavelength = 0;         // nm
    double gratingPeriod = 0;   // mm
    Colour drawColour = kBlack;
    Colour readoutColour = kBlack;
    Colour upperPickColour = kBlack;
    Colour lowerPickColour = kBlack;
    Colour picturePickColour = kBlack;
    double pickY = 0;
    int pickHeight = 0;
    double unitsPerMm = 0;
    int measuredNm = 0;
    double rayDivisor = 0;
    double rulerStep = 0;
    double waveStep = 0;
    double frameFactor = 0;
    double piApprox = 0;
    int passFirst = 0;
    int passLast = 0;
    int passStep = 0;
    // Slots 1 to 23 (0 unused): the instruction lines; slot 1 also the current colour name.
    std::array<QString, 24> textSlots;

    // ---- event handlers
    void HScroll1_Change();
    void Picture2_MouseDown(int button, double x, double y);
    void Picture2_Click();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    // The measurement fields as typed, for the windows the workbench feeds.
    GratingReadings readings() const;
    // The calculator closed with no measurement: its count shown here starts again.
    void restartCount();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Label10_Click();
    void Image1_Click();
    void Picture1_MouseDown(int button, double x, double y);
    void Picture1_MouseUp(int button, double x, double y);
    void Picture3_MouseDown(int button, double x, double y);
    void Picture4_MouseDown(int button, double x, double y);

    // The scene family, for tests and benchmarks: how many scenes run or wait.
    const FrameLoopStack& sceneLoops() const { return scenes; }

protected:
    void Form_Resize() override;
    void Form_Click() override;

private:
    class InterferenceLoop;
    class DiffractionLoop;
    class ResearchLoop;

    void createControls();
    void connectControls();
    void showInstruction();
    // Strips shown when "Спектр" is ticked, hidden otherwise.
    void stripsFollowCheck();
    void setStripsVisible(bool visible);
    void setLabel4(Colour foreColour, const QString& text);

    // A line the way the scenes draw one: a dot at its start, then the line.
    // The white central maximum, the white incident light through the grating of this
    // spacing, and the black screen: drawn alike by the research frame and the spectrum pass.
    void centralMaximumAndScreen(double spacing);
    void segment(double x1, double y1, double x2, double y2, Colour colour);
    // A line from the current position `dx` to the right.
    void rightward(double dx, Colour colour);
    // Prints a number with the spacing rule of the surface at (x, y).
    void printAt(double x, double y, double number);
    // The ruler of the screen at x = 700; `dotColour` is the colour of the dot set before
    // each number, `numberFactor` 2 for the second-order readings.
    void drawRuler(Colour dotColour, int numberFactor);
    // The axis along y = 0 with ticks at x = 200..900, labelled perTick·i − offset for
    // i = 2 to 9, the labels' tops at labelY.
    void drawSceneAxis(double labelY, int perTick, int offset);

    // Interference (interference_scene.cpp).
    void interferenceStart();
    int interferenceFrame();
    void interferenceErase(int nm);
    // Diffraction (diffraction_scene.cpp).
    void diffractionStart();
    int diffractionFrame();
    void diffractionErase(int nm);
    // The research scene and its measurement (research_scene.cpp, measurement.cpp).
    void Исследование(bool legReadoutAtEnd = false);
    void researchFrame();
    void стирание();
    void Вычисление();
    void stripReadout();
    void surfaceReadout();

    // A scene loop started or ended.
    void pushScene(std::unique_ptr<FrameLoop> loop, FrameLoop* raw);
    void sceneEnded(FrameLoop* loop);
    // The wait after a frame: frameFactor × 5 ms, or about one display refresh when the
    // frame left the picture exactly as it was.
    double frameWait();
    // Hands Picture1 to the screen when its raster differs from what was shown last;
    // true when it did.
    bool presentScene();
    void schedulePresent();

    FrameLoopStack scenes;
    std::vector<FrameLoop*> sceneStack;  // mirrors `scenes`, newest last
    QImage shownScene;
    bool sceneDirty = false;      // Picture1 drawn on since the last comparison
    bool presentPending = false;  // a comparison is queued
};
