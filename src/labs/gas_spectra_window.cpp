// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra window: controls and their layout, start, stop and clear, the display
// passes, the gas-mixture quiz, the slit, the readout and the laboratory marks.

#include "labs/gas_spectra_window.h"

#include "labs/gas_spectra_texts.h"
#include "labs/model/lab_colours.h"
#include "optics/gas_lines.h"
#include "platform/control_table.h"
#include "platform/forms.h"
#include "platform/result_recorder.h"
#include "platform/navigator.h"
#include "platform/services.h"
#include "resources/gas_spectra_picture.h"
#include "resources/pictures.h"

#include <QHideEvent>
#include <QMetaObject>
#include <utility>

namespace {

namespace text = spectra::text;

struct CheckDesign {
    int number;  // the gases' check-box number
    const char* caption;
    const char* name;
    double left, top, width, height;
};

// Created row by row, left to right: that is also the keyboard order.
constexpr CheckDesign kChecks[] = {
    {1, "H", "hydrogenBox", 300, 205, 735, 495},     {2, "He", "heliumBox", 1300, 205, 855, 495},
    {3, "Na", "sodiumBox", 2300, 205, 855, 495},     {5, "Ne", "neonBox", 3300, 205, 975, 495},
    {6, "Hg", "mercuryBox", 4300, 205, 975, 495},    {7, "Ar", "argonBox", 5300, 255, 855, 375},
    {8, "Ca", "calciumBox", 6300, 255, 735, 375},    {9, "Mg", "magnesiumBox", 7300, 255, 735, 375},
    {10, "Kr", "kryptonBox", 8300, 255, 735, 375},  {4, text::kMixtureCaption, "mixtureBox", 10300, 205, 1935, 495},
};
constexpr double kCheckPoints = 12;


}  // namespace

GasSpectraWindow::GasSpectraWindow(Forms& forms) : Form(forms, text::kWindowTitle, 14895, 8505)
{
    passTimer = services().makeTicker([this] { endOfPass(); });
    createControls();
    connectControls();
    connect(this, &Form::backgroundClicked, this, &GasSpectraWindow::onBackgroundClicked);
    setInitialState();
}

void GasSpectraWindow::createControls()
{
    for (const CheckDesign& d : kChecks) {
        auto* box = new CheckBox(tr(d.caption), this);
        box->setObjectName(QString::fromLatin1(d.name));
        placeTwips(box, d.left, d.top, d.width, d.height);
        setFontPoints(box, kCheckPoints);
        checks_[d.number] = box;
    }
    slitBar = new HScrollBar(1, 10, 3, this);
    slitBar->setObjectName(QStringLiteral("slitBar"));
    placeTwips(slitBar, 3400, 1005, 2775, 615);
    slitBar->setAccessibleName(text::kSlitBarName);

    using W = GasSpectraWindow;
    static const ControlDesign<GasSpectraWindow, CommandButton> buttons[] = {
        {&W::startButton, text::kStartCaption, 6700, 1005, 1935, 615, 13.5, hexColour(0xFFC0C0), "startButton"},
        {&W::clearButton, text::kClearCaption, 9000, 1005, 2055, 615, 13.5, hexColour(0xFFFFC0), "clearButton"},
        {&W::quizButton, text::kMixtureCaption, 11300, 1005, 1815, 615, 12, kNoColour, "quizButton"},
    };
    static const ControlDesign<GasSpectraWindow, Label> labels[] = {
        {&W::slitLabel, "", 100, 1005, 2895, 615, 12, kNoColour, "slitLabel"},
        {&W::absorptionLabel, "", 12000, 2005, 2415, 1335, 15, kNoColour, "absorptionLabel"},
        {&W::emissionLabel, text::kEmissionCaption, 12000, 4005, 2415, 1335, 15, kNoColour, "emissionLabel"},
        {&W::modeLabel, "", 11700, 5005, 2895, 855, 13.5, hexColour(0xC0FFFF), "modeLabel"},
        {&W::labTitleLabel, "", 11700, 6005, 3015, 735, 12, hexColour(0xC0FFFF), "labTitleLabel"},
        {&W::messageLabel, "", 100, 6205, 11175, 2055, 13.5, kNoColour, "messageLabel"},
    };
    createFromTable<CommandButton>(this, buttons);
    createFromTable<Label>(this, labels);
    slitLabel->setCaption(text::kSlitLabel);
    absorptionLabel->setCaption(text::kAbsorption);
    labTitleLabel->setCaption(text::kLabTitle);

    spectrumPicture = new PictureBox(this, kBlack);
    spectrumPicture->setObjectName(QStringLiteral("spectrumPicture"));
    placeTwips(spectrumPicture, 100, 2005, 11415, 3540);
    spectrumPicture->showScene(&display_);
    spectrumPicture->setAccessibleName(text::kPictureName);

    badge = new ImageBox(this);
    badge->setObjectName(QStringLiteral("badge"));
    placeTwips(badge, 13200, 7920, 1500, 390);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(text::kBadgeName);
    // The box and the button share a caption; a screen reader tells them apart by these names.
    checks_[spectra::kMixtureBox]->setAccessibleName(text::kMixtureBoxName);
    quizButton->setAccessibleName(text::kQuizButtonName);
}

void GasSpectraWindow::connectControls()
{
    connect(quizButton, &CommandButton::clicked, this, &GasSpectraWindow::startQuiz);
    connect(clearButton, &CommandButton::clicked, this, &GasSpectraWindow::clear);
    connect(startButton, &CommandButton::clicked, this, &GasSpectraWindow::startOrStop);
    for (int n = 1; n <= 10; ++n) {
        if (n == spectra::kMixtureBox)
            connect(checks_[n], &CheckBox::toggled, this, &GasSpectraWindow::onMixtureBoxTicked);
        else
            connect(checks_[n], &CheckBox::toggled, this, [this, n] { onGasTicked(n); });
    }
    connect(slitBar, &HScrollBar::valueChanged, this, &GasSpectraWindow::onSlitChanged);
    connect(spectrumPicture, &PictureBox::pressed, this, &GasSpectraWindow::onPicturePressed);
    connect(badge, &ImageBox::clicked, this, &GasSpectraWindow::showAbout);
}

void GasSpectraWindow::setInitialState()
{
    spectrumPicture->setVisible(true);
    services().randomize();
    slitWidth_ = slitBar->value();
    showSlitWidth();
    running_ = false;
    absorptionLabel->setVisible(false);
    emissionLabel->setVisible(false);
    elementTask_ = text::kElementTaskFirst;
    messageLabel->setCaption(text::kLineColourTask + elementTask_);
    showing_ = false;
}

void GasSpectraWindow::setMode(GasSpectraMode mode)
{
    mode_ = mode;
    const bool laboratory = mode == GasSpectraMode::Laboratory;
    setWindowTitle(laboratory ? text::kLaboratoryWindowTitle : text::kWindowTitle);
    modeLabel->setCaption(laboratory ? text::kLaboratory : text::kDemonstration);
}

void GasSpectraWindow::untickAll()
{
    for (int n = 1; n <= 10; ++n)
        checks_[n]->setChecked(false);
}

void GasSpectraWindow::showSlitWidth() { slitLabel->setCaption(spectra::slitCaption(slitWidth_)); }

// ---------------------------------------------------------------- start, stop, clear

// The button reads "Стоп" exactly while a display (or the quiz) runs, and does what it
// says: every "Пуск" starts the display.
void GasSpectraWindow::startOrStop()
{
    passSeconds_ = 1;
    spectrumPicture->setVisible(true);
    mixtureMode_ = false;
    if (running_) {
        stopDisplay();
        return;
    }
    running_ = true;
    startButton->setCaption(text::kStop);
    absorptionLabel->setVisible(true);
    absorptionLabel->setCaption(text::kAbsorption);
    emissionLabel->setVisible(true);
    emissionLabel->setCaption(text::kEmission);
    showing_ = true;
    runDisplay({});
}

// The running display ends after its current pass, which no longer erases: the last
// drawing stays.
void GasSpectraWindow::stopDisplay()
{
    running_ = false;
    startButton->setCaption(text::kStart);
    absorptionLabel->setVisible(false);
    emissionLabel->setVisible(false);
    showing_ = false;
}

void GasSpectraWindow::clear()
{
    recordObservation();
    display_.erase();
    refreshPicture();
    // The instructions come back in black on white: a readout may have left white text.
    messageLabel->setBackgroundColor(kWhite);
    messageLabel->setTextColor(kBlack);
    running_ = false;
    startButton->setCaption(text::kStart);
    untickAll();
    showing_ = false;
    display_.clearMarks();
    elementTask_ = text::kElementTaskCleared;
    absorptionLabel->setVisible(false);
    emissionLabel->setVisible(false);
    if (mode_ == GasSpectraMode::Demonstration && isVisible()) {
        messageLabel->setCaption(text::kDemoInstructions);
    } else {
        setMode(GasSpectraMode::Laboratory);
        messageLabel->setCaption(text::kLineColourTask + elementTask_);
    }
}

// ---------------------------------------------------------------- the gas-mixture quiz

void GasSpectraWindow::startQuiz()
{
    messageLabel->setBackgroundColor(kWhite);
    messageLabel->setTextColor(kBlack);
    messageLabel->setCaption(text::kMixtureInstructions);
    display_.erase();
    refreshPicture();
    absorptionLabel->setCaption(QString());
    passSeconds_ = 1;
    showing_ = true;
    running_ = true;
    startButton->setCaption(text::kStop);
    untickAll();
    display_.clearMarks();
    services().randomize();
    const int mixture = spectra::mixtureNumber(services().random());
    finishQuiz();
    quizAnswer_.emplace(mixture);
    mixtureMode_ = true;
    for (int box : spectra::mixtureCheckBoxes(mixture))
        checks_[box]->setChecked(true);
    runDisplay([this] {
        untickAll();
        absorptionLabel->setCaption(QString());
        finishQuiz();
    });
}

void GasSpectraWindow::finishQuiz()
{
    if (quizAnswer_ && quizAnswer_->answered())
        services().recorder().record(quizAnswer_->result(), PupilName::AskedOncePerRun);
    quizAnswer_.reset();
}

// Lab 7 ends with "Очистить": the gases still ticked and the lines the pupil marked.
void GasSpectraWindow::recordObservation()
{
    if (!laboratoryMode() || display_.markCount() == 0)
        return;
    std::vector<int> gases;
    for (const optics::GasElement& element : optics::gasElements())
        if (const int box = spectra::checkBoxOf(element); checks_[box]->isChecked())
            gases.push_back(box);
    // Marks with no gas on the picture (after a quiz) observe nothing to judge.
    if (gases.empty())
        return;
    services().recorder().record(lab_results::lab7(gases, display_.markWavelengths()), PupilName::AskedOncePerRun);
}

// ---------------------------------------------------------------- the display

void GasSpectraWindow::runDisplay(std::function<void()> afterDisplay)
{
    if (afterDisplay_ && afterDisplay) {
        afterDisplay = [newer = std::move(afterDisplay), older = std::move(afterDisplay_)] {
            newer();
            older();
        };
    }
    if (afterDisplay)
        afterDisplay_ = std::move(afterDisplay);
    pass();
    passTimer->start(passSeconds_ * spectra::kPassUnitSeconds);
}

bool GasSpectraWindow::displayRunning() const { return passTimer->active(); }

void GasSpectraWindow::endOfPass()
{
    if (showing_ && !mixtureMode_)
        display_.erase();
    refreshPicture();
    if (!running_) {
        // Taken first: what follows may start another display.
        if (std::function<void()> after = std::exchange(afterDisplay_, {}))
            after();
        return;
    }
    pass();
    passTimer->start(passSeconds_ * spectra::kPassUnitSeconds);
}

void GasSpectraWindow::pass()
{
    slitWidth_ = slitBar->value();
    showSlitWidth();
    display_.setSlitWidth(slitWidth_);
    if (laboratoryMode()) {
        display_.redrawMarks();
        elementTask_ = text::kElementTaskPass;
        messageLabel->setCaption(elementTask_ + text::kScreenshotTask);
    }
    for (const optics::GasElement& element : optics::gasElements())
        if (checks_[spectra::checkBoxOf(element)]->isChecked())
            display_.drawElement(element.lines, !mixtureMode_);
    if (mixtureMode_) {
        untickAll();
        showing_ = true;
        if (quizAnswer_)
            quizAnswer_->startAnswering();
    }
    refreshPicture();
}

void GasSpectraWindow::refreshPicture()
{
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // Checked once the frame's steps are done: an erase and a pass that shows the same
    // lines again leave the picture as it is and cost no painting.
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            GasDisplayScene::Shown now = display_.shown();
            if (now == shownOnPicture_)
                return;
            shownOnPicture_ = std::move(now);
            spectrumPicture->update();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- check boxes and slit

void GasSpectraWindow::onGasTicked(int checkBox)
{
    if (quizAnswer_ && checks_[checkBox]->isChecked())
        quizAnswer_->tick(checkBox);
    if (const optics::GasElement* gas = spectra::gasOfCheckBox(checkBox))
        absorptionLabel->setCaption(QLatin1Char(' ') + gas->symbol);
}

void GasSpectraWindow::onMixtureBoxTicked()
{
    const bool ticked = checks_[spectra::kMixtureBox]->isChecked();
    for (int gas : spectra::kMixtureBoxGases)
        checks_[gas]->setChecked(ticked);
    absorptionLabel->setCaption(ticked ? text::kMixtureGases : QString());
}

void GasSpectraWindow::onSlitChanged()
{
    slitWidth_ = slitBar->value();
    showSlitWidth();
}

// ---------------------------------------------------------------- readout and marks

void GasSpectraWindow::onPicturePressed(Qt::MouseButton, QPointF at)
{
    const double x = at.x();
    const double y = at.y();
    const float wavelength = spectra::clickedWavelength(x);
    colourName_ = lab_colours::colourName(wavelength, colourName_);
    const QRgb clicked = display_.colourAt(x, y);
    messageLabel->setBackgroundColor(clicked);
    messageLabel->setTextColor(lab_colours::readoutTextColour(wavelength, clicked));
    messageLabel->setCaption(text::kLineColourTask + elementTask_ + spectra::readout(wavelength, colourName_));
    if (laboratoryMode())
        display_.addMark(x, clicked);
    refreshPicture();
}

// ---------------------------------------------------------------- leaving

void GasSpectraWindow::onBackgroundClicked()
{
    navigator().hideWorkbench();
    navigator().showMain();
    hide();
    if (running_)  // also when the window was not on screen to get a hide event
        stopDisplay();
}

void GasSpectraWindow::open(GasSpectraMode mode)
{
    showInFront();
    setMode(mode);
}

void GasSpectraWindow::hideEvent(QHideEvent* event)
{
    Form::hideEvent(event);
    // However the window goes (an empty place, the close box, another window hiding
    // it), a running display ends after its current pass instead of drawing unseen,
    // and the button says so for the next visit.
    if (!event->spontaneous() && running_)
        stopDisplay();
}

void GasSpectraWindow::showAbout() { navigator().showAbout(); }
