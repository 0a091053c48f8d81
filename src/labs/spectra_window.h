#pragma once
// Form5, the gas spectra: the emission and absorption lines of nine gases over a
// continuous spectrum, with an adjustable collimator slit and a wavelength readout on
// a click. It serves the demonstration (opened from the main window), laboratory
// work No. 7 (opened from the workbench, where clicks leave marks) and the gas-mixture
// quiz. The opener writes the mode into Label5 right after showing the window.

#include "labs/model/spectra.h"
#include "platform/form.h"
#include "platform/frame_loop.h"

#include <array>
#include <functional>
#include <vector>

class Form5 final : public Form {
    Q_OBJECT
public:
    explicit Form5(Forms& forms);
    void Form_Load() override;

    CheckBox* Check1;   // H
    CheckBox* Check2;   // He
    CheckBox* Check3;   // Na
    CheckBox* Check4;   // "Смесь газов": H, He and Na together
    CheckBox* Check5;   // Ne
    CheckBox* Check6;   // Hg
    CheckBox* Check7;   // Ar
    CheckBox* Check8;   // Ca
    CheckBox* Check9;   // Mg
    CheckBox* Check10;  // Kr
    Label* Label1;      // instructions and readout
    Label* Label2;      // slit width
    Label* Label3;      // "Спектр  поглощения", or the element last ticked
    Label* Label4;      // "Спектр излучения"
    Label* Label5;      // the mode, written by the opener
    Label* Label6;
    HScrollBar* HScroll1;       // slit width in tenths of a millimetre, 1..10
    CommandButton* Command1;    // "Смесь газов" (the quiz)
    CommandButton* Command2;    // "Очистить"
    CommandButton* Command3;    // "Пуск" / "Стоп"
    PictureBox* Picture1;
    ImageBox* Image1;

    // Opened as the demonstration or as the laboratory work, named by its title.
    void openWithTitle(const QString& title);

    // The check box with this number (1..10).
    CheckBox* check(int number) const { return checks_.at(number); }

    // Window state.
    bool running = false;      // the display loop goes on while set
    bool showing = false;      // a display is on: a pass erases its drawing at its end
    bool mixtureMode = false;  // the quiz: emission lines only, no erasing, ticks cleared each pass
    int slitWidth = 3;         // pen width of the lines, pixels
    double passSeconds = 1;    // a pass lasts passSeconds x 0.005 s
    int lineCount = 0;         // the element being drawn
    std::vector<int> lineWavelength;
    std::vector<Colour> lineColour;
    int markCount = 0;         // laboratory marks
    std::array<float, spectra::kMaxMarks> markX{};
    std::array<double, spectra::kMaxMarks> markColour{};
    float clickedWavelength = 0;
    double clickedColour = 0;
    QString colourName;
    QString lineColourTask;
    QString elementTask;
    QString demoInstructions;
    QString mixtureInstructions;
    int mixtureNumber = 0;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check_Click(int number);
    void Check4_Click();
    void HScroll1_Change();
    void Picture1_MouseDown(int button, double x, double y);
    void Image1_Click();

    // How many display loops run or wait (a quiz started during a display nests).
    int loopDepth() const { return loops_.depth(); }

protected:
    void Form_Resize() override;
    void Form_Click() override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void connectControls();
    bool laboratoryMode() const;
    void untickAll();
    // The display loop: a pass draws every ticked element, waits, and erases while showing.
    void Показ(std::function<void()> afterLoop);
    void pass();
    // The lines of the element loaded into lineWavelength.
    void Показ1();
    // Every line of this window: vertical, DrawWidth pixels wide.
    void verticalLine(double x, double y1, double y2, Colour c);
    void стирание();

    std::array<CheckBox*, 11> checks_{};  // [1..10]
    FrameLoopStack loops_{services()};
};
