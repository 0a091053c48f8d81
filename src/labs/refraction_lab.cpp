// SPDX-License-Identifier: GPL-3.0-or-later
// The refraction lab: controls, loading, navigation, help, clearing, the construction
// step by step with Enter or at once, the mouse ray, the prism and the chart.

#include "labs/refraction_lab.h"

#include "labs/model/lab_results.h"
#include "labs/refraction_lab_texts.h"
#include "platform/control_table.h"
#include "platform/forms.h"
#include "platform/result_recorder.h"
#include "platform/services.h"
#include "platform/model/conversions.h"
#include "resources/pictures.h"
#include "resources/rainbow_strip.h"

namespace {


template <class Box>
Box* inputBox(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height, double points)
{
    auto* box = new Box(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    placeTwips(box, left, top, width, height);
    setFontPoints(box, points);
    return box;
}

// A picture box of the window; it can be drawn on and read while the window is hidden.
PictureBox* pictureBox(QWidget* parent, const char* name, double left, double top, double width, double height,
                       const QString& accessibleName)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    placeTwips(box, left, top, width, height);
    box->setAccessibleName(accessibleName);
    return box;
}

// A black frame around a group of controls; it lets clicks through.
void frame(QWidget* parent, double left, double top, double width, double height)
{
    auto* shape = new Shape(parent);
    placeTwips(shape, left, top, width, height);
    shape->setBorder(kBlack, 1);
    shape->setFill(kNoColour);
}

}  // namespace

RefractionLab::RefractionLab(Forms& forms)
    : Form(forms, lab4::text::kWindowTitle, 14895, 8505), rainbowStripScene_(resources::rainbowStrip(), {0, 0, 380, 100})
{
    prismTimer = services().makeTicker([this] { onPrismTimer(); });
    createControls();
    connectControls();
    connect(this, &Form::backgroundClicked, this, &RefractionLab::onBackgroundClicked);
    setInitialState();
}

void RefractionLab::createControls()
{
    rainbowStrip = pictureBox(this, "rainbowStrip", 120, 480, 7455, 495, lab4::text::kRainbowStripName);
    rainbowStrip->showScene(&rainbowStripScene_);
    constructionPicture =
        pictureBox(this, "constructionPicture", 120, 960, 7455, 7455, lab4::text::kConstructionName);

    titleLabel = new Label(QString(), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    placeTwips(titleLabel, 7680, 0, 3855, 1335);
    setFontPoints(titleLabel, 12);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel->setBackgroundColor(hexColour(0xC0FFFF));

    messageLabel = new Label(lab4::text::kExample, this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    placeTwips(messageLabel, 7800, 1440, 3735, 5415);
    setFontPoints(messageLabel, 13.5);

    createInputs();

    static const ControlDesign<RefractionLab, CommandButton> buttons[] = {
        {&RefractionLab::prismButton, lab4::text::kPrismCaption, 7680, 6960, 1455, 615, 13.5, hexColour(0xC0C0FF),
         "prismButton"},
        {&RefractionLab::compareButton, lab4::text::kCompareCaption, 9360, 6960, 1815, 615, 9.75, kNoColour,
         "compareButton"},
        {&RefractionLab::clearButton, lab4::text::kClearCaption, 11280, 6960, 1575, 615, 13.5, hexColour(0xFFFFC0),
         "clearButton"},
        {&RefractionLab::startButton, lab4::text::kStartCaption, 12960, 6960, 1695, 615, 13.5, hexColour(0xFF8080),
         "startButton"},
    };
    createFromTable<CommandButton>(this, buttons);

    prismSpeedBar = new HScrollBar(2, 10, 2, this);
    prismSpeedBar->setObjectName(QStringLiteral("prismSpeedBar"));
    placeTwips(prismSpeedBar, 8040, 7800, 2175, 495);
    prismSpeedBar->setAccessibleName(lab4::text::kPrismSpeedName);

    static const ControlDesign<RefractionLab, CommandButton> help[] = {
        {&RefractionLab::helpButton, lab4::text::kHelpCaption, 10680, 7800, 1575, 495, 13.5, kWhite, "helpButton"},
    };
    createFromTable<CommandButton>(this, help);

    badge = new ImageBox(this);
    badge->setObjectName(QStringLiteral("badge"));
    placeTwips(badge, 13320, 8040, 1500, 390);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(lab4::text::kBadgeName);

    // The frames lie over the title and the input column.
    frame(this, 7680, 0, 3855, 1335);
    frame(this, 11640, 240, 3135, 6495);
}

void RefractionLab::createInputs()
{
    static const ControlDesign<RefractionLab, Label> labels[] = {
        {&RefractionLab::radiusLabel, lab4::text::kRadiusCaption, 11880, 240, 2535, 735, 12, kNoColour,
         "radiusLabel"},
        {&RefractionLab::upperLegLabel, lab4::text::kUpperLegCaption, 11760, 1920, 2535, 615, 12, kNoColour,
         "upperLegLabel"},
        {&RefractionLab::lowerLegLabel, lab4::text::kLowerLegCaption, 11880, 3480, 2535, 615, 12, kNoColour,
         "lowerLegLabel"},
        {&RefractionLab::resultLabel, lab4::text::kResultCaption, 12480, 5160, 2055, 375, 13.5, kNoColour,
         "resultLabel"},
    };
    createFromTable<Label>(this, labels);
    radiusBox = inputBox<MultiLineTextBox>(this, "radiusBox", QStringLiteral("60"), 11760, 1080, 2775, 615, 12);
    upperLegBox = inputBox<TextBox>(this, "upperLegBox", QStringLiteral("50"), 11760, 2640, 2775, 615, 12);
    lowerLegBox = inputBox<TextBox>(this, "lowerLegBox", QStringLiteral("34"), 11760, 4200, 2775, 615, 12);
    resultBox =
        inputBox<MultiLineTextBox>(this, "resultBox", QString(), 12480, 5640, 2055, 855, 13.5);
    for (MultiLineTextBox* box : {radiusBox, resultBox}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    radiusBox->setAccessibleName(radiusLabel->caption());
    upperLegBox->setAccessibleName(upperLegLabel->caption());
    lowerLegBox->setAccessibleName(lowerLegLabel->caption());
    resultBox->setAccessibleName(resultLabel->caption());
}

void RefractionLab::connectControls()
{
    connect(startButton, &CommandButton::clicked, this, &RefractionLab::startConstruction);
    connect(clearButton, &CommandButton::clicked, this, &RefractionLab::clear);
    connect(helpButton, &CommandButton::clicked, this, &RefractionLab::showHelp);
    connect(prismButton, &CommandButton::clicked, this, &RefractionLab::startPrism);
    connect(compareButton, &CommandButton::clicked, this, &RefractionLab::compareResults);
    connect(radiusBox, &MultiLineTextBox::keyPressed, this, &RefractionLab::onRadiusKeyPressed);
    connect(upperLegBox, &TextBox::keyPressed, this, &RefractionLab::onUpperLegKeyPressed);
    connect(lowerLegBox, &TextBox::keyPressed, this, &RefractionLab::onLowerLegKeyPressed);
    connect(constructionPicture, &PictureBox::pressed, this, &RefractionLab::onPicturePressed);
    connect(badge, &ImageBox::clicked, this, &RefractionLab::showAbout);
}

void RefractionLab::setInitialState()
{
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
    workPass_.end();
    showInFront();
    titleLabel->setCaption(setup.title);
    radiusBox->setText(setup.radius);
    upperLegBox->setText(setup.upperLeg);
    lowerLegBox->setText(setup.lowerLeg);
}

void RefractionLab::showConstruction()
{
    constructionPicture->showScene(&construction_);
    constructionPicture->update();
}

void RefractionLab::showHelp() { messageLabel->setCaption(lab4::text::kHelp); }

void RefractionLab::clear()
{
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
        radiusBox->setText(num::toText(radius));
    }
    checkForMissingInput();
}

void RefractionLab::onUpperLegKeyPressed(int key)
{
    if (isEnterKey(key)) {
        const bool drawn = construction_.incidentStep(num::typedNumber(upperLegBox->text()));
        showConstruction();
        messageLabel->setCaption(drawn ? lab4::text::kPressStart : lab4::text::kLegTooLong);
    }
    checkForMissingInput();
}

void RefractionLab::onLowerLegKeyPressed(int key)
{
    if (isEnterKey(key)) {
        const RefractionScene::TwoRays rays =
            construction_.twoRayStep(num::typedNumber(upperLegBox->text()), num::typedNumber(lowerLegBox->text()));
        showConstruction();
        messageLabel->setCaption(rays.legTooLong ? lab4::text::kLegTooLong : lab4::text::kPressStart);
        if (rays.n)
            showIndex(*rays.n);
    }
    checkForMissingInput();
}

// ---------------------------------------------------------------- "Пуск" and the mouse ray

void RefractionLab::startConstruction()
{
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
    const RefractionScene::MouseRay ray = construction_.mouseRay(x, y);
    showConstruction();
    messageLabel->setCaption(lab4::text::kRayIndex + num::toText(ray.n));
    radiusBox->setText(ray.texts.radius);
    upperLegBox->setText(ray.texts.upperLeg);
    lowerLegBox->setText(ray.texts.lowerLeg);
}

// ---------------------------------------------------------------- prism and chart

void RefractionLab::startPrism()
{
    rainbowStrip->setVisible(true);
    prism_.prepare();
    construction_.handOverToPrism();
    constructionPicture->showScene(&prism_);
    prismSpeed_ = lab4::kStartPrismSpeed;
    clearButton->setCaption(lab4::text::kStop);
    // Pressed again while it runs, the fan starts over on the same timer.
    onPrismTimer();
}

void RefractionLab::onPrismTimer()
{
    drawPrismFrame();
    prismTimer->start(lab4::prismWaitSeconds(prismSpeed_));
}

void RefractionLab::stopPrism() { prismTimer->stop(); }

void RefractionLab::drawPrismFrame()
{
    prismSpeed_ = lab4::prismSpeed(prismSpeedBar->value());
    prism_.advance();
    construction_.keepRayColour(prism_.rayColour());
    constructionPicture->update();
}

void RefractionLab::compareResults()
{
    construction_.drawChart();
    showConstruction();
}
