// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The research workbench: the drawing area on which the interference, diffraction and
// research scenes run, the wavelength scroll bar, the two spectrum strips that the pupil
// picks colours on, the fields of a grating measurement and the buttons that open the
// laboratory works, the calculator, the instruction and the help text.
//
// The window's state is a BenchModel: the controls write it, the drawing paints it
// (scenes/) and the readouts show it. A scene started while another runs takes the drawing.

#include "platform/window.h"
#include "platform/model/picture_scene.h"
#include "platform/navigator.h"
#include "workbench/model/bench_model.h"
#include "workbench/scenes/workbench_scenes.h"

class Workbench final : public Window {
    Q_OBJECT
public:
    explicit Workbench(WindowRegistry& forms);
    ~Workbench() override;

    // The measurement fields as typed, for the windows the workbench feeds.
    GratingReadings readings() const;
    // The calculator closed with no measurement: its count shown here starts again.
    void restartCount();

    // What the drawing and the readouts show, for tests and benchmarks.
    const workbench::BenchModel& model() const { return model_; }

private:
    // The state every window of this kind starts in.
    void setInitialState();
    void onBackgroundClicked();

    void createControls();
    void connectControls();

    // ---- handlers
    void onWavelengthChanged(int nm);
    void onFieldsEdited();
    void onScrollSpectrumPressed(Qt::MouseButton button, QPointF at);
    void onSpectrumChecked(bool checked);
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

    // ---- showing the model
    void setStripsVisible(bool visible);
    // The strips stand where the rays of their rows meet the screen for the typed d, X
    // and k, or, where those put them off the drawing, for the design values (with a note).
    void placeStrips();
    // The research scene takes the drawing: its task, the strips.
    void showResearch();
    // A scene that measures nothing starts: its title, no strips, no spectrum pass.
    void showSceneTitle(const QString& title);
    void showReadout(const workbench::Readout& readout);
    void onModelChanged();
    // d, X and k as the pupil typed them.
    workbench::MeasurementFields measurementFields() const;

    // ---- controls
    PictureWidget* drawing = nullptr;            // the scene
    PictureWidget* scrollSpectrum = nullptr;     // the spectrum under the scroll bar
    PictureWidget* upperStrip = nullptr;         // red at the top
    PictureWidget* lowerStrip = nullptr;         // violet at the top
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
    ScrollBar* wavelengthBar = nullptr;      // nm
    CheckBox* spectrumCheck = nullptr;        // shows the strips
    Button* clearButton = nullptr;
    Button* diffractionButton = nullptr;
    Button* interferenceButton = nullptr;
    Button* researchButton = nullptr;
    Button* pauseButton = nullptr;     // "Стоп" / "Пуск"
    Button* spectrumPassButton = nullptr;
    Button* helpButton = nullptr;
    Button* calculatorButton = nullptr;
    Button* gratingLabButton = nullptr;
    Button* gasSpectraButton = nullptr;
    Button* refractionLabButton = nullptr;
    Button* instructionButton = nullptr;
    TextField* periodText = nullptr;            // grating period d, mm
    TextField* legYText = nullptr;              // leg Y, mm
    TextField* legXText = nullptr;              // leg X, mm
    TextField* orderText = nullptr;             // order k
    ImageView* badge = nullptr;
    Label* stripsNote = nullptr;              // which d, X and k the strips are drawn for
    bool stripsForDesign_ = false;            // the typed values put the strips off the drawing
    Button* wavesButton = nullptr;     // the moving wave picture

    // ---- state
    workbench::BenchModel model_;
    workbench::DrawingScene drawingScene{model_};
    // The strips: the upper one red at the top (761 nm), the lower one violet (381 nm);
    // presses on them arrive as the wavelength of their row.
    PictureScene upperStripScene;
    PictureScene lowerStripScene;
    PictureScene scrollSpectrumScene;
};
