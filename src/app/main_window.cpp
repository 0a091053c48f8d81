// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/main_window_texts.h"
#include "platform/control_table.h"
#include "platform/model/fonts.h"
#include "platform/navigator.h"
#include "platform/services.h"
#include "resources/pictures.h"

using namespace main_window_texts;

namespace {

// The readout's height after load: room for two rows, design pixels.
constexpr double kReadoutHeight = 52;

}  // namespace

// The scene is built from the main spectrum picture in the initializer, before the body runs. The
// three steps run in this order because connecting and the initial state both use the widget
// pointers that createControls fills.
MainWindow::MainWindow(WindowRegistry& forms)
    : Window(forms, kTitle, kDesignSize), colourCodeScene_(resources::mainSpectrum())
{
    createControls();
    connectControls();
    setInitialState();
}

void MainWindow::createControls()
{
    using W = MainWindow;
    // Member, caption, geometry, points, colour, role name, leaving.
    static const ControlDesign<W> kControls[] = {
        {&W::exitButton, kExitCaption, {842, 514, 121, 41}, 13.5, hexColour(0xFF0000), "exitButton", Leaves::Yes},
        {&W::researchButton, kResearchCaption, {816, 460, 145, 41}, 12, hexColour(0xC0FFFF), "researchButton"},
        {&W::filmButton, kFilmCaption, {769, 44, 177, 33}, 13.5, kNoColour, "filmButton"},
        {&W::waveOpticsButton, kWaveOpticsCaption, {816, 414, 153, 33}, 9.75, kNoColour, "waveOpticsButton"},
        {&W::spectraExamplesButton, kSpectraExamplesCaption, {696, 460, 113, 41}, 12, kNoColour,
         "spectraExamplesButton"},
        {&W::helpButton, kHelpCaption, {769, 7, 177, 33}, 13.5, hexColour(0xFFFFFF), "helpButton"},
        {&W::slideTestsButton, kSlideTestsCaption, {696, 414, 97, 33}, 9.75, kNoColour, "slideTestsButton"},
        {&W::rainbowButton, kRainbowCaption, {312, 520, 129, 33}, 13.5, kNoColour, "rainbowButton"},
        {&W::quantumButton, kQuantumCaption, {816, 354, 153, 41}, 9.75, kNoColour, "quantumButton"},
        {&W::refractionButton, kRefractionCaption, {696, 354, 113, 49}, 9.75, kNoColour, "refractionButton"},
        // Beside the badge, under the spectrum strip: left of everything the pupils use.
        {&W::journalButton, kJournalCaption, {120, 520, 129, 33}, 12, kNoColour, "journalButton"},
        {&W::titleLabel, kTitleLabel, {682, 87, 305, 249}, 13.5, kWhite, "titleLabel"},
        {&W::colourCaptionLabel, kColourCaption, {56, 440, 113, 33}, 13.5, kNoColour, "colourCaptionLabel"},
        {&W::readoutLabel, "", {189, 440, 233, 41}, 13.5, kNoColour, "readoutLabel"},
        {&W::slideCaptionLabel, kSlideCaption, {509, 514, 145, 25}, 13.5, kNoColour, "slideCaptionLabel"},
        {&W::slideBar, nullptr, {669, 514, 153, 33}, 0, kNoColour, "slideBar"},
        {&W::spectrumPicture, nullptr, kPictureArea, 0, kWhite, "spectrumPicture"},
        {&W::badge, nullptr, {8, 528, 100, 26}, 0, kNoColour, "badge"},
    };
    // Each row sets its member pointer, and every line below this call relies on those pointers
    // being filled.
    createFromTable(this, kControls);
    // There are fourteen positions: 0 shows the spectrum strip, and 1 to 13 show the thirteen
    // slides.
    slideBar->setRange(0, 13);
    slideBar->setAccessibleName(kSlideBarName);
    // The picture holds the scene's address. The scene is a member, so it lives as long as this
    // window.
    spectrumPicture->showScene(&colourCodeScene_);
    spectrumPicture->setAccessibleName(kSpectrumName);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(kBadgeName);

    // The slides are created after the spectrum picture, so as later siblings they stack above it
    // in the same area.
    createSlides();
}

void MainWindow::connectControls()
{
    connect(exitButton, &Button::clicked, this, &MainWindow::exitProgram);
    connect(researchButton, &Button::clicked, this, &MainWindow::openResearch);
    // These five open dialogs: the film dialog and the access prompt.
    connectAsking(filmButton, &Button::clicked, [this] { showFilmHelp(); });
    connectAsking(waveOpticsButton, &Button::clicked, [this] { openWaveOpticsProblems(); });
    connectAsking(quantumButton, &Button::clicked, [this] { openQuantumProblems(); });
    connectAsking(refractionButton, &Button::clicked, [this] { openRefractionProblems(); });
    connectAsking(journalButton, &Button::clicked, [this] { openJournal(); });
    connect(spectraExamplesButton, &Button::clicked, this, &MainWindow::openSpectraExamples);
    connect(helpButton, &Button::clicked, this, &MainWindow::showProgramHelp);
    connect(slideTestsButton, &Button::clicked, this, &MainWindow::openSlideTests);
    connect(rainbowButton, &Button::clicked, this, &MainWindow::showRainbow);
    connect(badge, &ImageView::clicked, this, &MainWindow::showAbout);
    // Every move of the slide bar swaps between the strip and the slides.
    connect(slideBar, &ScrollBar::valueChanged, this, &MainWindow::onSlideChanged);
    // Clicks on the strip carry their button and point to the colour-code readout.
    connect(spectrumPicture, &PictureWidget::pressed, this, &MainWindow::onSpectrumPressed);
}

void MainWindow::setInitialState()
{
    setFontPoints(titleLabel, kTitlePoints);
    // The readout starts empty and gets text only from a click on the strip.
    readoutLabel->setCaption(QString());
    QRectF readout = designRect(readoutLabel);
    // Only the height changes: the label keeps its design position and width and grows to 52
    // design pixels, room for the readout's two rows.
    readout.setHeight(kReadoutHeight);
    place(readoutLabel, readout);
    // All slides start hidden and the strip visible, which is the view onSlideChanged gives for
    // bar position 0.
    for (ImageView* slide : slides)
        slide->setVisible(false);
    badge->setVisible(true);
    spectrumPicture->setVisible(true);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first. The title's size is set again afterwards so it
    // stays at kTitlePoints at every window size.
    Window::resizeEvent(event);
    setFontPoints(titleLabel, kTitlePoints);
}

// Ending the program is left to the services.
void MainWindow::exitProgram() { services().endProgram(); }

void MainWindow::openResearch()
{
    // The workbench is brought to the front before this window hides.
    navigator().showWorkbench();
    hide();
}

// Each problem set opens behind the access prompt.
void MainWindow::openWaveOpticsProblems() { askAccess(ProblemSet::WaveOptics); }
void MainWindow::openQuantumProblems() { askAccess(ProblemSet::QuantumPhysics); }
void MainWindow::openRefractionProblems() { askAccess(ProblemSet::Refraction); }

void MainWindow::openSpectraExamples()
{
    // The workbench and this window are hidden first, and the gas spectra window then opens in its
    // demonstration mode.
    navigator().hideWorkbench();
    hide();
    navigator().openGasSpectra(GasSpectraMode::Demonstration);
}

void MainWindow::showProgramHelp() { navigator().showProgramHelp(kProgramHelp); }

void MainWindow::openSlideTests()
{
    // The slide tests window gets its help text on opening, and only then does this window hide.
    navigator().openSlideTests(kSlideTestsHelp);
    hide();
}

void MainWindow::showRainbow() { navigator().showRainbow(); }

void MainWindow::showAbout() { navigator().showAbout(); }
