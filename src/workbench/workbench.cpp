// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/workbench.h"

#include "optics/colour_model.h"

#include "platform/control_table.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/workbench_pictures.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/scenes/scene_pen.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace {

// The window is designed 14895 × 8505 twips inside.
constexpr double kW = 14895;
constexpr double kH = 8505;

// "Y мм" and "X мм" need one row of 52 px at 13.5 pt: the labels reach from just
// right of the laboratory buttons to just left of their text boxes.
constexpr double kLegLabelLeft = 2300;
constexpr double kLegLabelWidth = 780;

constexpr QRgb kLabButton = hexColour(0x00FFFF);
constexpr QRgb kInstructionArea = hexColour(0xC0FFFF);

struct Place {
    double left, top, width, height;
};

constexpr Place kDrawing{100, 100, 11175, 6855};
constexpr Place kScrollSpectrum{kW - 3750, kH - 1120, 1500, 450};
// The strips, inside the drawing: their left edges and widths; their heights follow the
// grating (placeStrips). The note on them stands right of the screen's marks.
constexpr double kUpperStripLeft = 7800, kUpperStripWidth = 495;
constexpr double kLowerStripLeft = 7800, kLowerStripWidth = 465;
constexpr Place kStripsNote{9000, 120, 2100, 735};
constexpr Place kWavelengthBar{kW - 4000, kH - 1400, 2055, 495};
constexpr Place kSpectrumCheck{kW - 5500, kH - 1000, 1335, 375};
constexpr Place kBadge{0, 6360, 1500, 390};

void placeAt(QWidget* control, const Place& p) { placeTwips(control, p.left, p.top, p.width, p.height); }

// Lets a one-word caption stack letter by letter on a tall, narrow button.
QString stackedCaption(const QString& caption)
{
    QString stacked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i > 0)
            stacked += QChar(0x200B);  // zero-width space: a line may break here
        stacked += caption[i];
    }
    return stacked;
}

}  // namespace

// The controls as designed. Those in the corner tables keep their distance from the
// bottom-right corner when the window changes size; the others stay where they are.
struct WorkbenchDesign {
    template <class Control>
    using Row = ControlDesign<Workbench, Control>;

    static inline const Row<Label> cornerLabels[] = {
        {&Workbench::taskLabel, "", kW - 14000, kH - 1530, 7335, 1470, 12, kWhite, "taskLabel"},
        {&Workbench::wavelengthLabel, "", kW - 5600, kH - 1400, 1215, 495, 12, kNoColour, "wavelengthLabel"},
        {&Workbench::wavelengthUnitLabel, "", kW - 4900, kH - 1400, 975, 495, 12, kNoColour,
         "wavelengthUnitLabel"},
        {&Workbench::readoutLabel, "", kW - 2300, kH - 7000, 2175, 735, 12, kWhite, "readoutLabel"},
        {&Workbench::legYLabel, "Y=", kW - kLegLabelLeft, kH - 4150, kLegLabelWidth, 495, 13.5, kWhite, "legYLabel"},
        {&Workbench::readoutHeading, workbench::text::readoutHeadingCaption, kW - 2200, kH - 7650, 1695, 615, 12, kNoColour,
         "readoutHeading"},
        {&Workbench::legXLabel, "X=", kW - kLegLabelLeft, kH - 3550, kLegLabelWidth, 495, 13.5, kWhite, "legXLabel"},
        {&Workbench::periodLabel, "d=", kW - 2200, kH - 5270, 495, 375, 13.5, kNoColour, "periodLabel"},
        {&Workbench::orderLabel, "k=", kW - 2200, kH - 4800, 495, 495, 13.5, kNoColour, "orderLabel"},
    };
    static inline const Row<Label> fixedLabels[] = {
        {&Workbench::instructionArea, "", 11400, 1200, 735, 3255, 8.25, kInstructionArea, "instructionArea"},
    };
    static inline const Row<TextBox> cornerTexts[] = {
        {&Workbench::periodText, "0,01", kW - 1500, kH - 5400, 1095, 495, 13.5, kNoColour, "periodText"},
        {&Workbench::legYText, "", kW - 1500, kH - 4150, 1335, 495, 12, kNoColour, "legYText"},
        {&Workbench::legXText, "", kW - 1500, kH - 3550, 1335, 495, 12, kNoColour, "legXText"},
        {&Workbench::orderText, "1", kW - 1500, kH - 4800, 615, 495, 13.5, kNoColour, "orderText"},
    };
    static inline const Row<CommandButton> cornerButtons[] = {
        {&Workbench::clearButton, workbench::text::clearCaption, kW - 2000, kH - 800, 1575, 735, 12, kNoColour,
         "clearButton"},
        {&Workbench::diffractionButton, workbench::text::diffractionCaption, kW - 1940, kH - 1700, 1875, 495, 9.75, kNoColour,
         "diffractionButton"},
        {&Workbench::interferenceButton, workbench::text::interferenceCaption, kW - 1940, kH - 2400, 1875, 495, 9.75, kNoColour,
         "interferenceButton"},
        {&Workbench::researchButton, workbench::text::researchCaption, kW - 1940, kH - 3000, 1875, 495, 9.75, kNoColour,
         "researchButton"},
        {&Workbench::pauseButton, workbench::text::pauseCaption, kW - 5500, kH - 600, 1455, 495, 13.5, kNoColour,
         "pauseButton"},
        {&Workbench::spectrumPassButton, workbench::text::spectrumPassCaption, kW - 3600, kH - 600, 1575, 375, 8.25, kNoColour,
         "spectrumPassButton"},
        {&Workbench::helpButton, workbench::text::helpButtonCaption, kW - 1800, kH - 8300, 1695, 495, 12, kWhite,
         "helpButton"},
        {&Workbench::calculatorButton, workbench::text::calculatorButtonCaption, kW - 2300, kH - 6000, 1935, 495, 12, kNoColour,
         "calculatorButton"},
        {&Workbench::gratingLabButton, workbench::text::gratingLabCaption, kW - 3400, kH - 3000, 1095, 615, 9.75, kLabButton,
         "gratingLabButton"},
        {&Workbench::gasSpectraButton, workbench::text::gasSpectraCaption, kW - 3400, kH - 2300, 1095, 615, 9.75, kLabButton,
         "gasSpectraButton"},
        {&Workbench::refractionLabButton, workbench::text::refractionLabCaption, kW - 3400, kH - 3700, 1095, 615, 9.75, kLabButton,
         "refractionLabButton"},
    };
    static inline const Row<CommandButton> fixedButtons[] = {
        {&Workbench::instructionButton, workbench::text::instructionCaption, 11640, 1200, 255, 3255, 12, kNoColour,
         "instructionButton"},
        // Between the task and the wavelength, under the drawing.
        {&Workbench::wavesButton, workbench::text::wavesCaption, 8300, 7250, 960, 615, 12, kNoColour, "wavesButton"},
    };
};

Workbench::Workbench(Forms& forms) : Form(forms, workbench::text::windowTitle, kW, kH), scenes(forms.services())
{
    createControls();
    connectControls();
    workbench::StripSurfaces strips{upperStrip->surface(), lowerStrip->surface()};
    interference = std::make_unique<workbench::InterferenceScene>(drawing->surface(), shared);
    diffraction = std::make_unique<workbench::DiffractionScene>(drawing->surface(), upperStrip->surface(), shared);
    research = std::make_unique<workbench::ResearchScene>(drawing->surface(), strips, shared);
    connect(this, &Form::backgroundClicked, this, &Workbench::onBackgroundClicked);
    // A new size restarts the research pass, once the size has settled.
    connect(this, &Form::sizeSettled, this, [this] { runResearch(); });
    setInitialState();
}

Workbench::~Workbench()
{
    // Nothing of a scene may run while the controls go.
    scenes.abandon();
    drawing->surface().changed = nullptr;
}

void Workbench::createControls()
{
    using D = WorkbenchDesign;
    drawing = new PictureBox(this, workbench::scene::kBackground);
    placeAt(drawing, kDrawing);
    drawing->surface().setFontPointSize(12);
    drawing->setObjectName(QStringLiteral("drawing"));
    drawing->setAccessibleName(workbench::text::drawingName);

    upperStrip = new PictureBox(drawing);
    upperStrip->setObjectName(QStringLiteral("upperStrip"));
    upperStrip->setAccessibleName(workbench::text::upperStripName);
    lowerStrip = new PictureBox(drawing);
    lowerStrip->setObjectName(QStringLiteral("lowerStrip"));
    lowerStrip->setAccessibleName(workbench::text::lowerStripName);
    stripsNote = new Label(workbench::text::stripsForDesignPeriod, drawing);
    placeAt(stripsNote, kStripsNote);
    setFontPoints(stripsNote, 8.25);
    stripsNote->setBackgroundColor(kWhite);
    stripsNote->setObjectName(QStringLiteral("stripsNote"));

    createFromTable<Label>(this, D::cornerLabels);
    createFromTable<Label>(this, D::fixedLabels);
    createFromTable<TextBox>(this, D::cornerTexts);
    for (Label* centred : {legYLabel, legXLabel, periodLabel, orderLabel})
        centred->setAlignment(Qt::AlignCenter);
    for (TextBox* centred : {periodText, orderText})
        centred->setAlignment(Qt::AlignCenter);

    wavelengthBar = new HScrollBar(381, 759, 759, this);
    placeAt(wavelengthBar, kWavelengthBar);
    wavelengthBar->setObjectName(QStringLiteral("wavelengthBar"));
    wavelengthBar->setAccessibleName(workbench::text::wavelengthBarName);
    scrollSpectrum = new PictureBox(this);
    placeAt(scrollSpectrum, kScrollSpectrum);
    scrollSpectrum->setObjectName(QStringLiteral("scrollSpectrum"));
    scrollSpectrum->setAccessibleName(workbench::text::scrollSpectrumName);

    spectrumCheck = new CheckBox(workbench::text::spectrumCheck, this);
    placeAt(spectrumCheck, kSpectrumCheck);
    setFontPoints(spectrumCheck, 12);
    spectrumCheck->setObjectName(QStringLiteral("spectrumCheck"));

    createFromTable<CommandButton>(this, D::cornerButtons);
    createFromTable<CommandButton>(this, D::fixedButtons);
    spectrumPassButton->setPicture(resources::spectrumButtonFace());
    spectrumPassButton->setAccessibleName(workbench::text::spectrumPassName);
    instructionButton->setCaption(stackedCaption(workbench::text::instruction));
    instructionButton->setAccessibleName(workbench::text::instruction);

    badge = new ImageBox(this);
    placeAt(badge, kBadge);
    badge->setPicture(resources::badge());
    badge->setObjectName(QStringLiteral("badge"));
    badge->setAccessibleName(workbench::text::badgeName);

    // The strips and the scroll-bar spectrum are read and drawn while hidden too: their
    // surfaces have their design sizes from the start (PictureBox::surface).
    scrollSpectrum->surface().setPicture(resources::scrollBarStrip());
    placeStrips();

    // The drawing is handed to the screen once per frame, and only when it changed.
    shownScene = QImage(drawing->surface().image().size(), QImage::Format_RGB32);
    shownScene.fill(Qt::black);
    drawing->surface().changed = [this] { schedulePresent(); };
}

void Workbench::connectControls()
{
    connect(wavelengthBar, &HScrollBar::valueChanged, this, &Workbench::onWavelengthChanged);
    connect(scrollSpectrum, &PictureBox::pressed, this, &Workbench::onScrollSpectrumPressed);
    connect(scrollSpectrum, &PictureBox::clicked, this, &Workbench::onScrollSpectrumClicked);
    connect(spectrumCheck, &CheckBox::toggled, this, &Workbench::onSpectrumChecked);
    connect(clearButton, &CommandButton::clicked, this, &Workbench::clearPicture);
    connect(diffractionButton, &CommandButton::clicked, this, &Workbench::startDiffraction);
    connect(interferenceButton, &CommandButton::clicked, this, &Workbench::startInterference);
    connect(researchButton, &CommandButton::clicked, this, &Workbench::startResearch);
    connect(pauseButton, &CommandButton::clicked, this, &Workbench::togglePause);
    connect(spectrumPassButton, &CommandButton::clicked, this, &Workbench::runSpectrumPass);
    connect(helpButton, &CommandButton::clicked, this, &Workbench::showHelp);
    connect(calculatorButton, &CommandButton::clicked, this, &Workbench::openCalculator);
    connect(gratingLabButton, &CommandButton::clicked, this, &Workbench::openGratingLab);
    connect(gasSpectraButton, &CommandButton::clicked, this, &Workbench::openGasSpectra);
    connect(refractionLabButton, &CommandButton::clicked, this, &Workbench::openRefractionLab);
    connect(instructionButton, &CommandButton::clicked, this, &Workbench::showInstruction);
    connect(wavesButton, &CommandButton::clicked, this, &Workbench::openWaves);
    connect(instructionArea, &Label::clicked, this, &Workbench::showInstruction);
    connect(badge, &ImageBox::clicked, this, &Workbench::showAbout);
    connect(drawing, &PictureBox::pressed, this, &Workbench::onDrawingPressed);
    connect(drawing, &PictureBox::released, this, &Workbench::onDrawingReleased);
    connect(upperStrip, &PictureBox::pressed, this, &Workbench::onUpperStripPressed);
    connect(lowerStrip, &PictureBox::pressed, this, &Workbench::onLowerStripPressed);
    for (TextBox* field : {periodText, legXText, orderText})
        connect(field, &TextBox::textChanged, this, &Workbench::placeStrips);
}

void Workbench::setInitialState()
{
    setStripsVisible(false);
    paused = false;

    drawing->surface().setUserRect(workbench::scene::kLeft, workbench::scene::kTop, workbench::scene::kRight,
                             workbench::scene::kBottom);
    scrollSpectrum->surface().setUserRect(381, 0, 759, 50);
    upperStrip->surface().setUserRect(500, 381, 550, 761);
    lowerStrip->surface().setUserRect(500, 761, 550, 381);

    takeScrollBarWavelength();
    sceneRunning = false;

    wavelengthLabel->setCaption(num::toText(wavelengthBar->value() / 1000.0));
    wavelengthUnitLabel->setCaption(workbench::text::micrometres);
    legXLabel->setCaption(workbench::text::legX);
    legYLabel->setCaption(workbench::text::legY);
    legXText->setText(workbench::text::defaultLegX);
}


void Workbench::onBackgroundClicked()
{
    hide();
    navigator().showMain();
    navigator().hideGasSpectra();
}

// ---------------------------------------------------------------- wavelength

int Workbench::takeScrollBarWavelength()
{
    shared.takeWavelength(wavelengthBar->value());
    return shared.wavelength();
}

void Workbench::onWavelengthChanged()
{
    const int value = wavelengthBar->value();
    wavelengthLabel->setCaption(num::toText(value / 1000.0));
    research->forgetPicks();
    // The strips are read in pixel column 1 under their rectangles of the moment.
    shared.takeStripColours(upperStrip->surface().colourAt(502, value), lowerStrip->surface().colourAt(502, value));
}

void Workbench::onScrollSpectrumPressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    wavelengthBar->setValue(num::roundHalfEven(x));
}

void Workbench::onScrollSpectrumClicked() { scrollSpectrum->surface().setUserRect(381, 0, 759, 50); }

void Workbench::onSpectrumChecked() { setStripsVisible(true); }

void Workbench::setStripsVisible(bool visible)
{
    upperStrip->setVisible(visible);
    lowerStrip->setVisible(visible);
    stripsNote->setVisible(visible && stripsForDesign_);
}

void Workbench::placeStrips()
{
    using namespace workbench;
    const MeasurementFields fields = measurementFields();
    const std::optional<StripSpan> typed = stripSpan(fields.periodMm, fields.legXmm, fields.order);
    stripsForDesign_ = !typed;
    const StripSpan span = typed.value_or(*stripSpan(kDesignStripPeriod, kDesignStripLegX, 1));
    // Scene y to twips down the drawing.
    auto down = [](double y) { return (y - scene::kTop) / (scene::kBottom - scene::kTop) * kDrawing.height; };
    placeTwips(upperStrip, kUpperStripLeft, down(-span.farY), kUpperStripWidth, down(-span.nearY) - down(-span.farY));
    placeTwips(lowerStrip, kLowerStripLeft, down(span.nearY), kLowerStripWidth, down(span.farY) - down(span.nearY));
    // The pictures at the strips' new sizes; the rectangles they are read under stay.
    upperStrip->surface().setPicture(resources::upperStrip(upperStrip->designSize()));
    lowerStrip->surface().setPicture(resources::lowerStrip(lowerStrip->designSize()));
    stripsNote->setVisible(upperStrip->isVisibleTo(this) && stripsForDesign_);
}

void Workbench::stripsFollowCheck() { setStripsVisible(spectrumCheck->isChecked()); }

void Workbench::showReadout(const workbench::Readout& readout)
{
    // The text takes the picked colour where it reads well on the label. Restyling a
    // label is costly and the readout is written every frame.
    const QRgb colour = optics::readableTextColour(readout.colour, readoutLabel->backgroundColor());
    if (readoutLabel->textColor() != colour)
        readoutLabel->setTextColor(colour);
    readoutLabel->setCaption(readout.text);
}

workbench::MeasurementFields Workbench::measurementFields() const
{
    return {num::typedNumber(periodText->text()), num::typedNumber(legXText->text()),
            num::typedNumber(orderText->text()), orderText->text() == workbench::text::secondOrder};
}

// ---------------------------------------------------------------- clear, pause

void Workbench::clearPicture()
{
    research->cleared();
    sceneRunning = false;

    Surface& s = drawing->surface();
    s.clear();
    spectrumPassButton->setEnabled(true);
    drawClearedFrame();
    takeScrollBarWavelength();
    // The scenes that were running end after their waits, each with its erase step, which
    // would cut into the new frame's axes and numbers: the frame is drawn again after them.
    frameAfterScenes = scenes.running();
}

void Workbench::drawClearedFrame()
{
    // The strips belong to the measuring scenes: beside the cleared frame's axes they
    // would read as a scale of their own. They come back with the next scene.
    setStripsVisible(false);
    Surface& s = drawing->surface();
    s.setUserRect(workbench::scene::kLeft, workbench::scene::kTop, workbench::scene::kRight, workbench::scene::kBottom);
    workbench::ScenePen(s).coordinateFrame();
}

void Workbench::togglePause()
{
    paused = !paused;
    pauseButton->setCaption(paused ? workbench::text::resume : workbench::text::pause);
    drawing->surface().setUserRect(workbench::scene::kLeft, workbench::scene::kTop, workbench::scene::kRight,
                             workbench::scene::kBottom);
}

// ---------------------------------------------------------------- other windows

void Workbench::showHelp()
{
    navigator().showInstructions(workbench::text::help);
}

void Workbench::openCalculator()
{
    navigator().openGratingCalculator(readings());
}

GratingReadings Workbench::readings() const
{
    return {periodText->text(), legYText->text(), legXText->text(), orderText->text()};
}

void Workbench::restartCount() { taskLabel->setCaption(num::toText(1)); }

void Workbench::openGratingLab()
{
    hide();
    navigator().hideMain();
    navigator().openGratingLab(readings());
}

void Workbench::openGasSpectra()
{
    hide();
    navigator().openGasSpectra(GasSpectraMode::Laboratory);
}

void Workbench::openRefractionLab()
{
    hide();
    navigator().openRefractionLab({workbench::text::lab4Title, workbench::text::lab4Radius,
                                   workbench::text::lab4UpperLeg, workbench::text::lab4LowerLeg});
}

void Workbench::openWaves()
{
    navigator().openWavePicture({wavelengthBar->value(), num::typedNumber(periodText->text())});
}

void Workbench::showInstruction()
{
    navigator().showLabInstructions();
}

void Workbench::showAbout() { navigator().showAbout(); }

// ---------------------------------------------------------------- presenting the drawing

void Workbench::startScene(std::unique_ptr<FrameLoop> loop)
{
    frameAfterScenes = false;
    scenes.start(std::move(loop));
}

void Workbench::sceneEnded()
{
    if (!scenes.running() && frameAfterScenes) {
        frameAfterScenes = false;
        drawClearedFrame();
    }
}

double Workbench::frameWait()
{
    // 4 ms between frames; a steady picture needs no more frames than the screen shows
    // (about 60 a second).
    constexpr double kFrameSeconds = 0.004;
    constexpr double kSteadyFrameSeconds = 1.0 / 60.0;
    return presentScene() ? kFrameSeconds : std::max(kFrameSeconds, kSteadyFrameSeconds);
}

void Workbench::schedulePresent()
{
    sceneDirty = true;
    if (presentPending)
        return;
    presentPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            presentPending = false;
            presentScene();
        },
        Qt::QueuedConnection);
}

bool Workbench::presentScene()
{
    if (!sceneDirty)
        return false;
    sceneDirty = false;
    const QImage& now = drawing->surface().image();
    if (now.size() == shownScene.size() && now.format() == shownScene.format() &&
        std::memcmp(now.constBits(), shownScene.constBits(), static_cast<std::size_t>(now.sizeInBytes())) == 0)
        return false;
    if (now.size() != shownScene.size() || now.format() != shownScene.format())
        shownScene = QImage(now.size(), now.format());
    std::memcpy(shownScene.bits(), now.constBits(), static_cast<std::size_t>(now.sizeInBytes()));
    drawing->update();
    return true;
}
