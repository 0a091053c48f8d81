// SPDX-License-Identifier: GPL-3.0-or-later
// The grating lab: controls, loading, navigation, the white scale, the reading of b,
// the slit width and the clicks on the spectrum.

#include "labs/grating_lab.h"

#include "labs/grating_lab_texts.h"
#include "labs/model/lab6.h"
#include "labs/model/lab_colours.h"
#include "labs/text_fit.h"
#include "platform/control_table.h"
#include "platform/forms.h"
#include "platform/model/conversions.h"
#include "platform/model/twips.h"
#include "resources/pictures.h"

#include <QFrame>
#include <cmath>

namespace {

constexpr QRgb kLilac = hexColour(0xC0C0FF);
constexpr QRgb kPaleCyan = hexColour(0xC0FFFF);

struct TwipsRect {
    double left, top, width, height;
};

// Frames around groups of controls: title, slit width, the strips above and below the
// spectrum, message panel, b, d, k, the program's result, a, instruction, the pupil's
// value with the sign, and its caption.
constexpr TwipsRect kFrames[] = {
    {2880, 0, 6495, 855},     {0, 960, 3135, 615},     {120, 1680, 11415, 375},  {120, 5520, 11415, 495},
    {11520, 1680, 3375, 4935}, {240, 6240, 4815, 615},  {5400, 6240, 3135, 615},  {9360, 6240, 735, 615},
    {12240, 6600, 2415, 1815}, {1920, 7080, 3015, 615}, {5280, 7200, 4095, 735},  {9480, 7200, 2775, 615},
    {9600, 7800, 2175, 615},
};

// The picture boxes' sunken border: two pixels (30 twips) each side.
constexpr double kBorderTwips = 30;
constexpr double kOuterLeft = 120, kOuterTop = 2040, kOuterWidth = 11415, kOuterHeight = 3540;
// The white scale lies 1080 twips below the inner top of the spectrum and is 495 twips high.
constexpr double kScaleTopTwips = 1080;
constexpr double kScaleHeightTwips = 495;

}  // namespace

GratingLab::GratingLab(Forms& forms) : Form(forms, lab6::text::kWindowTitle, 14895, 8505)
{
    createLabels();
    createButtonsAndInputs();
    createPictures();
    connectControls();
    connect(this, &Form::backgroundClicked, this, &GratingLab::onBackgroundClicked);
    setInitialState();
}

// Labels first, so that the frames and then the input fields lie above them.
void GratingLab::createLabels()
{
    using G = GratingLab;
    static const ControlDesign<GratingLab, Label> labels[] = {
        {&G::titleLabel, "", 2880, 0, 6495, 855, 13.5, kPaleCyan, "titleLabel"},
        {&G::slitLabel, "", 120, 960, 2895, 615, 12, kNoColour, "slitLabel"},
        {&G::upperCaption, "", 840, 1680, 10095, 375, 12, kNoColour, "upperCaption"},
        {&G::lowerCaption, "", 480, 5640, 10695, 495, 13.5, kNoColour, "lowerCaption"},
        {&G::messagePanel, "", 11640, 1800, 3255, 4815, 12, kNoColour, "messagePanel"},
        {&G::coordinateBLabel, "", 240, 6240, 4815, 615, 18, kLilac, "coordinateBLabel"},
        {&G::periodLabel, "", 5520, 6240, 2895, 615, 13.5, kNoColour, "periodLabel"},
        {&G::orderLabel, "", 9360, 6240, 735, 615, 13.5, kLilac, "orderLabel"},
        {&G::computedCaption, "", 12480, 6600, 1695, 615, 12, kNoColour, "computedCaption"},
        {&G::distanceLabel, "", 1920, 7080, 3015, 615, 18, kLilac, "distanceLabel"},
        {&G::wavelengthPrompt, "", 5280, 7200, 4095, 735, 12, kPaleCyan, "wavelengthPrompt"},
        {&G::comparisonSign, "", 11280, 7200, 1095, 615, 13.5, kNoColour, "comparisonSign"},
        {&G::wavelengthCaption, "", 9600, 7800, 2175, 615, 12, kNoColour, "wavelengthCaption"},
    };
    createFromTable<Label>(this, labels);
    const std::pair<Label*, QString> captions[] = {
        {titleLabel, lab6::text::kTitle},           {slitLabel, lab6::text::kSlitLabel},
        {upperCaption, lab6::text::kUpperCaption},  {lowerCaption, lab6::text::kLowerCaption},
        {coordinateBLabel, lab6::text::kEnterB},    {periodLabel, lab6::text::kPeriodLabel},
        {orderLabel, lab6::text::kOrderLabel},      {computedCaption, lab6::text::kComputedCaption},
        {distanceLabel, lab6::text::kDistanceLabel}, {wavelengthPrompt, lab6::text::kEnterWavelength},
        {comparisonSign, lab6::text::kSignPlaceholder}, {wavelengthCaption, lab6::text::kPupilCaption},
    };
    for (const auto& [label, caption] : captions)
        label->setCaption(caption);
    for (Label* centred : {titleLabel, upperCaption, lowerCaption, orderLabel, computedCaption, comparisonSign,
                           wavelengthCaption})
        centred->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wavelengthPrompt->setTextColor(hexColour(0xFF0000));
    // The unit after d's field must clear the field: the program font has narrower
    // spaces than the face this layout was drawn for, so the caption starts a little in.
    periodLabel->setIndent(8);
    for (const TwipsRect& r : kFrames)
        placeTwips(new Shape(this), r.left, r.top, r.width, r.height);
}

// In the order of the rows, which is also the order of the Tab key.
void GratingLab::createButtonsAndInputs()
{
    using G = GratingLab;
    static const ControlDesign<GratingLab, CommandButton> topButtons[] = {
        {&G::scaleButton, lab6::text::kScaleCaption, 9960, 240, 2055, 495, 12, kLilac, "scaleButton"},
        {&G::questionsButton, lab6::text::kQuestionsCaption, 12360, 240, 2295, 495, 9.75, hexColour(0xFF8080),
         "questionsButton"},
    };
    static const ControlDesign<GratingLab, CommandButton> secondRowButtons[] = {
        {&G::startButton, lab6::text::kStartCaption, 7560, 960, 1935, 615, 13.5, hexColour(0xFFC0C0), "startButton"},
        {&G::clearButton, lab6::text::kClearCaption, 9960, 960, 2055, 615, 13.5, hexColour(0xFFFFC0), "clearButton"},
        {&G::helpButton, lab6::text::kHelpCaption, 12360, 960, 2055, 615, 13.5, kWhite, "helpButton"},
    };
    // The fields, each with its accessible name.
    static const ControlDesign<GratingLab, TextBox> fields[] = {
        {&G::coordinateBBox, " ", 2520, 6240, 1695, 615, 13.5, kNoColour, "coordinateBBox"},
        {&G::periodBox, " ", 6000, 6240, 1575, 615, 13.5, kNoColour, "periodBox"},
        {&G::orderBox, "1", 10080, 6240, 1335, 615, 13.5, kNoColour, "orderBox"},
        {&G::distanceBox, " ", 2520, 7080, 1695, 615, 13.5, kNoColour, "distanceBox"},
        {&G::wavelengthBox, " ", 9600, 7200, 1695, 615, 13.5, kNoColour, "wavelengthBox"},
    };
    createFromTable<CommandButton>(this, topButtons);
    // Two lines of the questions' caption need a little less than 9.75 pt to fit.
    fitFontPoints(*questionsButton, *questionsButton->findChild<QLabel*>(), 9.75);
    slitBar = new HScrollBar(1, 10, 3, this);
    slitBar->setObjectName(QStringLiteral("slitBar"));
    placeTwips(slitBar, 3120, 960, 2775, 615);
    slitBar->setAccessibleName(lab6::text::kSlitBarName);
    createFromTable<CommandButton>(this, secondRowButtons);
    createFromTable<TextBox>(this, fields);
    coordinateBBox->setAccessibleName(lab6::text::kCoordinateBName);
    periodBox->setAccessibleName(lab6::text::kPeriodName);
    orderBox->setAccessibleName(QStringLiteral("k"));
    distanceBox->setAccessibleName(lab6::text::kDistanceName);
    wavelengthBox->setAccessibleName(lab6::text::kWavelengthName);

    computedBox = new MultiLineTextBox(QString(), this);
    computedBox->setObjectName(QStringLiteral("computedBox"));
    placeTwips(computedBox, 12360, 7200, 2175, 1095);
    setFontPoints(computedBox, 12);
    computedBox->setAccessibleName(lab6::text::kComputedCaption);

    badge = new ImageBox(this);
    badge->setObjectName(QStringLiteral("badge"));
    placeTwips(badge, 120, 8100, 1500, 390);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(lab6::text::kBadgeName);
}

void GratingLab::createPictures()
{
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    placeTwips(border, kOuterLeft, kOuterTop, kOuterWidth, kOuterHeight);
    border->lower();

    spectrumPicture = new PictureBox(this, kBlack);
    spectrumPicture->setObjectName(QStringLiteral("spectrumPicture"));
    const double innerWidth = kOuterWidth - 2 * kBorderTwips;
    placeTwips(spectrumPicture, kOuterLeft + kBorderTwips, kOuterTop + kBorderTwips, innerWidth,
               kOuterHeight - 2 * kBorderTwips);
    spectrumPicture->showScene(&spectrum_);
    spectrumPicture->setAccessibleName(lab6::text::kSpectrumName);

    // The white scale spans the spectrum's full inner width, so that a position on it
    // stands under the colour it measures.
    whiteScale = new PictureBox(spectrumPicture, kWhite);
    whiteScale->setObjectName(QStringLiteral("whiteScale"));
    placeTwips(whiteScale, 0, kScaleTopTwips, innerWidth, kScaleHeightTwips);
    whiteScale->showScene(&scale_);
    whiteScale->setAccessibleName(lab6::text::kScaleName);
}

void GratingLab::connectControls()
{
    connect(badge, &ImageBox::clicked, this, &GratingLab::showAbout);
    connect(helpButton, &CommandButton::clicked, this, &GratingLab::toggleHelp);
    connect(clearButton, &CommandButton::clicked, this, &GratingLab::clear);
    connect(startButton, &CommandButton::clicked, this, &GratingLab::startCheck);
    connect(scaleButton, &CommandButton::clicked, this, &GratingLab::drawWhiteScale);
    connect(questionsButton, &CommandButton::clicked, this, &GratingLab::showQuestions);
    connect(periodBox, &TextBox::textChanged, this, &GratingLab::drawWhiteScale);
    connect(orderBox, &TextBox::textChanged, this, &GratingLab::drawWhiteScale);
    connect(periodBox, &TextBox::returnPressed, this, &GratingLab::drawWhiteScale);
    connect(orderBox, &TextBox::returnPressed, this, &GratingLab::drawWhiteScale);
    connect(wavelengthBox, &TextBox::keyPressed, this, &GratingLab::onWavelengthKeyPressed);
    connect(spectrumPicture, &PictureBox::pressed, this, &GratingLab::onSpectrumPressed);
    connect(whiteScale, &PictureBox::pressed, this, &GratingLab::onScalePressed);
    connect(slitBar, &HScrollBar::valueChanged, this, &GratingLab::onSlitChanged);
    connect(titleLabel, &Label::clicked, this, &GratingLab::turnReadoutOn);
    connect(coordinateBLabel, &Label::clicked, this, &GratingLab::turnReadoutOn);
}

void GratingLab::setInitialState()
{
    // The workbench's measurement fields: leg Y is b, leg X is a, and its grating period.
    // Taking d over raises its Change, which draws the white scale.
    const GratingReadings bench = navigator().workbenchReadings();
    coordinateBBox->setText(bench.legY);
    distanceBox->setText(bench.legX);
    periodBox->setText(bench.period);
    spectrumPicture->setVisible(true);
    slitWidth_ = slitBar->value();
    showSlitWidth();
    readoutOn_ = false;
    messagePanel->setCaption(lab6::text::kLoadMessage);
}

void GratingLab::onBackgroundClicked()
{
    navigator().showWorkbench();
    navigator().hideMain();
    hide();
}

void GratingLab::showAbout() { navigator().showAbout(); }

void GratingLab::openWith(const GratingReadings& readings)
{
    workPass_.end();
    showInFront();
    coordinateBBox->setText(readings.legY);
    wavelengthBox->setText(QString());
    orderBox->setText(readings.order);
}

void GratingLab::drawWhiteScale()
{
    readoutOn_ = false;
    scale_.show(lab6::readingCase(periodBox->text(), orderBox->text()));
    whiteScale->update();
}

void GratingLab::onScalePressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const lab6::ScaleCase reading = lab6::readingCase(periodBox->text(), orderBox->text());
    if (reading == lab6::ScaleCase::None)
        return;
    coordinateBBox->setText(num::toText(*lab6::readingB(reading, x)));
}

void GratingLab::onSpectrumPressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    const float clickedNm = std::floor(std::abs(static_cast<float>(x)));
    colourName_ = lab_colours::colourName(clickedNm, colourName_);
    const QRgb clicked = spectrum_.colourAt(x, y);
    messagePanel->setBackgroundColor(clicked);
    if (!readoutOn_)
        return;
    messagePanel->setTextColor(lab_colours::readoutTextColour(clickedNm, clicked));
    messagePanel->setCaption(lab6::readoutText(clickedNm, colourName_));
}

void GratingLab::onSlitChanged()
{
    readoutOn_ = true;
    slitWidth_ = slitBar->value();
    showSlitWidth();
}

void GratingLab::turnReadoutOn() { readoutOn_ = true; }

void GratingLab::showSlitWidth() { slitLabel->setCaption(lab6::slitWidthText(slitWidth_)); }
