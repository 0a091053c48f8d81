// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"
#include "labs/gas_spectra_window.h"

#include "labs/model/spectra.h"
#include "optics/colour_model.h"
#include "optics/gas_lines.h"
#include "optics/spectral_colour.h"
#include "support/controls_by_name.h"
#include "support/scene_image.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QCoreApplication>
#include <algorithm>
#include <QImage>
#include <QMouseEvent>

namespace {

const QString kLaboratory = QStringLiteral("Лабораторная работа № 7");
const QString kDemonstration = QStringLiteral("Демонстрация спектров");
const QString kLineColourTask = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
const QString kFirstTask = QStringLiteral(
    " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»");
const QString kPassText = QStringLiteral(
    " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сделайте копию "
    "экрана (скриншот) и, вставив в Paint, сохраните её в свою папку");
const QString kClearedTask = QStringLiteral(
    " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте "
    "вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»");
const QString kDemoInstructions = QStringLiteral(
    "Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие "
    "элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»");
const QString kMixtureInstructions = QStringLiteral(
    "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не "
    "меняется. При неверном выборе появятся новые линии.");

constexpr double kPass = 0.005;

// Two colours the eye cannot tell apart: the band's pixels and the colour model's colour of
// the same wavelength differ at most in a channel's last steps.
bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// The colour the table's line of an element shows in: the colour model's colour of its
// wavelength at the line's brightness.
QRgb lineColour(const char* symbol, int nm)
{
    for (const optics::GasLine& line : optics::gasElement(QString::fromLatin1(symbol))->lines)
        if (line.nm == nm)
            return optics::lineColour(optics::spectralColour(nm), line.brightness).rgb();
    return kNoColour;
}
constexpr double kEmissionY = 150;    // inside the emission lines, below any mark
constexpr double kAbsorptionY = -100;  // inside the absorption lines and the band
constexpr double kMarkY = 170;

// The check boxes by their gases' numbers 1..10 (4 is the mixture box).
const char* const kBoxNames[] = {nullptr,      "hydrogenBox", "heliumBox",   "sodiumBox",    "mixtureBox", "neonBox",
                                 "mercuryBox", "argonBox",    "calciumBox",  "magnesiumBox", "kryptonBox"};

class SpectraTest : public WindowTest {
protected:
    // Opens the window as its openers do: shown, with the mode named.
    GasSpectraWindow& open(GasSpectraMode mode)
    {
        navigator->openGasSpectra(mode);
        return forms->get<GasSpectraWindow>();
    }
    // The picture as its scene paints it at the design size.
    SceneImage shown(GasSpectraWindow& f)
    {
        PictureWidget& p = named<PictureWidget>(f, "spectrumPicture");
        return SceneImage(*p.scene(), p.designSize());
    }
    QRgb at(GasSpectraWindow& f, double nm, double y) { return shown(f).at(nm, y); }
    CheckBox& box(GasSpectraWindow& f, int number) { return named<CheckBox>(f, kBoxNames[number]); }
    Label& label(GasSpectraWindow& f, const char* name) { return named<Label>(f, name); }
    Button& button(GasSpectraWindow& f, const char* name) { return named<Button>(f, name); }
    void click(GasSpectraWindow& f, double x, double y) { emit named<PictureWidget>(f, "spectrumPicture").pressed(Qt::LeftButton, QPointF(x, y)); }
    bool allUnticked(GasSpectraWindow& f)
    {
        for (int n = 1; n <= 10; ++n)
            if (box(f, n).isChecked() != 0)
                return false;
        return true;
    }
    // Lets the running loops finish their waits until none is left (bounded).
    void drain(GasSpectraWindow& f)
    {
        for (int i = 0; i < 10 && f.displayRunning(); ++i)
            services.advance(kPass);
    }
};

TEST_F(SpectraTest, LoadShowsTheFirstInstructionsAndTheLayout)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    EXPECT_EQ(label(f, "messageLabel").text(), kLineColourTask + kFirstTask);
    EXPECT_EQ(label(f, "slitLabel").text(), QStringLiteral("Ширина щели коллиматора 0,3 мм"));
    EXPECT_FALSE(label(f, "absorptionLabel").isVisible());
    EXPECT_FALSE(label(f, "emissionLabel").isVisible());
    EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Пуск"));
    EXPECT_EQ(label(f, "labTitleLabel").text(), QStringLiteral("«Наблюдение спектров излучения газов»"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Примеры спектров"));
    EXPECT_GE(services.randomizeCalls, 1);
}

// The laboratory work has a title of its own, the demonstration keeps the main window's;
// each comes from the opener's mode, and "Очистить" outside the demonstration turns the
// window into the laboratory work, title and all.
TEST_F(SpectraTest, EachModeHasItsTitle)
{
    MainWindow& main = forms->get<MainWindow>();
    main.showInFront();
    buttonCaptioned(main, QStringLiteral("Примеры спектров")).click();
    GasSpectraWindow& f = forms->get<GasSpectraWindow>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Примеры спектров"));
    EXPECT_EQ(label(f, "modeLabel").text(), kDemonstration);

    Workbench& bench = forms->get<Workbench>();
    bench.showInFront();
    named<Button>(bench, "gasSpectraButton").click();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Лабораторная работа № 7"));
    EXPECT_EQ(label(f, "modeLabel").text(), kLaboratory);
    // A caption written into the mode label decides nothing: clicks leave marks in the lab.
    label(f, "modeLabel").setCaption(kDemonstration);
    click(f, 530, -150);
    EXPECT_NE(at(f, 530, kMarkY), kBlack);

    open(GasSpectraMode::Demonstration);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Примеры спектров"));
    f.hide();
    button(f, "clearButton").click();  // cleared while hidden: the laboratory work
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Лабораторная работа № 7"));
    EXPECT_EQ(label(f, "modeLabel").text(), kLaboratory);
}

TEST_F(SpectraTest, PictureHasBandRulerAndBlackBelow)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    for (double nm : {378.0, 450.0, 589.0, 700.0, 769.9}) {
        const QRgb band = at(f, nm, kAbsorptionY);
        EXPECT_NE(band, kBlack) << nm;
        EXPECT_NE(band, kWhite) << nm;
        EXPECT_EQ(at(f, nm, kEmissionY), kBlack) << nm;
    }
    EXPECT_NE(at(f, 450, -150), at(f, 650, -150));
    EXPECT_EQ(at(f, 423, -5), kWhite);  // the ruler, clear of ticks and labels
}

// Na: 589 nm then 590 nm; each line's colour is read at y = -100 just before it is drawn.
TEST_F(SpectraTest, SodiumAtNarrowAndWideSlit)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const QRgb band589 = lineColour("Na", 589);
    const QRgb band590 = lineColour("Na", 590);
    const QRgb bandBetween = at(f, 589.5, kAbsorptionY);
    box(f, 3).setChecked(true);

    named<ScrollBar>(f, "slitBar").setValue(1);
    button(f, "startButton").click();
    EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Стоп"));
    EXPECT_EQ(label(f, "slitLabel").text(), QStringLiteral("Ширина щели коллиматора 0,1 мм"));
    EXPECT_EQ(at(f, 589, kEmissionY), band589);
    EXPECT_EQ(at(f, 590, kEmissionY), band590);
    EXPECT_EQ(at(f, 589.5, kEmissionY), kBlack);  // two separate thin lines
    EXPECT_EQ(at(f, 589, kAbsorptionY), kBlack);
    EXPECT_EQ(at(f, 590, kAbsorptionY), kBlack);
    EXPECT_EQ(at(f, 589.5, kAbsorptionY), bandBetween);

    // The slit is read at the next pass: the lines merge, and 590 nm keeps its colour,
    // though the 589 nm absorption line drawn just before covers the band there.
    named<ScrollBar>(f, "slitBar").setValue(10);
    services.advance(kPass);
    EXPECT_EQ(label(f, "slitLabel").text(), QStringLiteral("Ширина щели коллиматора 1 мм"));
    EXPECT_EQ(at(f, 590, kEmissionY), band590);
    EXPECT_EQ(at(f, 587, kEmissionY), band589);
    EXPECT_EQ(at(f, 589.5, kAbsorptionY), kBlack);
}

// Lines are exactly as wide as the slit, in pixels, on both halves of the picture.
TEST_F(SpectraTest, LinesAreAsWideAsTheSlit)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    box(f, 1).setChecked(true);  // H: 656 nm stands alone
    const QSizeF size(shown(f).image().size());
    const UserRect rect = named<PictureWidget>(f, "spectrumPicture").userRect();
    const int row150 = static_cast<int>(rect.toPixel({0, kEmissionY}, size).y());
    const int row100 = static_cast<int>(rect.toPixel({0, kAbsorptionY}, size).y());
    const int centre = static_cast<int>(rect.toPixel({656, 0}, size).x());
    button(f, "startButton").click();
    for (int slit : {1, 2, 3, 6, 10}) {
        named<ScrollBar>(f, "slitBar").setValue(slit);
        services.advance(kPass);
        const QImage lines = shown(f).image();
        int lit = 0, dark = 0;
        for (int x = centre - 12; x <= centre + 12; ++x) {
            lit += lines.pixel(x, row150) != kBlack;
            dark += lines.pixel(x, row100) == kBlack;
        }
        EXPECT_EQ(lit, slit) << "slit " << slit;
        EXPECT_EQ(dark, slit) << "slit " << slit;
        EXPECT_EQ(lines.pixel(centre, row150), lineColour("H", 656)) << "slit " << slit;
    }
}

TEST_F(SpectraTest, PassesEraseAndFollowTheTicks)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const QRgb band486 = at(f, 486, kAbsorptionY);
    box(f, 1).setChecked(true);
    button(f, "startButton").click();
    EXPECT_EQ(at(f, 486, kEmissionY), lineColour("H", 486));
    EXPECT_TRUE(label(f, "absorptionLabel").isVisible());
    EXPECT_TRUE(label(f, "emissionLabel").isVisible());
    EXPECT_EQ(label(f, "emissionLabel").text(), QStringLiteral("Спектр  излучения"));
    EXPECT_EQ(label(f, "absorptionLabel").text(), QStringLiteral("Спектр  поглощения"));

    box(f, 1).setChecked(false);
    box(f, 3).setChecked(true);
    services.advance(kPass);
    EXPECT_EQ(at(f, 486, kEmissionY), kBlack);  // erased at the end of the pass
    EXPECT_EQ(at(f, 486, kAbsorptionY), band486);
    EXPECT_NE(at(f, 589, kEmissionY), kBlack);
    EXPECT_TRUE(f.displayRunning());
}

// After "Стоп" the last pass stays; the next start draws the lines in their colours at
// once, though the old absorption lines cover the band there.
TEST_F(SpectraTest, StartAfterStopDrawsTheLinesInTheirColours)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const QRgb band656 = lineColour("H", 656);
    box(f, 1).setChecked(true);
    button(f, "startButton").click();
    button(f, "startButton").click();
    EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Пуск"));
    EXPECT_FALSE(label(f, "absorptionLabel").isVisible());
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_EQ(at(f, 656, kEmissionY), band656);  // not erased
    EXPECT_EQ(at(f, 656, kAbsorptionY), kBlack);

    button(f, "startButton").click();
    EXPECT_EQ(at(f, 656, kEmissionY), band656);
}

// Each line is as bright as the tables list it, in a few steps, and none fainter than a
// projector shows: mercury's green line bright, its 491.6 nm line faint.
TEST_F(SpectraTest, LinesShineWithTheirRelativeIntensity)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const QRgb band546 = optics::spectralColour(546).rgb();
    const QRgb band492 = optics::spectralColour(492).rgb();
    box(f, 6).setChecked(true);  // mercury
    named<ScrollBar>(f, "slitBar").setValue(1);
    button(f, "startButton").click();
    EXPECT_EQ(at(f, 546, kEmissionY), band546);
    const QColor faint = QColor(at(f, 492, kEmissionY));
    const QColor full = QColor(band492);
    EXPECT_LT(std::max({faint.red(), faint.green(), faint.blue()}), std::max({full.red(), full.green(), full.blue()}));
    EXPECT_EQ(faint.hsvHue(), full.hsvHue());
    for (const optics::GasLine& line : optics::gasElement(QStringLiteral("Hg"))->lines) {
        const QColor shown = QColor(at(f, line.nm, kEmissionY));
        EXPECT_GE(std::max({shown.red(), shown.green(), shown.blue()}), optics::kFaintestChannel) << line.nm;
    }
}

TEST_F(SpectraTest, ClickReadout)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const struct {
        double x;
        QString tail;
        QRgb text;
    } cases[] = {
        {589.6, QStringLiteral("     589 нм   0,589 мкм.  Цвет  жёлтый"), kBlack},
        {625.9, QStringLiteral("     625 нм   0,625 мкм.  Цвет  оранжевый"), kBlack},
        {626.0, QStringLiteral("     626 нм   0,626 мкм.  Цвет  красный"), kWhite},
        {600.0, QStringLiteral("     600 нм   0,6 мкм.  Цвет  оранжевый"), kBlack},
        {490.4, QStringLiteral("     490 нм   0,49 мкм.  Цвет  голубой"), kBlack},
        {420.0, QStringLiteral("     420 нм   0,42 мкм.  Цвет  фиолетовый"), kWhite},
    };
    for (const auto& c : cases) {
        click(f, c.x, -150);
        EXPECT_EQ(label(f, "messageLabel").text(), kLineColourTask + kFirstTask + c.tail) << c.x;
        // The usual text colour of the wavelength where it reads on the clicked colour.
        const QRgb fore = label(f, "messageLabel").textColor();
        EXPECT_GE(optics::contrastRatio(fore, at(f, c.x, -150)), 3.0) << c.x;
        if (optics::contrastRatio(c.text, at(f, c.x, -150)) >= 3.0) {
            EXPECT_EQ(fore, c.text) << c.x;
        }
        EXPECT_TRUE(sameColour(label(f, "messageLabel").backgroundColor(), at(f, c.x, -150))) << c.x;
        EXPECT_NE(label(f, "messageLabel").backgroundColor(), kBlack);
    }
    // No marks outside the laboratory work.
    EXPECT_EQ(at(f, 600, kMarkY), kBlack);
}

// A click on a dark absorption line paints the readout's background black: its text
// must then be light, whatever the wavelength's usual text colour.
TEST_F(SpectraTest, ReadoutStaysLegibleOnADarkLine)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    box(f, 3).setChecked(true);  // sodium, in the black-text middle of the spectrum
    button(f, "startButton").click();
    button(f, "startButton").click();  // stopped: the lines stay
    drain(f);
    const int nm = optics::gasElement(QStringLiteral("Na"))->lines.front().nm;
    ASSERT_EQ(at(f, nm, kAbsorptionY), kBlack);
    click(f, nm, kAbsorptionY);
    Label& readout = label(f, "messageLabel");
    EXPECT_EQ(readout.backgroundColor(), kBlack);
    EXPECT_EQ(readout.textColor(), kWhite);
    EXPECT_GE(optics::contrastRatio(readout.textColor(), readout.backgroundColor()), 3.0);
}

TEST_F(SpectraTest, LaboratoryMarksSurvivePassesUntilClear)
{
    GasSpectraWindow& f = open(GasSpectraMode::Laboratory);
    box(f, 3).setChecked(true);
    button(f, "startButton").click();
    const double xs[] = {450, 530, 700};
    for (double x : xs)
        click(f, x, -150);
    EXPECT_NE(at(f, 450, 75), kBlack);  // a fresh mark reaches up to y = 50
    for (int i = 0; i < 3; ++i)
        services.advance(kPass);
    for (double x : xs) {
        EXPECT_NE(at(f, x, kMarkY), kBlack) << x;
        EXPECT_TRUE(sameColour(at(f, x, kMarkY), at(f, x, -150))) << x;
    }
    EXPECT_EQ(at(f, 450, 75), kBlack);  // the passes draw them again from y = 100
    EXPECT_EQ(label(f, "messageLabel").text(), kPassText);

    button(f, "clearButton").click();
    EXPECT_EQ(label(f, "messageLabel").text(), kLineColourTask + kClearedTask);
    EXPECT_EQ(label(f, "messageLabel").backgroundColor(), kWhite);
    EXPECT_EQ(label(f, "modeLabel").text(), kLaboratory);
    EXPECT_TRUE(allUnticked(f));
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    for (double x : xs)
        EXPECT_EQ(at(f, x, kMarkY), kBlack) << x;

    box(f, 1).setChecked(true);
    button(f, "startButton").click();
    for (double x : xs)
        EXPECT_EQ(at(f, x, kMarkY), kBlack) << x;
}

TEST_F(SpectraTest, MarksStopAtTheLimitButTheReadoutGoesOn)
{
    GasSpectraWindow& f = open(GasSpectraMode::Laboratory);
    for (int i = 0; i < spectra::kMaxMarks; ++i)
        click(f, 400 + i, -150);
    EXPECT_NE(at(f, 400 + spectra::kMaxMarks - 1, kMarkY), kBlack);  // the last mark kept
    click(f, 700.5, -150);
    EXPECT_TRUE(label(f, "messageLabel").text().endsWith(QStringLiteral("     700 нм   0,7 мкм.  Цвет  красный")));
    EXPECT_EQ(at(f, 700.5, kMarkY), kBlack);
}

TEST_F(SpectraTest, FirstStartAfterClearStartsTheDisplay)
{
    for (const GasSpectraMode mode : {GasSpectraMode::Demonstration, GasSpectraMode::Laboratory}) {
        const bool demonstration = mode == GasSpectraMode::Demonstration;
        SCOPED_TRACE(demonstration ? "demonstration" : "laboratory");
        GasSpectraWindow& f = open(mode);
        box(f, 2).setChecked(true);
        button(f, "startButton").click();
        button(f, "clearButton").click();
        EXPECT_EQ(label(f, "messageLabel").text(),
                  demonstration ? kDemoInstructions : kLineColourTask + kClearedTask);
        EXPECT_EQ(label(f, "modeLabel").text(), demonstration ? kDemonstration : kLaboratory);
        EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Пуск"));
        drain(f);
        EXPECT_FALSE(f.displayRunning());

        box(f, 1).setChecked(true);
        button(f, "startButton").click();
        EXPECT_TRUE(f.displayRunning());
        EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Стоп"));
        EXPECT_NE(at(f, 656, kEmissionY), kBlack);  // hydrogen's red line is shown
        button(f, "startButton").click();
        drain(f);
    }
}

// The caption says what a press does: "Стоп" exactly while a display runs.
TEST_F(SpectraTest, CaptionTellsWhetherTheDisplayRuns)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    Button& start = button(f, "startButton");
    box(f, 1).setChecked(true);
    start.click();
    f.hide();  // leaving ends the display
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_EQ(start.caption(), QStringLiteral("Пуск"));
    EXPECT_FALSE(label(f, "absorptionLabel").isVisibleTo(&f));

    navigator->openGasSpectra(GasSpectraMode::Demonstration);  // back again: one press starts
    start.click();
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(start.caption(), QStringLiteral("Стоп"));
    start.click();
    drain(f);

    services.scriptRandom({0.0});
    button(f, "quizButton").click();  // the quiz is a running display too
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(start.caption(), QStringLiteral("Стоп"));
    start.click();
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_EQ(start.caption(), QStringLiteral("Пуск"));
}

TEST_F(SpectraTest, CheckBoxesNameTheirElementAndTheMixtureBoxTicksThree)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const struct {
        int box;
        const char* caption;
    } cases[] = {{1, " H"}, {2, " He"}, {3, " Na"}, {5, " Ne"}, {6, " Hg"},
                 {7, " Ar"}, {8, " Ca"}, {9, " Mg"}, {10, " Kr"}};
    for (const auto& c : cases) {
        box(f, c.box).setChecked(true);
        EXPECT_EQ(label(f, "absorptionLabel").text(), QString::fromLatin1(c.caption));
        label(f, "absorptionLabel").setCaption(QString());
        box(f, c.box).setChecked(false);
        EXPECT_EQ(label(f, "absorptionLabel").text(), QString::fromLatin1(c.caption)) << "unticking names it too";
    }
    box(f, 4).setChecked(true);
    EXPECT_EQ(box(f, 1).isChecked() + box(f, 2).isChecked() + box(f, 3).isChecked(), 3);
    EXPECT_EQ(label(f, "absorptionLabel").text(), QStringLiteral(" H He Na"));
    box(f, 4).setChecked(false);
    EXPECT_TRUE(allUnticked(f));
    EXPECT_EQ(label(f, "absorptionLabel").text(), QString());
}

// Mixture 7 is H, He and Na through the mixture box.
TEST_F(SpectraTest, QuizDrawsTheMixtureAndJudgesByTheLines)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    const QRgb band589 = at(f, 589, kAbsorptionY);
    click(f, 700, -150);  // white text on red: the quiz brings back black on white
    services.scriptRandom({0.65});
    button(f, "quizButton").click();
    EXPECT_EQ(label(f, "messageLabel").text(), kMixtureInstructions);
    EXPECT_EQ(label(f, "messageLabel").backgroundColor(), kWhite);
    EXPECT_EQ(label(f, "messageLabel").textColor(), kBlack);
    EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Стоп"));
    EXPECT_TRUE(allUnticked(f));
    EXPECT_EQ(at(f, 589, kEmissionY), band589);
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);  // H
    EXPECT_NE(at(f, 707, kEmissionY), kBlack);  // He
    EXPECT_EQ(at(f, 589, kAbsorptionY), band589);        // emission lines only
    EXPECT_EQ(at(f, 725, kEmissionY), kBlack);           // no neon yet

    const QImage mixture = shown(f).image();
    box(f, 1).setChecked(true);  // hydrogen is in the mixture: nothing changes
    services.advance(kPass);
    EXPECT_EQ(shown(f).image(), mixture);
    EXPECT_TRUE(allUnticked(f));

    box(f, 5).setChecked(true);  // neon is not: its lines appear, and stay
    services.advance(kPass);
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);
    services.advance(kPass);
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);

    button(f, "startButton").click();  // reads "Стоп": ends the quiz
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_EQ(label(f, "absorptionLabel").text(), QString());
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);  // the last drawing stays
}

TEST_F(SpectraTest, EveryMixtureNumberDrawsItsGases)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    for (int n = 1; n <= spectra::kMixtureCount; ++n) {
        services.scriptRandom({(n - 1) / 10.0 + 0.05});
        button(f, "quizButton").click();
        std::vector<int> boxes = spectra::mixtureCheckBoxes(n);
        ASSERT_FALSE(boxes.empty());
        if (boxes == std::vector<int>{spectra::kMixtureBox})
            boxes = {1, 2, 3};
        int lit = 0;
        for (int box : boxes)
            for (const optics::GasLine& line : spectra::gasOfCheckBox(box)->lines) {
                EXPECT_NE(at(f, line.nm, kEmissionY), kBlack) << "mixture " << n << " line " << line.nm;
                ++lit;
            }
        EXPECT_GT(lit, 0);
        button(f, "clearButton").click();
        drain(f);
        ASSERT_FALSE(f.displayRunning());
        EXPECT_EQ(at(f, 656, kEmissionY), kBlack);
    }
}

TEST_F(SpectraTest, QuizEndsByEveryWayOut)
{
    const struct {
        const char* name;
        void (*end)(GasSpectraWindow&);
    } ways[] = {
        {"Пуск", [](GasSpectraWindow& f) { named<Button>(f, "startButton").click(); }},
        {"Очистить", [](GasSpectraWindow& f) { named<Button>(f, "clearButton").click(); }},
        {"leaving", [](GasSpectraWindow& f) { f.hide(); }},
    };
    for (const auto& way : ways) {
        GasSpectraWindow& f = open(GasSpectraMode::Laboratory);
        services.scriptRandom({0.0});
        button(f, "quizButton").click();
        services.advance(kPass);
        EXPECT_EQ(label(f, "messageLabel").text(), kPassText) << way.name;  // a laboratory pass replaces the instruction
        box(f, 7).setChecked(true);
        way.end(f);
        drain(f);
        EXPECT_FALSE(f.displayRunning()) << way.name;
        EXPECT_TRUE(allUnticked(f)) << way.name;
        EXPECT_EQ(label(f, "absorptionLabel").text(), QString()) << way.name;
    }
}

// The quiz takes over the running display's timer: one timer runs, and one stop ends both.
TEST_F(SpectraTest, QuizInsideARunningDisplayTakesItsTimer)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    box(f, 3).setChecked(true);
    button(f, "startButton").click();
    services.scriptRandom({0.0});  // H, He, Kr
    button(f, "quizButton").click();
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(services.armedTickers(), 1);
    EXPECT_EQ(at(f, 590, kEmissionY), kBlack);  // the quiz erased the display first
    services.advance(kPass);
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(services.armedTickers(), 1);

    button(f, "startButton").click();  // stop branch: clears running and the quiz mode
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);  // nothing erased the quiz's drawing
    EXPECT_EQ(label(f, "absorptionLabel").text(), QString());
}

TEST_F(SpectraTest, StartWhileTheStoppedDisplayWaitsRunsOn)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    box(f, 1).setChecked(true);
    button(f, "startButton").click();
    button(f, "startButton").click();  // stop: the loop is still in its wait
    button(f, "startButton").click();  // start again before it has ended
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(services.armedTickers(), 1);
    EXPECT_EQ(button(f, "startButton").caption(), QStringLiteral("Стоп"));
    services.advance(kPass);
    EXPECT_TRUE(f.displayRunning());
    EXPECT_EQ(services.armedTickers(), 1);
    button(f, "startButton").click();
    drain(f);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);
}

TEST_F(SpectraTest, LeavingEndsTheDisplayAfterItsPass)
{
    GasSpectraWindow& f = open(GasSpectraMode::Demonstration);
    box(f, 6).setChecked(true);
    button(f, "startButton").click();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), f.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &press);  // an empty place of the window
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.displayRunning());
    services.advance(kPass);
    EXPECT_FALSE(f.displayRunning());
    EXPECT_EQ(box(f, 6).isChecked(), 1);  // ticks are kept for the next visit
}

}  // namespace
