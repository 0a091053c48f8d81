// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/main_window_texts.h"
#include "platform/control_table.h"
#include "platform/model/fonts.h"
#include "platform/model/twips.h"
#include "platform/navigator.h"
#include "platform/services.h"
#include "resources/pictures.h"

using namespace main_window_texts;

namespace {

using ButtonDesign = ControlDesign<MainWindow, CommandButton>;
using LabelDesign = ControlDesign<MainWindow, Label>;

// The readout's height after load: room for two rows, twips.
constexpr double kReadoutHeight = 780;

}  // namespace

MainWindow::MainWindow(Forms& forms)
    : Form(forms, kTitle, kClientWidthTwips, kClientHeightTwips), colourCodeScene_(resources::mainSpectrum())
{
    createControls();
    connectControls();
    setInitialState();
}

void MainWindow::createControls()
{
    // Design rows of the buttons and labels: member, caption, twips geometry, points, colour, role name.
    static const ButtonDesign kButtons[] = {
        {&MainWindow::exitButton, kExitCaption, 12635, 7705, 1815, 615, 13.5, hexColour(0xFF0000), "exitButton"},
        {&MainWindow::researchButton, kResearchCaption, 12235, 6905, 2175, 615, 12, hexColour(0xC0FFFF),
         "researchButton"},
        {&MainWindow::filmButton, kFilmCaption, 11535, 655, 2655, 495, 13.5, kNoColour, "filmButton"},
        {&MainWindow::waveOpticsButton, kWaveOpticsCaption, 12235, 6205, 2295, 495, 9.75, kNoColour,
         "waveOpticsButton"},
        {&MainWindow::spectraExamplesButton, kSpectraExamplesCaption, 10435, 6905, 1695, 615, 12, kNoColour,
         "spectraExamplesButton"},
        {&MainWindow::helpButton, kHelpCaption, 11535, 105, 2655, 495, 13.5, hexColour(0xFFFFFF), "helpButton"},
        {&MainWindow::slideTestsButton, kSlideTestsCaption, 10435, 6205, 1455, 495, 9.75, kNoColour,
         "slideTestsButton"},
        {&MainWindow::rainbowButton, kRainbowCaption, 4680, 7800, 1935, 495, 13.5, kNoColour, "rainbowButton"},
        {&MainWindow::quantumButton, kQuantumCaption, 12235, 5305, 2295, 615, 9.75, kNoColour, "quantumButton"},
        {&MainWindow::refractionButton, kRefractionCaption, 10435, 5305, 1695, 735, 9.75, kNoColour,
         "refractionButton"},
        // Beside the badge, under the spectrum strip: left of everything the pupils use.
        {&MainWindow::journalButton, kJournalCaption, 1800, 7800, 1935, 495, 12, kNoColour, "journalButton"},
    };

    static const LabelDesign kLabels[] = {
        {&MainWindow::titleLabel, kTitleLabel, 10235, 1305, 4575, 3735, 13.5, kWhite, "titleLabel"},
        {&MainWindow::colourCaptionLabel, kColourCaption, 835, 6600, 1695, 495, 13.5, kNoColour, "colourCaptionLabel"},
        {&MainWindow::readoutLabel, "", 2835, 6600, 3495, 615, 13.5, kNoColour, "readoutLabel"},
        {&MainWindow::slideCaptionLabel, kSlideCaption, 7635, 7705, 2175, 375, 13.5, kNoColour, "slideCaptionLabel"},
    };
    createFromTable<CommandButton>(this, kButtons);
    createFromTable<Label>(this, kLabels);
    slideBar = new HScrollBar(0, 13, 0, this);
    slideBar->setObjectName(QStringLiteral("slideBar"));
    placeTwips(slideBar, 10035, 7705, 2295, 495);
    slideBar->setAccessibleName(kSlideBarName);

    spectrumPicture = new PictureBox(this);
    spectrumPicture->setObjectName(QStringLiteral("spectrumPicture"));
    spectrumPicture->showScene(&colourCodeScene_);
    placeTwips(spectrumPicture, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    spectrumPicture->setAccessibleName(kSpectrumName);

    createSlides();

    badge = new ImageBox(this);
    badge->setObjectName(QStringLiteral("badge"));
    placeTwips(badge, 120, 7920, 1500, 390);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);
}

void MainWindow::connectControls()
{
    connect(exitButton, &CommandButton::clicked, this, &MainWindow::exitProgram);
    connect(researchButton, &CommandButton::clicked, this, &MainWindow::openResearch);
    // These five open dialogs: the film dialog and the access prompt.
    connectAsking(filmButton, &CommandButton::clicked, [this] { showFilmHelp(); });
    connectAsking(waveOpticsButton, &CommandButton::clicked, [this] { openWaveOpticsProblems(); });
    connectAsking(quantumButton, &CommandButton::clicked, [this] { openQuantumProblems(); });
    connectAsking(refractionButton, &CommandButton::clicked, [this] { openRefractionProblems(); });
    connectAsking(journalButton, &CommandButton::clicked, [this] { openJournal(); });
    connect(spectraExamplesButton, &CommandButton::clicked, this, &MainWindow::openSpectraExamples);
    connect(helpButton, &CommandButton::clicked, this, &MainWindow::showProgramHelp);
    connect(slideTestsButton, &CommandButton::clicked, this, &MainWindow::openSlideTests);
    connect(rainbowButton, &CommandButton::clicked, this, &MainWindow::showRainbow);
    connect(badge, &ImageBox::clicked, this, &MainWindow::showAbout);
    connect(slideBar, &HScrollBar::valueChanged, this, &MainWindow::onSlideChanged);
    connect(spectrumPicture, &PictureBox::pressed, this, &MainWindow::onSpectrumPressed);
}

void MainWindow::setInitialState()
{
    setFontPoints(titleLabel, kTitlePoints);
    readoutLabel->setCaption(QString());
    const QRectF readout = designTwips(readoutLabel);
    placeTwips(readoutLabel, readout.x(), readout.y(), readout.width(), kReadoutHeight);
    for (ImageBox* slide : slides)
        slide->setVisible(false);
    badge->setVisible(true);
    spectrumPicture->setVisible(true);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    setFontPoints(titleLabel, kTitlePoints);
}

void MainWindow::exitProgram() { services().endProgram(); }

void MainWindow::openResearch()
{
    navigator().showWorkbench();
    hide();
}

// Each problem set opens behind the access prompt.
void MainWindow::openWaveOpticsProblems() { askAccess(ProblemSet::WaveOptics); }
void MainWindow::openQuantumProblems() { askAccess(ProblemSet::QuantumPhysics); }
void MainWindow::openRefractionProblems() { askAccess(ProblemSet::Refraction); }

void MainWindow::openSpectraExamples()
{
    navigator().hideWorkbench();
    hide();
    navigator().openGasSpectra(GasSpectraMode::Demonstration);
}

void MainWindow::showProgramHelp() { navigator().showProgramHelp(kProgramHelp); }

void MainWindow::openSlideTests()
{
    navigator().openSlideTests(kSlideTestsHelp);
    hide();
}

void MainWindow::showRainbow() { navigator().showRainbow(); }

void MainWindow::showAbout() { navigator().showAbout(); }
