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

Workbench::Workbench(Forms& forms)
    : Form(forms, workbench::text::windowTitle, kW, kH),
      upperStripScene(resources::upperStrip(), {500, 761, 550, 381}),
      lowerStripScene(resources::lowerStrip(), {500, 381, 550, 761}),
      scrollSpectrumScene(resources::scrollBarStrip(), {381, 0, 759, 50})
{
    createControls();
    connectControls();
    connect(this, &Form::backgroundClicked, this, &Workbench::onBackgroundClicked);
    // A new size starts the research scene again, once the size has settled.
    connect(this, &Form::sizeSettled, this, [this] {
        model_.runResearch();
        showResearch();
    });
    setInitialState();
}

Workbench::~Workbench() = default;

void Workbench::createControls()
{
    using D = WorkbenchDesign;
    drawing = new PictureBox(this, workbench::scene::kBackground);
    placeAt(drawing, kDrawing);
    drawing->showScene(&drawingScene);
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

    scrollSpectrum->showScene(&scrollSpectrumScene);
    upperStrip->showScene(&upperStripScene);
    lowerStrip->showScene(&lowerStripScene);
    placeStrips();
}

void Workbench::connectControls()
{
    connect(wavelengthBar, &HScrollBar::valueChanged, &model_, &workbench::BenchModel::setWavelength);
    connect(&model_, &workbench::BenchModel::wavelengthChanged, this, &Workbench::onWavelengthChanged);
    connect(&model_, &workbench::BenchModel::changed, this, &Workbench::onModelChanged);
    for (TextBox* field : {periodText, legXText, orderText}) {
        connect(field, &TextBox::textChanged, this, &Workbench::onFieldsEdited);
        connect(field, &TextBox::textChanged, this, &Workbench::placeStrips);
    }
    connect(scrollSpectrum, &PictureBox::pressed, this, &Workbench::onScrollSpectrumPressed);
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
}

void Workbench::setInitialState()
{
    setStripsVisible(false);
    model_.setFields(measurementFields());
    onWavelengthChanged(model_.wavelength());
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

// ---------------------------------------------------------------- the model shown

void Workbench::onWavelengthChanged(int nm)
{
    wavelengthBar->setValue(nm);
    wavelengthLabel->setCaption(num::toText(nm / 1000.0));
}

void Workbench::onFieldsEdited() { model_.setFields(measurementFields()); }

workbench::MeasurementFields Workbench::measurementFields() const
{
    return {num::typedNumber(periodText->text()), num::typedNumber(legXText->text()), num::typedNumber(orderText->text())};
}

void Workbench::onModelChanged()
{
    drawing->update();
    // The research scene writes the leg of the pick it shows.
    if (model_.scene() != workbench::SceneKind::Research || !model_.running())
        return;
    if (const std::optional<QString> leg = model_.research().legText(model_.fields()))
        legYText->setText(*leg);
}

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
    // The pictures at the strips' new sizes; presses still arrive as the wavelength of their row.
    upperStripScene.setPicture(resources::upperStrip(upperStrip->designSize()));
    lowerStripScene.setPicture(resources::lowerStrip(lowerStrip->designSize()));
    upperStrip->update();
    lowerStrip->update();
    stripsNote->setVisible(upperStrip->isVisibleTo(this) && stripsForDesign_);
}

void Workbench::showReadout(const workbench::Readout& readout)
{
    // The text takes the picked colour where it reads well on the label.
    const QRgb colour = optics::readableTextColour(readout.colour, readoutLabel->backgroundColor());
    if (readoutLabel->textColor() != colour)
        readoutLabel->setTextColor(colour);
    readoutLabel->setCaption(readout.text);
}

void Workbench::showResearch()
{
    spectrumPassButton->setEnabled(true);
    taskLabel->setCaption(workbench::researchTaskText(model_.fields().order, model_.fields().periodMm));
    spectrumCheck->setChecked(true);
    setStripsVisible(true);
}

void Workbench::showSceneTitle(const QString& title)
{
    spectrumPassButton->setEnabled(false);
    taskLabel->setCaption(title);
    spectrumCheck->setChecked(false);
    setStripsVisible(false);
}

// ---------------------------------------------------------------- scenes

void Workbench::startInterference()
{
    model_.startInterference();
    showSceneTitle(workbench::text::interferenceTitle);
}

void Workbench::startDiffraction()
{
    model_.startDiffraction();
    showSceneTitle(workbench::text::diffractionTitle);
}

void Workbench::startResearch()
{
    model_.startResearch();
    showResearch();
}

void Workbench::runSpectrumPass()
{
    setStripsVisible(true);
    taskLabel->setCaption(workbench::text::spectrumTask);
    model_.runSpectrumPass();
}

void Workbench::clearPicture()
{
    model_.clear();
    spectrumPassButton->setEnabled(true);
    // The strips belong to the measuring scenes: beside the cleared frame's axes they
    // would read as a scale of their own. They come back with the next scene.
    setStripsVisible(false);
}

void Workbench::togglePause()
{
    model_.togglePause();
    pauseButton->setCaption(model_.paused() ? workbench::text::resume : workbench::text::pause);
}

// ---------------------------------------------------------------- picks

void Workbench::onScrollSpectrumPressed(Qt::MouseButton, QPointF at)
{
    wavelengthBar->setValue(num::roundHalfEven(at.x()));
}

void Workbench::onSpectrumChecked(bool checked)
{
    setStripsVisible(checked);
    model_.setKeepMarks(checked);
}

void Workbench::onDrawingPressed(Qt::MouseButton, QPointF at)
{
    showReadout(model_.pickOnDrawing(at.x(), at.y()));
    showResearch();
}

void Workbench::onDrawingReleased(Qt::MouseButton, QPointF) { model_.releaseOnDrawing(); }

void Workbench::onUpperStripPressed(Qt::MouseButton, QPointF at)
{
    showReadout(model_.pickOnStrip(workbench::Strip::Upper, at.y()));
    showResearch();
}

void Workbench::onLowerStripPressed(Qt::MouseButton, QPointF at)
{
    showReadout(model_.pickOnStrip(workbench::Strip::Lower, at.y()));
    showResearch();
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

void Workbench::openWaves() { navigator().openWavePicture({model_.wavelength(), model_.fields().periodMm}); }

void Workbench::showInstruction() { navigator().showLabInstructions(); }

void Workbench::showAbout() { navigator().showAbout(); }
