// SPDX-License-Identifier: GPL-3.0-or-later
// The grating lab: controls, loading, navigation, the white scale, the reading of b,
// the slit width and the clicks on the spectrum.

#include "labs/grating_lab.h"

#include "labs/grating_lab_texts.h"
#include "labs/model/lab6.h"
#include "labs/model/lab_colours.h"
#include "labs/text_fit.h"
#include "platform/control_table.h"
#include "platform/window_registry.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"

#include <QFrame>
#include <cmath>

namespace {

constexpr QRgb kLilac = hexColour(0xC0C0FF);
constexpr QRgb kPaleCyan = hexColour(0xC0FFFF);

// The spectrum's sunken border round its picture, design pixels.
constexpr double kBorder = 2;

}  // namespace

GratingLab::GratingLab(WindowRegistry& forms) : Window(forms, lab6::text::kWindowTitle, {993, 567})
{
    createControls();
    connectControls();
    connect(this, &Window::backgroundClicked, this, &GratingLab::onBackgroundClicked);
    setInitialState();
}

void GratingLab::createControls()
{
    using G = GratingLab;
    namespace text = lab6::text;
    // Member, caption, geometry, points, colour, role name, leaving, holder. Labels first,
    // so that the frames and then the input fields lie above them. The frames go round the
    // title, the slit width, the strips above and below the spectrum, the message panel,
    // b, d, k, the program's result, a, the instruction, the pupil's value with the sign,
    // and its caption. The buttons and fields follow in the order of the rows, which is
    // also the order of the Tab key. The white scale spans the spectrum's full inner width,
    // so that a position on it stands under the colour it measures.
    static const ControlDesign<G> kControls[] = {
        {&G::titleLabel, "", {192, 0, 433, 57}, 13.5, kPaleCyan, "titleLabel"},
        {&G::slitLabel, "", {8, 64, 193, 41}, 12, kNoColour, "slitLabel"},
        {&G::upperCaption, "", {56, 112, 673, 25}, 12, kNoColour, "upperCaption"},
        {&G::lowerCaption, "", {32, 376, 713, 33}, 13.5, kNoColour, "lowerCaption"},
        {&G::messagePanel, "", {776, 120, 217, 321}, 12, kNoColour, "messagePanel"},
        {&G::coordinateBLabel, "", {16, 416, 321, 41}, 18, kLilac, "coordinateBLabel"},
        {&G::periodLabel, "", {368, 416, 193, 41}, 13.5, kNoColour, "periodLabel"},
        {&G::orderLabel, "", {624, 416, 49, 41}, 13.5, kLilac, "orderLabel"},
        {&G::computedCaption, "", {832, 440, 113, 41}, 12, kNoColour, "computedCaption"},
        {&G::distanceLabel, "", {128, 472, 201, 41}, 18, kLilac, "distanceLabel"},
        {&G::wavelengthPrompt, "", {352, 480, 273, 49}, 12, kPaleCyan, "wavelengthPrompt"},
        {&G::comparisonSign, "", {752, 480, 73, 41}, 13.5, kNoColour, "comparisonSign"},
        {&G::wavelengthCaption, "", {640, 520, 145, 41}, 12, kNoColour, "wavelengthCaption"},
        {GroupFrame{}, nullptr, {192, 0, 433, 57}},
        {GroupFrame{}, nullptr, {0, 64, 209, 41}},
        {GroupFrame{}, nullptr, {8, 112, 761, 25}},
        {GroupFrame{}, nullptr, {8, 368, 761, 33}},
        {GroupFrame{}, nullptr, {768, 112, 225, 329}},
        {GroupFrame{}, nullptr, {16, 416, 321, 41}},
        {GroupFrame{}, nullptr, {360, 416, 209, 41}},
        {GroupFrame{}, nullptr, {624, 416, 49, 41}},
        {GroupFrame{}, nullptr, {816, 440, 161, 121}},
        {GroupFrame{}, nullptr, {128, 472, 201, 41}},
        {GroupFrame{}, nullptr, {352, 480, 273, 49}},
        {GroupFrame{}, nullptr, {632, 480, 185, 41}},
        {GroupFrame{}, nullptr, {640, 520, 145, 41}},
        {&G::scaleButton, text::kScaleCaption, {664, 16, 137, 33}, 12, kLilac, "scaleButton"},
        {&G::questionsButton, text::kQuestionsCaption, {824, 16, 153, 33}, 9.75, hexColour(0xFF8080), "questionsButton"},
        {&G::slitBar, nullptr, {208, 64, 185, 41}, 0, kNoColour, "slitBar"},
        {&G::startButton, text::kStartCaption, {504, 64, 129, 41}, 13.5, hexColour(0xFFC0C0), "startButton"},
        {&G::clearButton, text::kClearCaption, {664, 64, 137, 41}, 13.5, hexColour(0xFFFFC0), "clearButton"},
        {&G::helpButton, text::kHelpCaption, {824, 64, 137, 41}, 13.5, kWhite, "helpButton"},
        {&G::coordinateBBox, " ", {168, 416, 113, 41}, 13.5, kNoColour, "coordinateBBox"},
        {&G::periodBox, " ", {400, 416, 105, 41}, 13.5, kNoColour, "periodBox"},
        {&G::orderBox, "1", {672, 416, 89, 41}, 13.5, kNoColour, "orderBox"},
        {&G::distanceBox, " ", {168, 472, 113, 41}, 13.5, kNoColour, "distanceBox"},
        {&G::wavelengthBox, " ", {640, 480, 113, 41}, 13.5, kNoColour, "wavelengthBox"},
        {&G::computedBox, "", {824, 480, 145, 73}, 12, kNoColour, "computedBox"},
        {&G::badge, nullptr, {8, 540, 100, 26}, 0, kNoColour, "badge"},
        {&G::spectrumPicture, nullptr, {10, 138, 757, 232}, 0, kBlack, "spectrumPicture"},
        {&G::whiteScale, nullptr, {0, 72, 757, 33}, 0, kWhite, "whiteScale", Leaves::No, &G::spectrumPicture},
    };
    createFromTable(this, kControls);
    setCaptions();
    // Two lines of the questions' caption need a little less than 9.75 pt to fit.
    fitFontPoints(*this, *questionsButton, *questionsButton->findChild<QLabel*>(), 9.75);
    slitBar->setRange(1, 10);
    slitBar->setValue(3);
    slitBar->setAccessibleName(text::kSlitBarName);
    coordinateBBox->setAccessibleName(text::kCoordinateBName);
    periodBox->setAccessibleName(text::kPeriodName);
    orderBox->setAccessibleName(QStringLiteral("k"));
    distanceBox->setAccessibleName(text::kDistanceName);
    wavelengthBox->setAccessibleName(text::kWavelengthName);
    computedBox->setAccessibleName(text::kComputedCaption);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(text::kBadgeName);
    createPictures();
}

void GratingLab::setCaptions()
{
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
}

void GratingLab::createPictures()
{
    // A sunken border round the spectrum, below every other control.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    place(border, designRect(spectrumPicture).adjusted(-kBorder, -kBorder, kBorder, kBorder));
    border->lower();
    spectrumPicture->showScene(&spectrum_);
    spectrumPicture->setAccessibleName(lab6::text::kSpectrumName);
    whiteScale->showScene(&scale_);
    whiteScale->setAccessibleName(lab6::text::kScaleName);
}

void GratingLab::connectControls()
{
    connect(badge, &ImageView::clicked, this, &GratingLab::showAbout);
    connect(helpButton, &Button::clicked, this, &GratingLab::toggleHelp);
    connect(clearButton, &Button::clicked, this, &GratingLab::clear);
    connect(startButton, &Button::clicked, this, &GratingLab::startCheck);
    connect(scaleButton, &Button::clicked, this, &GratingLab::drawWhiteScale);
    connect(questionsButton, &Button::clicked, this, &GratingLab::showQuestions);
    connect(periodBox, &TextField::textChanged, this, &GratingLab::drawWhiteScale);
    connect(orderBox, &TextField::textChanged, this, &GratingLab::drawWhiteScale);
    connect(periodBox, &TextField::returnPressed, this, &GratingLab::drawWhiteScale);
    connect(orderBox, &TextField::returnPressed, this, &GratingLab::drawWhiteScale);
    connect(wavelengthBox, &TextField::keyPressed, this, &GratingLab::onWavelengthKeyPressed);
    connect(spectrumPicture, &PictureWidget::pressed, this, &GratingLab::onSpectrumPressed);
    connect(whiteScale, &PictureWidget::pressed, this, &GratingLab::onScalePressed);
    connect(slitBar, &ScrollBar::valueChanged, this, &GratingLab::onSlitChanged);
    connect(titleLabel, &Label::clicked, this, &GratingLab::turnReadoutOn);
    connect(coordinateBLabel, &Label::clicked, this, &GratingLab::turnReadoutOn);
}

void GratingLab::setInitialState()
{
    // The workbench's measurement fields: leg Y is b, leg X is a, and its grating period.
    // Taking d over raises its Change, which draws the white scale.
    const GratingReadings bench = navigator().workbenchReadings();
    coordinateBBox->setText(num::toText(bench.legYMm));
    distanceBox->setText(num::toText(bench.legXMm));
    periodBox->setText(num::toText(bench.periodMm));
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
    coordinateBBox->setText(num::toText(readings.legYMm));
    wavelengthBox->setText(QString());
    orderBox->setText(num::toText(readings.order));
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
