// SPDX-License-Identifier: GPL-3.0-or-later
// The refraction lab: controls, loading, navigation, help, clearing, the construction
// step by step with Enter or at once, the mouse ray, the prism and the chart.

#include "labs/refraction_lab.h"

#include "labs/model/lab_results.h"
#include "labs/refraction_lab_texts.h"
#include "platform/control_table.h"
#include "platform/window_registry.h"
#include "platform/result_recorder.h"
#include "platform/services.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/rainbow_strip.h"

namespace {

// This is the background of the title label in the controls table.
constexpr QRgb kTitleBack = hexColour(0xC0FFFF);

}  // namespace

// The rainbow strip's scene draws the strip picture over user coordinates (0, 0)-(380, 100).
// setInitialState runs last because it uses the widgets that createControls makes.
RefractionLab::RefractionLab(WindowRegistry& forms)
    : Window(forms, lab4::text::kWindowTitle, {993, 567}), rainbowStripScene_(resources::rainbowStrip(), {0, 0, 380, 100})
{
    // The ticker only calls onPrismTimer when it fires; the prism starts from startPrism, which
    // calls onPrismTimer directly.
    prismTimer = services().makeTicker([this] { onPrismTimer(); });
    createControls();
    connectControls();
    connect(this, &Window::backgroundClicked, this, &RefractionLab::onBackgroundClicked);
    setInitialState();
}

void RefractionLab::createControls()
{
    using W = RefractionLab;
    namespace text = lab4::text;
    // Member, caption, geometry, points, colour, role name; the frames lie over the title
    // and the input column.
    static const ControlDesign<W> kControls[] = {
        {&W::rainbowStrip, nullptr, {8, 32, 497, 33}, 0, kWhite, "rainbowStrip"},
        {&W::constructionPicture, nullptr, {8, 64, 497, 497}, 0, kWhite, "constructionPicture"},
        {&W::titleLabel, text::kTitle, {512, 0, 257, 89}, 12, kTitleBack, "titleLabel"},
        {&W::messageLabel, "", {520, 96, 249, 361}, 13.5, kNoColour, "messageLabel"},
        {&W::radiusLabel, text::kRadiusCaption, {792, 16, 169, 49}, 12, kNoColour, "radiusLabel"},
        {&W::upperLegLabel, text::kUpperLegCaption, {784, 128, 169, 41}, 12, kNoColour, "upperLegLabel"},
        {&W::lowerLegLabel, text::kLowerLegCaption, {792, 232, 169, 41}, 12, kNoColour, "lowerLegLabel"},
        {&W::resultLabel, text::kResultCaption, {832, 344, 137, 25}, 13.5, kNoColour, "resultLabel"},
        {&W::radiusBox, "60", {784, 72, 185, 41}, 12, kNoColour, "radiusBox"},
        {&W::upperLegBox, "50", {784, 176, 185, 41}, 12, kNoColour, "upperLegBox"},
        {&W::lowerLegBox, "34", {784, 280, 185, 41}, 12, kNoColour, "lowerLegBox"},
        {&W::resultBox, "", {832, 376, 137, 57}, 13.5, kNoColour, "resultBox"},
        {&W::prismButton, text::kPrismCaption, {512, 464, 97, 41}, 13.5, hexColour(0xC0C0FF), "prismButton"},
        {&W::compareButton, text::kCompareCaption, {624, 464, 121, 41}, 9.75, kNoColour, "compareButton"},
        {&W::clearButton, text::kClearCaption, {752, 464, 105, 41}, 13.5, hexColour(0xFFFFC0), "clearButton"},
        {&W::startButton, text::kStartCaption, {864, 464, 113, 41}, 13.5, hexColour(0xFF8080), "startButton"},
        {&W::prismSpeedBar, nullptr, {536, 520, 145, 33}, 0, kNoColour, "prismSpeedBar"},
        {&W::helpButton, text::kHelpCaption, {712, 520, 105, 33}, 13.5, kWhite, "helpButton"},
        {&W::badge, nullptr, {888, 536, 100, 26}, 0, kNoColour, "badge"},
        {GroupFrame{}, nullptr, {512, 0, 257, 89}},
        {GroupFrame{}, nullptr, {776, 16, 209, 433}},
    };
    // This fills every member pointer listed in kControls, so each line below that uses a control
    // depends on it having run first.
    createFromTable(this, kControls);
    rainbowStrip->showScene(&rainbowStripScene_);
    rainbowStrip->setAccessibleName(text::kRainbowStripName);
    constructionPicture->setAccessibleName(text::kConstructionName);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messageLabel->setCaption(text::kExample);
    // Both boxes are TextAreas, unlike the two leg boxes, so their scroll bars are switched off
    // here.
    for (TextArea* box : {radiusBox, resultBox}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Each box takes its accessible name from its label's caption as the table set it.
    radiusBox->setAccessibleName(radiusLabel->text());
    upperLegBox->setAccessibleName(upperLegLabel->text());
    lowerLegBox->setAccessibleName(lowerLegLabel->text());
    resultBox->setAccessibleName(resultLabel->text());
    // The bar's value from 2 to 10 is turned into a prism speed by lab4::prismSpeed on every
    // frame, so moving it changes the pace while the prism runs.
    prismSpeedBar->setRange(2, 10);
    prismSpeedBar->setAccessibleName(text::kPrismSpeedName);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(text::kBadgeName);
}

void RefractionLab::connectControls()
{
    connect(startButton, &Button::clicked, this, &RefractionLab::startConstruction);
    connect(clearButton, &Button::clicked, this, &RefractionLab::clear);
    connect(helpButton, &Button::clicked, this, &RefractionLab::showHelp);
    connect(prismButton, &Button::clicked, this, &RefractionLab::startPrism);
    connect(compareButton, &Button::clicked, this, &RefractionLab::compareResults);
    // The radius box is a TextArea and the leg boxes are TextFields, so their keyPressed signals
    // come from different classes.
    connect(radiusBox, &TextArea::keyPressed, this, &RefractionLab::onRadiusKeyPressed);
    connect(upperLegBox, &TextField::keyPressed, this, &RefractionLab::onUpperLegKeyPressed);
    connect(lowerLegBox, &TextField::keyPressed, this, &RefractionLab::onLowerLegKeyPressed);
    connect(constructionPicture, &PictureWidget::pressed, this, &RefractionLab::onPicturePressed);
    connect(badge, &ImageView::clicked, this, &RefractionLab::showAbout);
}

void RefractionLab::setInitialState()
{
    // load puts the scene on its blank page and zeroes the results table before the picture first
    // shows it.
    construction_.load();
    showConstruction();
    rainbowStrip->setVisible(true);
}

void RefractionLab::onBackgroundClicked()
{
    hide();
    navigator().showWorkbench();
}

void RefractionLab::showAbout() { navigator().showAbout(); }

void RefractionLab::openWith(const RefractionLabSetup& setup)
{
    // Any pending work pass is ended before the boxes are filled. Only the three boxes change
    // here; the picture follows on Enter or "Пуск".
    workPass_.end();
    showInFront();
    radiusBox->setText(num::toText(setup.radiusMm));
    upperLegBox->setText(num::toText(setup.upperLegMm));
    lowerLegBox->setText(num::toText(setup.lowerLegMm));
}

void RefractionLab::showConstruction()
{
    // The scene is set again each time because the prism may have taken the picture over; this
    // switches back to the construction and repaints.
    constructionPicture->showScene(&construction_);
    constructionPicture->update();
}

void RefractionLab::showHelp() { messageLabel->setCaption(lab4::text::kHelp); }

void RefractionLab::clear()
{
    // The prism timer is stopped first so no prism frame is painted after the picture has been
    // cleared.
    stopPrism();
    workPass_.end();
    construction_.clear();
    showConstruction();
    radiusBox->setText(QString());
    upperLegBox->setText(QString());
    lowerLegBox->setText(QString());
    resultBox->setText(QString());
}

void RefractionLab::showIndex(double n) { resultBox->setText(lab4::text::kIndexPrefix + num::toText(n)); }

void RefractionLab::checkForMissingInput()
{
    // This runs after every key, Enter or not. It tests the values stored in the scene, not the
    // box texts, so a zero radius or leg there asks for data.
    if (construction_.missingInput())
        resultBox->setText(lab4::text::kEnterData);
}

// ---------------------------------------------------------------- Enter steps

void RefractionLab::onRadiusKeyPressed(int key)
{
    if (isEnterKey(key)) {
        const double radius = num::typedNumber(radiusBox->text());
        construction_.circleStep(radius);
        showConstruction();
        // The box is rewritten with the number as parsed, so it shows the radius the circle was
        // drawn with.
        radiusBox->setText(num::toText(radius));
    }
    checkForMissingInput();
}

void RefractionLab::onUpperLegKeyPressed(int key)
{
    if (isEnterKey(key)) {
        // The leg is checked against the radius stored by the last Enter in the radius box; false
        // means the leg is longer than that radius.
        const bool drawn = construction_.incidentStep(num::typedNumber(upperLegBox->text()));
        showConstruction();
        messageLabel->setCaption(drawn ? lab4::text::kPressStart : lab4::text::kLegTooLong);
    }
    checkForMissingInput();
}

void RefractionLab::onLowerLegKeyPressed(int key)
{
    if (isEnterKey(key)) {
        // Both boxes are read again, so an edited upper leg is used even without its own Enter.
        const RefractionScene::TwoRays rays =
            construction_.twoRayStep(num::typedNumber(upperLegBox->text()), num::typedNumber(lowerLegBox->text()));
        showConstruction();
        messageLabel->setCaption(rays.legTooLong ? lab4::text::kLegTooLong : lab4::text::kPressStart);
        // When n could not be computed, the result box keeps its earlier text.
        if (rays.n)
            showIndex(*rays.n);
    }
    checkForMissingInput();
}

// ---------------------------------------------------------------- "Пуск" and the mouse ray

void RefractionLab::startConstruction()
{
    // The prism is stopped and the strip hidden because "Пуск" puts the construction back on the
    // picture.
    stopPrism();
    rainbowStrip->setVisible(false);
    messageLabel->setCaption(lab4::text::kInMillimetres);
    const RefractionScene::Built built = construction_.build(
        num::typedNumber(radiusBox->text()), num::typedNumber(upperLegBox->text()), num::typedNumber(lowerLegBox->text()));
    showConstruction();
    switch (built.outcome) {
    case RefractionScene::Outcome::MissingInput:
        resultBox->setText(lab4::text::kEnterData);
        break;
    case RefractionScene::Outcome::LegTooLong:
        messageLabel->setCaption(lab4::text::kLegTooLong);
        break;
    case RefractionScene::Outcome::Built:
        showIndex(built.n);
        // The pass is keyed by the three parsed numbers joined by '|', for example "60|50|34". The
        // recorded result, however, uses the raw box texts.
        workPass_.keepFor(QStringList{QString::number(num::typedNumber(radiusBox->text())),
                                         QString::number(num::typedNumber(upperLegBox->text())),
                                         QString::number(num::typedNumber(lowerLegBox->text()))}
                                 .join(u'|'));
        workPass_.record(services().recorder(),
                            lab_results::lab4(radiusBox->text(), upperLegBox->text(), lowerLegBox->text(), built.n, built.dn),
                            PupilName::AskedOncePerRun);
        break;
    }
}

void RefractionLab::onPicturePressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    // Any mouse button counts. The scene picks the ray colour by the side of the normal and uses
    // its current n, or the default when n is still zero. The returned texts overwrite whatever
    // the pupil typed.
    const RefractionScene::MouseRay ray = construction_.mouseRay(x, y);
    showConstruction();
    messageLabel->setCaption(lab4::text::kRayIndex.arg(num::toText(ray.n)));
    radiusBox->setText(ray.texts.radius);
    upperLegBox->setText(ray.texts.upperLeg);
    lowerLegBox->setText(ray.texts.lowerLeg);
}

// ---------------------------------------------------------------- prism and chart

void RefractionLab::startPrism()
{
    rainbowStrip->setVisible(true);
    // The prism counter is reset. The construction then makes the next "Пуск" row 2 and turns off
    // the chart until that "Пуск".
    prism_.prepare();
    construction_.handOverToPrism();
    constructionPicture->showScene(&prism_);
    prismSpeed_ = lab4::kStartPrismSpeed;
    // The Clear button doubles as the stop button; clear() calls stopPrism first.
    clearButton->setCaption(lab4::text::kStop);
    // Pressed again while it runs, the fan starts over on the same timer.
    onPrismTimer();
}

void RefractionLab::onPrismTimer()
{
    drawPrismFrame();
    // Each tick reschedules itself, waiting for the time set by prismSpeed_, which drawPrismFrame
    // has just read from the bar.
    prismTimer->start(lab4::prismWaitSeconds(prismSpeed_));
}

void RefractionLab::stopPrism() { prismTimer->stop(); }

void RefractionLab::drawPrismFrame()
{
    prismSpeed_ = lab4::prismSpeed(prismSpeedBar->value());
    prism_.advance();
    // The construction keeps the last prism colour so that a later click on the normal draws in
    // it.
    construction_.keepRayColour(prism_.rayColour());
    constructionPicture->update();
}

void RefractionLab::compareResults()
{
    // drawChart does nothing unless a "Пуск" came after the last clear, prism or chart.
    // showConstruction still switches the picture back from the prism.
    construction_.drawChart();
    showConstruction();
}
