// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/wave_window.h"

#include "platform/control_table.h"
#include "platform/model/conversions.h"
#include "platform/services.h"
#include "waves/model/wave_readout.h"
#include "waves/model/wave_texts.h"
#include "waves/wave_pictures.h"

#include <QHideEvent>
#include <cmath>

namespace {

using namespace waves;

// The window's design, in design pixels: the pictures, the slit options in their frame and
// the value rows; the other controls are in the table (createControls).
constexpr int kWidth = 1200;
constexpr int kHeight = 750;
constexpr QRectF kFieldPlace{10, 10, field::kWidth, field::kHeight};
// The graph sits right of the field at x = 800 and takes its design size from the screen scene's
// constants.
constexpr QRectF kGraphPlace{800, 10, screen::kWidth, screen::kHeight};
constexpr double kSlitOptionLeft = 10;
constexpr double kSlitOptionStep = 54;
// Slit options sit inside slitsFrame: option i starts at x = 10 + 54·i, so the third (i = 2)
// starts at 118, and each is 52 wide, leaving a 2-pixel gap.
constexpr QRectF kSlitOptionSize{0, 24, 52, 26};
// The four value rows: a label and its scroll bar, two rows of two.
constexpr double kRowTop = 600;
constexpr double kRowStep = 42;
constexpr double kValueWidth = 150;
constexpr double kBarWidth = 230;
constexpr double kValueHeight = 30;
constexpr double kColumnStep = 400;
// The font size placeControl gives to every control.
constexpr double kPoints = 11;

// Every control of the window has the same font.
void placeControl(Window& window, QWidget* control, const QRectF& design)
{
    window.place(control, design);
    window.setFontPoints(control, kPoints);
}

// The scroll bars' whole-number units.
constexpr double kPeriodUnitMm = 0.001;  // µm
constexpr double kWidthUnitMm = 0.0005;  // half micrometres
constexpr double kDistanceUnitM = 0.1;   // dm
// Rounds to the nearest whole unit: 0.01 mm of period at 0.001 mm a unit gives 10, and 0.002 mm of
// width at 0.0005 mm gives 4.
int units(double value, double unit) { return static_cast<int>(std::lround(value / unit)); }

}  // namespace

WaveWindow::WaveWindow(WindowRegistry& forms)
    : Window(forms, text::windowTitle, {kWidth, kHeight})
{
    // The order matters: the connect steps need the controls made here, and connectModel
    // subscribes fieldPicture directly.
    createControls();
    connectControls();
    connectModel();
    // The ticker must exist before showRunning(false) below, which stops it; each tick advances
    // the model by one frame.
    frameTimer = services().makeTicker([this] { model_.advance(); });
    showRunning(false);
    // No model signal has fired yet, so these calls fill the labels, bars and pictures from the
    // model's starting state.
    showValues();
    showScreen();
    showRuler();
}

WaveWindow::~WaveWindow() = default;

void WaveWindow::createControls()
{
    fieldPicture = new ScenePicture(
        QSizeF(field::kWidth, field::kHeight),
        [this](QPainter& p, double rasterScale) { fieldScene.paint(p, rasterScale); }, this);
    fieldPicture->setObjectName(QStringLiteral("fieldPicture"));
    fieldPicture->setAccessibleName(text::fieldName);
    placeControl(*this, fieldPicture, kFieldPlace);
    graph = new RulerGraph(model_, screenScene, this);
    graph->setObjectName(QStringLiteral("graph"));
    graph->setAccessibleName(text::graphName);
    placeControl(*this, graph, kGraphPlace);

    using W = WaveWindow;
    // Member, caption, geometry, points, colour, role name, leaving, holder.
    static const ControlDesign<W> kControls[] = {
        {&W::runButton, text::run, {10, 542, 120, 44}, kPoints, kNoColour, "runButton"},
        {&W::stepButton, text::step, {140, 542, 100, 44}, kPoints, kNoColour, "stepButton"},
        {&W::speedFrame, text::speedFrame, {250, 532, 250, 56}, kPoints, kNoColour, "speedFrame"},
        {&W::slowOption, text::slow, {10, 24, 112, 26}, kPoints, kNoColour, "slowOption", Leaves::No, &W::speedFrame},
        {&W::normalOption, text::normal, {124, 24, 122, 26}, kPoints, kNoColour, "normalOption", Leaves::No,
         &W::speedFrame},
        {&W::slitsFrame, text::slitsFrame, {510, 532, 280, 56}, kPoints, kNoColour, "slitsFrame"},
        {&W::whiteCheck, text::whiteLight, {10, 690, 200, 34}, kPoints, kNoColour, "whiteCheck"},
        {&W::formulaCheck, text::showFormula, {220, 690, 260, 34}, kPoints, kNoColour, "formulaCheck"},
        {&W::ordersLabel, "", {800, 540, 390, 150}, kPoints, kNoColour, "ordersLabel"},
        {&W::rulerLabel, "", {800, 694, 390, 40}, kPoints, kNoColour, "rulerLabel"},
    };
    // Entries that name a holder, the two speed options, are made inside speedFrame, so the
    // frame's entry comes before them.
    createFromTable(this, kControls);
    normalOption->setChecked(model_.speed() == Speed::Normal);
    slowOption->setChecked(model_.speed() == Speed::Slow);
    // The slit options are parented to slitsFrame, so the table must already have made it.
    createSlitOptions();
    createSliders();
}

void WaveWindow::createSlitOptions()
{
    for (std::size_t i = 0; i < kSlitCounts.size(); ++i) {
        auto* option = new RadioButton(QString::number(kSlitCounts[i]), slitsFrame);
        option->setObjectName(QStringLiteral("slits%1Option").arg(kSlitCounts[i]));
        option->setAccessibleName(text::slitCountName.arg(kSlitCounts[i]));
        placeControl(*this, option, kSlitOptionSize.translated(kSlitOptionLeft + static_cast<double>(i) * kSlitOptionStep, 0));
        // Only the option that matches the model's slit count starts checked.
        option->setChecked(kSlitCounts[i] == model_.slits().count);
        slitOptions[i] = option;
    }
}

void WaveWindow::createSliders()
{
    struct Row {
        // Pointers to members let one loop store each row's label and bar in its own field.
        Label* WaveWindow::*label;
        ScrollBar* WaveWindow::*bar;
        const char* name;
        const QString& accessibleName;
        int min, max, value, pageStep;
    };
    const Row rows[] = {
        {&WaveWindow::wavelengthLabel, &WaveWindow::wavelengthBar, "wavelength", text::wavelengthBarName, kMinNm,
         kMaxNm, model_.wavelengthNm(), 10},
        {&WaveWindow::periodLabel, &WaveWindow::periodBar, "period", text::periodBarName,
         units(kMinPeriodMm, kPeriodUnitMm), units(kMaxPeriodMm, kPeriodUnitMm),
         units(model_.slits().periodMm, kPeriodUnitMm), 5},
        {&WaveWindow::widthLabel, &WaveWindow::widthBar, "width", text::widthBarName, units(kMinWidthMm, kWidthUnitMm),
         units(kMaxWidthMm, kWidthUnitMm), units(model_.slits().widthMm, kWidthUnitMm), 4},
        {&WaveWindow::distanceLabel, &WaveWindow::distanceBar, "distance", text::distanceBarName,
         units(kMinDistanceM, kDistanceUnitM), units(kMaxDistanceM, kDistanceUnitM),
         units(model_.distanceM(), kDistanceUnitM), 5},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        // Even rows go left and odd rows right: i = 3 lands at x = 410, y = 642, with its bar at
        // 410 + 150 + 8 = 568.
        const double left = 10 + static_cast<double>(i % 2) * kColumnStep;
        const double top = kRowTop + static_cast<double>(i / 2) * kRowStep;
        auto* label = new Label(QString(), this);
        label->setObjectName(QStringLiteral("%1Label").arg(QLatin1String(r.name)));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeControl(*this, label, {left, top, kValueWidth, kValueHeight});
        // The bar's range and starting value are in the row's whole units, so the width bar counts
        // half micrometres.
        auto* bar = new ScrollBar(r.min, r.max, r.value, this);
        bar->setObjectName(QStringLiteral("%1Bar").arg(QLatin1String(r.name)));
        bar->setAccessibleName(r.accessibleName);
        bar->setPageStep(r.pageStep);
        placeControl(*this, bar, {left + kValueWidth + 8, top, kBarWidth, kValueHeight});
        this->*r.label = label;
        this->*r.bar = bar;
    }
}

void WaveWindow::connectControls()
{
    connect(runButton, &Button::clicked, this, &WaveWindow::toggleRunning);
    connect(stepButton, &Button::clicked, this, &WaveWindow::stepOnce);
    connect(slowOption, &RadioButton::selected, this, [this] { model_.setSpeed(Speed::Slow); });
    connect(normalOption, &RadioButton::selected, this, [this] { model_.setSpeed(Speed::Normal); });
    for (std::size_t i = 0; i < kSlitCounts.size(); ++i)
        connect(slitOptions[i], &RadioButton::selected, this, [this, i] { model_.setSlitCount(kSlitCounts[i]); });
    // The wavelength bar already counts nanometres and needs no conversion.
    connect(wavelengthBar, &ScrollBar::valueChanged, &model_, &WaveModel::setWavelengthNm);
    // The other bars turn their units back into model values: a period bar at 10 becomes 10 ×
    // 0.001 = 0.01 mm.
    connect(periodBar, &ScrollBar::valueChanged, this, [this](int v) { model_.setPeriodMm(v * kPeriodUnitMm); });
    connect(widthBar, &ScrollBar::valueChanged, this, [this](int v) { model_.setSlitWidthMm(v * kWidthUnitMm); });
    connect(distanceBar, &ScrollBar::valueChanged, this, [this](int v) { model_.setDistanceM(v * kDistanceUnitM); });
    connect(whiteCheck, &CheckBox::toggled, &model_, &WaveModel::setWhiteLight);
    connect(formulaCheck, &CheckBox::toggled, &model_, &WaveModel::setShowsFormula);
}

void WaveWindow::connectModel()
{
    connect(&model_, &WaveModel::runningChanged, this, &WaveWindow::showRunning);
    // Each phase step only repaints the field; qOverload picks the no-argument update().
    connect(&model_, &WaveModel::phaseChanged, fieldPicture, qOverload<>(&QWidget::update));
    connect(&model_, &WaveModel::lightChanged, this, &WaveWindow::showLight);
    connect(&model_, &WaveModel::screenChanged, this, &WaveWindow::showScreen);
    connect(&model_, &WaveModel::rulerChanged, this, &WaveWindow::showRuler);
}

void WaveWindow::openWith(const WaveSetup& setup)
{
    model_.setWavelengthNm(setup.wavelengthNm);
    // A period of 0 or less keeps the model's current period, while the wavelength is always
    // taken.
    if (setup.periodMm > 0)
        model_.setPeriodMm(setup.periodMm);
    showInFront();
}

void WaveWindow::hideEvent(QHideEvent* event)
{
    // A hidden picture has nobody to move for.
    model_.setRunning(false);
    Window::hideEvent(event);
}

// ---------------------------------------------------------------- time

void WaveWindow::toggleRunning() { model_.setRunning(!model_.running()); }

void WaveWindow::stepOnce()
{
    // Stepping works only while paused; while running, the timer already advances the model.
    if (!model_.running())
        model_.advance();
}

void WaveWindow::showRunning(bool running)
{
    if (running)
        frameTimer->start(1.0 / kFramesPerSecond, true);
    else
        frameTimer->stop();
    runButton->setCaption(running ? text::pause : text::run);
    // The step button is usable only while paused, in line with stepOnce.
    stepButton->setEnabled(!running);
}

// ---------------------------------------------------------------- the model shown

void WaveWindow::showLight()
{
    // The field scene is invalidated before the repaint so that it draws the new light; the value
    // rows and the screen are refreshed as well.
    fieldScene.invalidate();
    fieldPicture->update();
    showValues();
    showScreen();
}

void WaveWindow::showScreen()
{
    screenScene.invalidate();
    graph->update();
    distanceLabel->setCaption(text::distanceValue.arg(num::toText(model_.distanceM())));
    // Setting the bar from the model keeps it in step when the distance changes other than by this
    // bar.
    distanceBar->setValue(units(model_.distanceM(), kDistanceUnitM));
    // QLabel announces a new text to screen readers (NameChanged); the same text is not news.
    const QString orders = ordersText(model_);
    if (ordersLabel->text() != orders)
        ordersLabel->setCaption(orders);
}

void WaveWindow::showRuler()
{
    // Only the graph repaints here; unlike showScreen, the screen scene is not invalidated.
    graph->update();
    const QString reading = rulerText(model_);
    if (rulerLabel->text() != reading)
        rulerLabel->setCaption(reading);
}

void WaveWindow::showValues()
{
    const optics::Slits& s = model_.slits();
    wavelengthLabel->setCaption(text::wavelengthValue.arg(model_.wavelengthNm()));
    periodLabel->setCaption(text::periodValue.arg(num::toText(s.periodMm)));
    widthLabel->setCaption(text::widthValue.arg(num::toText(s.widthMm)));
    // A value the model kept in range (a wider slit than the period) shows on its bar too.
    wavelengthBar->setValue(model_.wavelengthNm());
    periodBar->setValue(units(s.periodMm, kPeriodUnitMm));
    widthBar->setValue(units(s.widthMm, kWidthUnitMm));
    // Checks only the option that matches the model's count; if the count is not in kSlitCounts,
    // no option is touched.
    for (std::size_t i = 0; i < kSlitCounts.size(); ++i)
        if (kSlitCounts[i] == s.count)
            slitOptions[i]->setChecked(true);
}
