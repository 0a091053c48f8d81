// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra window: controls and their layout, start, stop and clear, the display
// passes, the gas-mixture quiz, the slit, the readout and the laboratory marks.

#include "labs/gas_spectra_window.h"

#include "labs/gas_spectra_texts.h"
#include "labs/model/lab_colours.h"
#include "optics/gas_lines.h"
#include "platform/control_table.h"
#include "platform/window_registry.h"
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

// The gases' check boxes, keyed by their numbers, in design pixels; created row by row,
// left to right: that is also the keyboard order.
constexpr CheckDesign kChecks[] = {
    {1, "H", "hydrogenBox", 20, 14, 49, 33},     {2, "He", "heliumBox", 87, 14, 57, 33},
    {3, "Na", "sodiumBox", 153, 14, 57, 33},     {5, "Ne", "neonBox", 220, 14, 65, 33},
    {6, "Hg", "mercuryBox", 287, 14, 65, 33},    {7, "Ar", "argonBox", 353, 17, 57, 25},
    {8, "Ca", "calciumBox", 420, 17, 49, 25},    {9, "Mg", "magnesiumBox", 487, 17, 49, 25},
    {10, "Kr", "kryptonBox", 553, 17, 49, 25},  {4, text::kMixtureCaption, "mixtureBox", 687, 14, 129, 33},
};
constexpr double kCheckPoints = 12;


}  // namespace

GasSpectraWindow::GasSpectraWindow(WindowRegistry& forms) : Window(forms, text::kWindowTitle, {993, 567})
{
    passTimer = services().makeTicker([this] { endOfPass(); });
    createControls();
    connectControls();
    connect(this, &Window::backgroundClicked, this, &GasSpectraWindow::onBackgroundClicked);
    setInitialState();
}

void GasSpectraWindow::createControls()
{
    for (const CheckDesign& d : kChecks) {
        auto* box = new CheckBox(tr(d.caption), this);
        box->setObjectName(QString::fromLatin1(d.name));
        place(box, {d.left, d.top, d.width, d.height});
        setFontPoints(box, kCheckPoints);
        checks_[d.number] = box;
    }
    using W = GasSpectraWindow;
    // Member, caption, geometry, points, colour (the spectrum's ground), role name.
    static const ControlDesign<W> kControls[] = {
        {&W::slitBar, nullptr, {227, 67, 185, 41}, 0, kNoColour, "slitBar"},
        {&W::startButton, text::kStartCaption, {447, 67, 129, 41}, 13.5, hexColour(0xFFC0C0), "startButton"},
        {&W::clearButton, text::kClearCaption, {600, 67, 137, 41}, 13.5, hexColour(0xFFFFC0), "clearButton"},
        {&W::quizButton, text::kMixtureCaption, {753, 67, 121, 41}, 12, kNoColour, "quizButton"},
        {&W::slitLabel, "", {7, 67, 193, 41}, 12, kNoColour, "slitLabel"},
        {&W::absorptionLabel, "", {800, 134, 161, 89}, 15, kNoColour, "absorptionLabel"},
        {&W::emissionLabel, text::kEmissionCaption, {800, 267, 161, 89}, 15, kNoColour, "emissionLabel"},
        {&W::modeLabel, "", {780, 334, 193, 57}, 13.5, hexColour(0xC0FFFF), "modeLabel"},
        {&W::labTitleLabel, "", {780, 400, 201, 49}, 12, hexColour(0xC0FFFF), "labTitleLabel"},
        {&W::messageLabel, "", {7, 414, 745, 137}, 13.5, kNoColour, "messageLabel"},
        {&W::spectrumPicture, nullptr, {7, 134, 761, 236}, 0, kBlack, "spectrumPicture"},
        {&W::badge, nullptr, {880, 528, 100, 26}, 0, kNoColour, "badge"},
    };
    createFromTable(this, kControls);
    slitBar->setRange(1, 10);
    slitBar->setValue(3);
    slitBar->setAccessibleName(text::kSlitBarName);
    slitLabel->setCaption(text::kSlitLabel);
    absorptionLabel->setCaption(text::kAbsorption);
    labTitleLabel->setCaption(text::kLabTitle);
    spectrumPicture->showScene(&display_);
    spectrumPicture->setAccessibleName(text::kPictureName);
    badge->setPicture(resources::badge());
    badge->setAccessibleName(text::kBadgeName);
    // The box and the button share a caption; a screen reader tells them apart by these names.
    checks_[spectra::kMixtureBox]->setAccessibleName(text::kMixtureBoxName);
    quizButton->setAccessibleName(text::kQuizButtonName);
}

void GasSpectraWindow::connectControls()
{
    connect(quizButton, &Button::clicked, this, &GasSpectraWindow::startQuiz);
    connect(clearButton, &Button::clicked, this, &GasSpectraWindow::clear);
    connect(startButton, &Button::clicked, this, &GasSpectraWindow::startOrStop);
    for (int n = 1; n <= 10; ++n) {
        if (n == spectra::kMixtureBox)
            connect(checks_[n], &CheckBox::toggled, this, &GasSpectraWindow::onMixtureBoxTicked);
        else
            connect(checks_[n], &CheckBox::toggled, this, [this, n] { onGasTicked(n); });
    }
    connect(slitBar, &ScrollBar::valueChanged, this, &GasSpectraWindow::onSlitChanged);
    connect(spectrumPicture, &PictureWidget::pressed, this, &GasSpectraWindow::onPicturePressed);
    connect(badge, &ImageView::clicked, this, &GasSpectraWindow::showAbout);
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
    messageLabel->setCaption(text::kLineColourTask.toString() + elementTask_);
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
        messageLabel->setCaption(text::kLineColourTask.toString() + elementTask_);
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
        messageLabel->setCaption(elementTask_ + text::kScreenshotTask.toString());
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
    messageLabel->setCaption(text::kLineColourTask.toString() + elementTask_ + spectra::readout(wavelength, colourName_));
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
    Window::hideEvent(event);
    // However the window goes (an empty place, the close box, another window hiding
    // it), a running display ends after its current pass instead of drawing unseen,
    // and the button says so for the next visit.
    if (!event->spontaneous() && running_)
        stopDisplay();
}

void GasSpectraWindow::showAbout() { navigator().showAbout(); }
