// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The research workbench: the drawing area on which the interference, diffraction and
// research scenes run, the wavelength scroll bar, the two spectrum strips that the pupil
// picks colours on, the fields of a grating measurement and the buttons that open the
// laboratory works, the calculator, the instruction and the help text.
//
// The scenes draw on the drawing area's surface (scenes/); this window wires its
// controls to them and runs their frames. The animated scenes are frame loops of one
// family: a scene started while another waits between frames takes over; when the run
// flag is cleared, every scene still on the stack finishes the erase of its last frame,
// newest first.

#include "platform/form.h"
#include "platform/frame_loop.h"
#include "platform/navigator.h"
#include "workbench/model/shared_scene_state.h"
#include "workbench/scenes/diffraction_scene.h"
#include "workbench/scenes/interference_scene.h"
#include "workbench/scenes/research_scene.h"

#include <QSet>
#include <QImage>
#include <memory>
#include <vector>

struct WorkbenchDesign;

class Workbench final : public Form {
    Q_OBJECT
public:
    explicit Workbench(Forms& forms);
    ~Workbench() override;

    // The measurement fields as typed, for the windows the workbench feeds.
    GratingReadings readings() const;
    // The calculator closed with no measurement: its count shown here starts again.
    void restartCount();

    // The scene family, for tests and benchmarks: how many scenes run or wait.
    const FrameLoopStack& sceneLoops() const { return scenes; }

private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();
    friend struct WorkbenchDesign;
    class InterferenceLoop;
    class DiffractionLoop;
    class ResearchLoop;

    void createControls();
    void connectControls();

    // ---- handlers
    void onWavelengthChanged();
    void onScrollSpectrumPressed(Qt::MouseButton button, QPointF at);
    void onScrollSpectrumClicked();
    void onSpectrumChecked();
    void clearPicture();
    void startDiffraction();
    void startInterference();
    void startResearch();
    void togglePause();
    void runSpectrumPass();
    void showHelp();
    void openCalculator();
    void openGratingLab();
    void openGasSpectra();
    void openRefractionLab();
    void openWaves();
    void showInstruction();
    void showAbout();
    void onDrawingPressed(Qt::MouseButton button, QPointF at);
    void onDrawingReleased(Qt::MouseButton button, QPointF at);
    void onUpperStripPressed(Qt::MouseButton button, QPointF at);
    void onLowerStripPressed(Qt::MouseButton button, QPointF at);

    // ---- the scenes
    // Strips shown when "Спектр" is ticked, hidden otherwise.
    void stripsFollowCheck();
    void setStripsVisible(bool visible);
    // The strips stand where the rays of their rows meet the screen for the typed d, X
    // and k, or, where those put them off the drawing, for the design values (with a note).
    void placeStrips();
    // The cleared drawing: the coordinate frame, no strips.
    void drawClearedFrame();
    void showReadout(const workbench::Readout& readout);
    // d, X and k as the pupil typed them.
    workbench::MeasurementFields measurementFields() const;
    // The research scene starts, or the waiting one carries on.
    void runResearch();
    void researchFrame();
    void researchErase();
    // The scroll bar's wavelength becomes the scenes' wavelength.
    int takeScrollBarWavelength();

    // A scene loop starts; a scene loop ended (the cleared frame waits for the last one).
    void startScene(std::unique_ptr<FrameLoop> loop);
    void sceneEnded();
    // The wait after a frame, or about one display refresh when the frame left the
    // picture exactly as it was.
    double frameWait();
    // Hands the drawing to the screen when its raster differs from what was shown last;
    // true when it did.
    bool presentScene();
    void schedulePresent();

    // ---- controls
    PictureBox* drawing = nullptr;            // the scene surface
    PictureBox* scrollSpectrum = nullptr;     // the spectrum under the scroll bar
    PictureBox* upperStrip = nullptr;         // red at the top
    PictureBox* lowerStrip = nullptr;         // violet at the top
    Label* stripsNote = nullptr;              // which d, X and k the strips are drawn for
    bool stripsForDesign_ = false;            // the typed values put the strips off the drawing
    Label* taskLabel = nullptr;               // scene title or task
    Label* wavelengthLabel = nullptr;         // wavelength in µm
    Label* wavelengthUnitLabel = nullptr;
    Label* readoutLabel = nullptr;            // measurement readout
    Label* legYLabel = nullptr;               // "Y мм"
    Label* readoutHeading = nullptr;
    Label* legXLabel = nullptr;               // "X мм"
    Label* periodLabel = nullptr;             // "d="
    Label* orderLabel = nullptr;              // "k="
    Label* instructionArea = nullptr;
    HScrollBar* wavelengthBar = nullptr;      // nm
    CheckBox* spectrumCheck = nullptr;        // shows the strips
    CommandButton* clearButton = nullptr;
    CommandButton* diffractionButton = nullptr;
    CommandButton* interferenceButton = nullptr;
    CommandButton* researchButton = nullptr;
    CommandButton* pauseButton = nullptr;     // "Стоп" / "Пуск"
    CommandButton* spectrumPassButton = nullptr;
    CommandButton* helpButton = nullptr;
    CommandButton* calculatorButton = nullptr;
    CommandButton* gratingLabButton = nullptr;
    CommandButton* gasSpectraButton = nullptr;
    CommandButton* refractionLabButton = nullptr;
    CommandButton* instructionButton = nullptr;
    CommandButton* wavesButton = nullptr;     // the moving wave picture
    TextBox* periodText = nullptr;            // grating period d, mm
    TextBox* legYText = nullptr;              // leg Y, mm
    TextBox* legXText = nullptr;              // leg X, mm
    TextBox* orderText = nullptr;             // order k
    ImageBox* badge = nullptr;

    // ---- state
    bool sceneRunning = false;
    bool paused = false;
    workbench::SharedSceneState shared;
    std::unique_ptr<workbench::InterferenceScene> interference;
    std::unique_ptr<workbench::DiffractionScene> diffraction;
    std::unique_ptr<workbench::ResearchScene> research;

    FrameLoopStack scenes;
    // The research loops that run or wait, so that a new research can tell whether the
    // newest loop is one of them.
    QSet<const FrameLoop*> researchLoops;
    bool frameAfterScenes = false;  // "Очистка рисунка" waits for the scenes' last erases
    QImage shownScene;
    bool sceneDirty = false;      // the drawing changed since the last comparison
    bool presentPending = false;  // a comparison is queued
};
