// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/workbench.h"

#include "optics/colour_model.h"

#include "platform/control_table.h"
#include "platform/window_registry.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/workbench_pictures.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/model/workbench_texts.h"

namespace {

// The window's inner area, design pixels.
constexpr int kW = 993;
// Together with kW this is the corner from which the corner rows of kControls are written, so each
// such control sits at kW − a, kH − b; for example the task label's top-left corner comes to 993 −
// 933 = 60, 567 − 102 = 465.
constexpr int kH = 567;

// "Y мм" and "X мм" need one row of 52 px at 13.5 pt: the labels reach from just
// right of the laboratory buttons to just left of their text boxes.
constexpr double kLegLabelLeft = 153;
// The Y and X rows share this left edge and width, so their labels stay in one column at kW − 153
// = 840.
constexpr double kLegLabelWidth = 52;

// The ground of the three buttons that open the laboratory works: grating, gas spectra and
// refraction.
constexpr QRgb kLabButton = hexColour(0x00FFFF);
// The ground of the instruction area, a strip 49 px wide at x = 760 behind the 17 px instruction
// button at x = 776; a click on either shows the instruction.
constexpr QRgb kInstructionArea = hexColour(0xC0FFFF);

// Lets a one-word caption stack letter by letter on a tall, narrow button.
QString stackedCaption(const QString& caption)
{
    // Puts a zero-width space between each pair of neighbouring characters: "ab" becomes a, break,
    // b, a caption of n characters gets n − 1 break points, and an empty caption comes back empty.
    QString stacked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // No break point stands before the first character, so the stack never starts with an
        // empty line.
        if (i > 0)
            stacked += QChar(0x200B);  // zero-width space: a line may break here
        stacked += caption[i];
    }
    return stacked;
}

}  // namespace

// The three picture scenes are built in the initializer list because createControls, run in the
// body, shows them in their widgets.
Workbench::Workbench(WindowRegistry& forms)
    : Window(forms, workbench::text::windowTitle, {kW, kH}),
      upperStripScene(resources::upperStrip(), {500, 761, 550, 381}),
      lowerStripScene(resources::lowerStrip(), {500, 381, 550, 761}),
      scrollSpectrumScene(resources::scrollBarStrip(), {381, 0, 759, 50})
{
    // Controls must exist before connectControls takes their pointers. The bar's value set inside
    // createControls is not yet connected, so it does not reach the model.
    createControls();
    connectControls();
    connect(this, &Window::backgroundClicked, this, &Workbench::onBackgroundClicked);
    // A new size starts the research scene again, once the size has settled.
    connect(this, &Window::sizeSettled, this, [this] {
        // The model restarts first, so the task text that showResearch builds reads the model's
        // current fields.
        model_.runResearch();
        showResearch();
    });
    // Comes after connectControls, so the fields it fills already have their handlers attached.
    setInitialState();
}

Workbench::~Workbench() = default;

void Workbench::createControls()
{
    using W = Workbench;
    namespace text = workbench::text;
    // Member, caption, geometry, points, colour (a picture's ground), role name, leaving,
    // holder. The corner rows are written from the bottom-right corner (kW, kH) of the
    // design. The strips lie in the drawing; their heights follow the grating (placeStrips),
    // and the note on them stands right of the screen's marks.
    static const ControlDesign<W> kControls[] = {
        {&W::drawing, nullptr, {7, 7, 745, 457}, 0, workbench::scene::kBackground, "drawing"},
        {&W::upperStrip, nullptr, {520, 0, 33, 0}, 0, kWhite, "upperStrip", Leaves::No, &W::drawing},
        {&W::lowerStrip, nullptr, {520, 0, 31, 0}, 0, kWhite, "lowerStrip", Leaves::No, &W::drawing},
        {&W::stripsNote, text::stripsForDesignPeriod, {600, 8, 140, 49}, 8.25, kWhite, "stripsNote", Leaves::No,
         &W::drawing},
        {&W::taskLabel, "", {kW - 933, kH - 102, 489, 98}, 12, kWhite, "taskLabel"},
        {&W::wavelengthLabel, "", {kW - 373, kH - 93, 81, 33}, 12, kNoColour, "wavelengthLabel"},
        {&W::wavelengthUnitLabel, "", {kW - 327, kH - 93, 65, 33}, 12, kNoColour, "wavelengthUnitLabel"},
        {&W::readoutLabel, "", {kW - 153, kH - 467, 145, 49}, 12, kWhite, "readoutLabel"},
        {&W::legYLabel, "Y=", {kW - kLegLabelLeft, kH - 277, kLegLabelWidth, 33}, 13.5, kWhite, "legYLabel"},
        {&W::readoutHeading, text::readoutHeadingCaption, {kW - 147, kH - 510, 113, 41}, 12, kNoColour, "readoutHeading"},
        {&W::legXLabel, "X=", {kW - kLegLabelLeft, kH - 237, kLegLabelWidth, 33}, 13.5, kWhite, "legXLabel"},
        {&W::periodLabel, "d=", {kW - 147, kH - 351, 33, 25}, 13.5, kNoColour, "periodLabel"},
        {&W::orderLabel, "k=", {kW - 147, kH - 320, 33, 33}, 13.5, kNoColour, "orderLabel"},
        {&W::instructionArea, "", {760, 80, 49, 217}, 8.25, kInstructionArea, "instructionArea"},
        {&W::periodText, "", {kW - 100, kH - 360, 73, 33}, 13.5, kNoColour, "periodText"},
        {&W::legYText, "", {kW - 100, kH - 277, 89, 33}, 12, kNoColour, "legYText"},
        {&W::legXText, "", {kW - 100, kH - 237, 89, 33}, 12, kNoColour, "legXText"},
        {&W::orderText, "1", {kW - 100, kH - 320, 41, 33}, 13.5, kNoColour, "orderText"},
        {&W::wavelengthBar, nullptr, {kW - 267, kH - 93, 137, 33}, 0, kNoColour, "wavelengthBar"},
        {&W::scrollSpectrum, nullptr, {kW - 250, kH - 75, 100, 30}, 0, kWhite, "scrollSpectrum"},
        {&W::spectrumCheck, text::spectrumCheck, {kW - 367, kH - 67, 89, 25}, 12, kNoColour, "spectrumCheck"},
        {&W::clearButton, text::clearCaption, {kW - 133, kH - 53, 105, 49}, 12, kNoColour, "clearButton"},
        {&W::diffractionButton, text::diffractionCaption, {kW - 129, kH - 113, 125, 33}, 9.75, kNoColour, "diffractionButton"},
        {&W::interferenceButton, text::interferenceCaption, {kW - 129, kH - 160, 125, 33}, 9.75, kNoColour, "interferenceButton"},
        {&W::researchButton, text::researchCaption, {kW - 129, kH - 200, 125, 33}, 9.75, kNoColour, "researchButton"},
        {&W::pauseButton, text::pauseCaption, {kW - 367, kH - 40, 97, 33}, 13.5, kNoColour, "pauseButton"},
        {&W::spectrumPassButton, text::spectrumPassCaption, {kW - 240, kH - 40, 105, 25}, 8.25, kNoColour, "spectrumPassButton"},
        {&W::helpButton, text::helpButtonCaption, {kW - 120, kH - 553, 113, 33}, 12, kWhite, "helpButton"},
        {&W::calculatorButton, text::calculatorButtonCaption, {kW - 153, kH - 400, 129, 33}, 12, kNoColour, "calculatorButton"},
        {&W::gratingLabButton, text::gratingLabCaption, {kW - 227, kH - 200, 73, 41}, 9.75, kLabButton, "gratingLabButton"},
        {&W::gasSpectraButton, text::gasSpectraCaption, {kW - 227, kH - 153, 73, 41}, 9.75, kLabButton, "gasSpectraButton"},
        {&W::refractionLabButton, text::refractionLabCaption, {kW - 227, kH - 247, 73, 41}, 9.75, kLabButton, "refractionLabButton"},
        {&W::instructionButton, text::instructionCaption, {776, 80, 17, 217}, 12, kNoColour, "instructionButton"},
        // Between the task and the wavelength, under the drawing.
        {&W::wavesButton, text::wavesCaption, {553, 483, 64, 41}, 12, kNoColour, "wavesButton"},
        {&W::badge, nullptr, {0, 424, 100, 26}, 0, kNoColour, "badge"},
    };
    // Fills each member pointer named in kControls; every call below goes through those pointers,
    // so this must come first.
    createFromTable(this, kControls);
    // The drawing paints drawingScene, which paints from model_ each time, so the drawing shows
    // the model rather than a kept picture.
    drawing->showScene(&drawingScene);
    drawing->setAccessibleName(text::drawingName);
    upperStrip->setAccessibleName(text::upperStripName);
    lowerStrip->setAccessibleName(text::lowerStripName);
    for (Label* centred : {legYLabel, legXLabel, periodLabel, orderLabel})
        centred->setAlignment(Qt::AlignCenter);
    for (TextField* centred : {periodText, orderText})
        centred->setAlignment(Qt::AlignCenter);
    // The design's grating, written as the language writes numbers ("0,01", "0.01").
    periodText->setText(num::toText(workbench::kDesignStripPeriod));
    // The bar runs in nanometres from 381 to 759 and starts at its upper end.
    wavelengthBar->setRange(381, 759);
    wavelengthBar->setValue(759);
    wavelengthBar->setAccessibleName(text::wavelengthBarName);
    scrollSpectrum->setAccessibleName(text::scrollSpectrumName);
    spectrumPassButton->setPicture(resources::spectrumButtonFace());
    spectrumPassButton->setAccessibleName(text::spectrumPassName);
    // The 17 px wide button can only show the word one letter per line; the accessible name keeps
    // it whole.
    instructionButton->setCaption(stackedCaption(text::instruction));
    instructionButton->setAccessibleName(text::instruction);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(text::badgeName);

    // The strip scenes are attached before placeStrips, which replaces their pictures at the
    // strips' new sizes.
    scrollSpectrum->showScene(&scrollSpectrumScene);
    upperStrip->showScene(&upperStripScene);
    lowerStrip->showScene(&lowerStripScene);
    // Needs the drawing, the strips and the period field created above, since it measures them and
    // reads d, X and k.
    placeStrips();
}

void Workbench::connectControls()
{
    // The bar writes the model, and the model's wavelengthChanged writes the bar and the label
    // back, so a wavelength the model takes from elsewhere shows here too.
    connect(wavelengthBar, &ScrollBar::valueChanged, &model_, &workbench::BenchModel::setWavelength);
    connect(&model_, &workbench::BenchModel::wavelengthChanged, this, &Workbench::onWavelengthChanged);
    connect(&model_, &workbench::BenchModel::changed, this, &Workbench::onModelChanged);
    // Only d, X and k are connected; the Y field is written by onModelChanged from the research
    // scene. Each edit both rewrites the model's fields and moves the strips.
    for (TextField* field : {periodText, legXText, orderText}) {
        connect(field, &TextField::textChanged, this, &Workbench::onFieldsEdited);
        connect(field, &TextField::textChanged, this, &Workbench::placeStrips);
    }
    connect(scrollSpectrum, &PictureWidget::pressed, this, &Workbench::onScrollSpectrumPressed);
    connect(spectrumCheck, &CheckBox::toggled, this, &Workbench::onSpectrumChecked);
    connect(clearButton, &Button::clicked, this, &Workbench::clearPicture);
    connect(diffractionButton, &Button::clicked, this, &Workbench::startDiffraction);
    connect(interferenceButton, &Button::clicked, this, &Workbench::startInterference);
    connect(researchButton, &Button::clicked, this, &Workbench::startResearch);
    connect(pauseButton, &Button::clicked, this, &Workbench::togglePause);
    connect(spectrumPassButton, &Button::clicked, this, &Workbench::runSpectrumPass);
    connect(helpButton, &Button::clicked, this, &Workbench::showHelp);
    connect(calculatorButton, &Button::clicked, this, &Workbench::openCalculator);
    connect(gratingLabButton, &Button::clicked, this, &Workbench::openGratingLab);
    connect(gasSpectraButton, &Button::clicked, this, &Workbench::openGasSpectra);
    connect(refractionLabButton, &Button::clicked, this, &Workbench::openRefractionLab);
    connect(instructionButton, &Button::clicked, this, &Workbench::showInstruction);
    connect(wavesButton, &Button::clicked, this, &Workbench::openWaves);
    connect(instructionArea, &Label::clicked, this, &Workbench::showInstruction);
    connect(badge, &ImageView::clicked, this, &Workbench::showAbout);
    connect(drawing, &PictureWidget::pressed, this, &Workbench::onDrawingPressed);
    connect(drawing, &PictureWidget::released, this, &Workbench::onDrawingReleased);
    connect(upperStrip, &PictureWidget::pressed, this, &Workbench::onUpperStripPressed);
    connect(lowerStrip, &PictureWidget::pressed, this, &Workbench::onLowerStripPressed);
}

// Strips stay hidden until a measuring scene or the spectrum check shows them.
void Workbench::setInitialState()
{
    setStripsVisible(false);
    model_.setFields(measurementFields());
    // Called directly, not through a signal, so the bar and label show the model's wavelength from
    // the start.
    onWavelengthChanged(model_.wavelength());
    wavelengthUnitLabel->setCaption(workbench::text::micrometres);
    legXLabel->setCaption(workbench::text::legX);
    legYLabel->setCaption(workbench::text::legY);
    legXText->setText(workbench::text::defaultLegX);
}

// Returns to the main window and also hides the gas spectra window.
void Workbench::onBackgroundClicked()
{
    hide();
    navigator().showMain();
    navigator().hideGasSpectra();
}

// ---------------------------------------------------------------- the model shown

void Workbench::onWavelengthChanged(int nm)
{
    // The label shows micrometres: 550 nm gives 550 / 1000.0 = 0.55, written in the language's
    // number form.
    wavelengthBar->setValue(nm);
    wavelengthLabel->setCaption(num::toText(nm / 1000.0));
}

// Every edit of any one field writes all three into the model.
void Workbench::onFieldsEdited() { model_.setFields(measurementFields()); }

workbench::MeasurementFields Workbench::measurementFields() const
{
    // The order d, X, k matches MeasurementFields as placeStrips reads it: periodMm, legXmm,
    // order.
    return {num::typedNumber(periodText->text()), num::typedNumber(legXText->text()), num::typedNumber(orderText->text())};
}

void Workbench::onModelChanged()
{
    // Every model change repaints the drawing, whatever the scene.
    drawing->update();
    // The research scene writes the leg of the pick it shows.
    if (model_.scene() != workbench::SceneKind::Research || !model_.running())
        return;
    // When legText gives no value, the Y field keeps what it shows.
    if (const std::optional<QString> leg = model_.research().legText(model_.fields()))
        legYText->setText(*leg);
}

void Workbench::setStripsVisible(bool visible)
{
    upperStrip->setVisible(visible);
    lowerStrip->setVisible(visible);
    // The note shows only while the strips show and they are drawn for the design values.
    stripsNote->setVisible(visible && stripsForDesign_);
}

void Workbench::placeStrips()
{
    using namespace workbench;
    const MeasurementFields fields = measurementFields();
    const std::optional<StripSpan> typed = stripSpan(fields.periodMm, fields.legXmm, fields.order);
    // True when stripSpan finds no span for the typed values; the design's d, X and k = 1 are then
    // used.
    stripsForDesign_ = !typed;
    const StripSpan span = typed.value_or(*stripSpan(kDesignStripPeriod, kDesignStripLegX, 1));
    // Scene y to design pixels down the drawing; the strips keep their designed left edges and widths.
    const double drawingHeight = designRect(drawing).height();
    // A linear map: y = kTop goes to 0, y = kBottom to the full drawing height, and y halfway
    // between to half the height.
    auto down = [drawingHeight](double y) { return (y - scene::kTop) / (scene::kBottom - scene::kTop) * drawingHeight; };
    QRectF upper = designRect(upperStrip);
    QRectF lower = designRect(lowerStrip);
    // The upper strip takes the mirror span, −farY to −nearY, the lower one nearY to farY, so the
    // two stand symmetric about y = 0.
    upper.setTop(down(-span.farY));
    upper.setBottom(down(-span.nearY));
    lower.setTop(down(span.nearY));
    lower.setBottom(down(span.farY));
    place(upperStrip, upper);
    place(lowerStrip, lower);
    // The pictures at the strips' new sizes; presses still arrive as the wavelength of their row.
    upperStripScene.setPicture(resources::upperStrip(upperStrip->designSize()));
    lowerStripScene.setPicture(resources::lowerStrip(lowerStrip->designSize()));
    upperStrip->update();
    lowerStrip->update();
    // Reads whether the strips are visible rather than taking a flag, so the note follows whatever
    // visibility was last set.
    stripsNote->setVisible(upperStrip->isVisibleTo(this) && stripsForDesign_);
}

void Workbench::showReadout(const workbench::Readout& readout)
{
    // The text takes the picked colour where it reads well on the label.
    const QRgb colour = optics::readableTextColour(readout.colour, readoutLabel->backgroundColor());
    // The text colour is set only when it differs from the current one.
    if (readoutLabel->textColor() != colour)
        readoutLabel->setTextColor(colour);
    readoutLabel->setCaption(readout.text);
}

void Workbench::showResearch()
{
    spectrumPassButton->setEnabled(true);
    // The task text is built from the model's k and d, not from the field texts.
    taskLabel->setCaption(workbench::researchTaskText(model_.fields().order, model_.fields().periodMm));
    // Ticks "Спектр" for the research scene; showSceneTitle clears it again.
    spectrumCheck->setChecked(true);
    setStripsVisible(true);
}

void Workbench::showSceneTitle(const QString& title)
{
    // Interference and diffraction measure nothing, so the spectrum pass is switched off until
    // research or clearing switches it on.
    spectrumPassButton->setEnabled(false);
    taskLabel->setCaption(title);
    spectrumCheck->setChecked(false);
    setStripsVisible(false);
}

// ---------------------------------------------------------------- scenes

void Workbench::startInterference()
{
    // The model starts before the title and controls change, so its scene and its state show
    // together.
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
    // The task caption changes before the model draws the pass.
    taskLabel->setCaption(workbench::text::spectrumTask);
    model_.runSpectrumPass();
}

void Workbench::clearPicture()
{
    model_.clear();
    // A cleared drawing can take a spectrum pass again.
    spectrumPassButton->setEnabled(true);
    // The strips belong to the measuring scenes: beside the cleared frame's axes they
    // would read as a scale of their own. They come back with the next scene.
    setStripsVisible(false);
}

void Workbench::togglePause()
{
    model_.togglePause();
    // The caption is read back from the model after the toggle, so it always names the action the
    // next click takes.
    pauseButton->setCaption(model_.paused() ? workbench::text::resume : workbench::text::pause);
}

// ---------------------------------------------------------------- picks

void Workbench::onScrollSpectrumPressed(Qt::MouseButton, QPointF at)
{
    // The press's x in the scroll spectrum's user units, rounded half to even to whole nanometres:
    // 550.5 gives 550 and 551.5 gives 552. The bar's valueChanged then writes the model.
    wavelengthBar->setValue(num::roundHalfEven(at.x()));
}

void Workbench::onSpectrumChecked(bool checked)
{
    // The same tick shows the strips and sets whether diffraction marks are kept.
    setStripsVisible(checked);
    model_.setKeepMarks(checked);
}

void Workbench::onDrawingPressed(Qt::MouseButton, QPointF at)
{
    // The model computes the readout of the pick; then the controls show the research task.
    showReadout(model_.pickOnDrawing(at.x(), at.y()));
    showResearch();
}

void Workbench::onDrawingReleased(Qt::MouseButton, QPointF) { model_.releaseOnDrawing(); }

void Workbench::onUpperStripPressed(Qt::MouseButton, QPointF at)
{
    // Only y is passed: on a strip each row stands for one wavelength, so x carries nothing.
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
    // The calculator gets all four fields as readings builds them.
    navigator().openGratingCalculator(readings());
}

GratingReadings Workbench::readings() const
{
    // Reads all four fields, Y included, through num::wholeNumber, while measurementFields reads
    // only d, X and k through num::typedNumber.
    return {num::wholeNumber(periodText->text()), num::wholeNumber(legYText->text()),
            num::wholeNumber(legXText->text()), num::wholeNumber(orderText->text())};
}

// The task label shows the count starting again at 1.
void Workbench::restartCount() { taskLabel->setCaption(num::toText(1)); }

void Workbench::openGratingLab()
{
    // Both this window and the main window are hidden before the grating lab opens with the typed
    // readings.
    hide();
    navigator().hideMain();
    navigator().openGratingLab(readings());
}

void Workbench::openGasSpectra()
{
    hide();
    // Only this window is hidden; the main window stays as it is.
    navigator().openGasSpectra(GasSpectraMode::Laboratory);
}

void Workbench::openRefractionLab()
{
    hide();
    // The refraction lab opens with the constants kLab4RadiusMm, kLab4UpperLegMm and
    // kLab4LowerLegMm, not the fields typed here.
    navigator().openRefractionLab({workbench::kLab4RadiusMm, workbench::kLab4UpperLegMm, workbench::kLab4LowerLegMm});
}

// The wave picture takes the model's wavelength and d, not the raw field texts.
void Workbench::openWaves() { navigator().openWavePicture({model_.wavelength(), model_.fields().periodMm}); }

void Workbench::showInstruction() { navigator().showLabInstructions(); }

void Workbench::showAbout() { navigator().showAbout(); }
