/*
 * Drives the spectra window Form5 through the WindowTest fixture: each test opens the form, ticks
 * gas check boxes, calls button and mouse handlers directly, and calls services.advance(kPass) so
 * that running display loops finish a wait and draw a pass. It then checks pixels, captions and
 * loopDepth. The form keeps state between calls (running, showing, mixtureMode, markCount and the
 * number of nested loops), so the order of ticks, clicks and advances in each test is part of what
 * it checks. Colours are read at picture coordinates: nanometres across, positive y in the
 * emission half, negative y in the absorption half and the colour band.
 */
#include "labs/spectra_window.h"

#include "labs/model/spectra.h"
#include "optics/gas_lines.h"
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

namespace {

// Mode captions that open writes into Label5. The laboratory caption makes clicks leave marks, and
// passes replace Label1 with kPassText; the demonstration caption does neither.
const QString kLaboratory = QStringLiteral("Лабораторная работа №7");
const QString kDemonstration = QStringLiteral("Демонстрация спектров");
// Expected Label1 texts are assembled from these pieces: kLineColourTask before kFirstTask after
// load and before kClearedTask after a laboratory clear, with click readouts appended to the end.
const QString kLineColourTask = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
const QString kFirstTask = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Нажмите 'Очистка'");
// What a laboratory pass writes into Label1, with no line colour prefix in front of it.
const QString kPassText = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Сделайте копию "
    "экрана (скриншот), и вставив в Paint, сохраните её в свою папку");
const QString kClearedTask = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Сравните, сделайте "
    "вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите 'Очистка'");
// Label1 after a clear in the demonstration, and after the gas-mixture quiz starts.
const QString kDemoInstructions = QStringLiteral(
    "Выберите химический элемент и нажмите кнопку 'Пуск' Измените ширину щели каллиматора, выберите другие "
    "элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите 'Очистка'");
const QString kMixtureInstructions = QStringLiteral(
    "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не "
    "меняется. При неверном выборе появятся новые линии.");

// Time advanced per pass; one advance lets each waiting display loop draw once and check its
// flags.
constexpr double kPass = 0.005;
constexpr double kEmissionY = 150;    // inside the emission lines, below any mark
constexpr double kAbsorptionY = -100;  // inside the absorption lines and the band
// Height at which laboratory marks are read, above the emission lines read at 150; it stays black
// when there are no marks.
constexpr double kMarkY = 170;

class SpectraTest : public WindowTest {
protected:
    // Opens the window as its openers do: shown first, then the mode written into Label5.
    Form5& open(const QString& mode)
    {
        // The form comes from the fixture's forms registry, and the rest of the test works on that
        // instance.
        Form5& f = forms->get<Form5>();
        f.Show();
        f.Label5->setCaption(mode);
        return f;
    }
    // Reads the surface at picture coordinates, so tests compare colours in nanometres without any
    // pixel maths.
    Colour at(Form5& f, double nm, double y) { return f.Picture1->surface().Point(nm, y); }
    QImage picture(Form5& f) { return f.Picture1->surface().image(); }
    bool allUnticked(Form5& f)
    {
        // Checks boxes 1 to 10, the mixture box 4 among them.
        for (int n = 1; n <= 10; ++n)
            if (f.check(n)->value() != 0)
                return false;
        return true;
    }
    // Lets the running loops finish their waits until none is left (bounded).
    void drain(Form5& f)
    {
        // Capped at ten passes, so a loop that never ends fails the loopDepth check that follows
        // instead of hanging the test.
        for (int i = 0; i < 10 && f.loopDepth() > 0; ++i)
            services.advance(kPass);
    }
};

TEST_F(SpectraTest, LoadShowsTheFirstInstructionsAndTheLayout)
{
    Form5& f = open(kDemonstration);
    EXPECT_EQ(f.Label1->caption(), kLineColourTask + kFirstTask);
    EXPECT_EQ(f.Label2->caption(), QStringLiteral("Ширина щели каллиматора  .3 мм"));
    EXPECT_FALSE(f.Label3->isVisible());
    EXPECT_FALSE(f.Label4->isVisible());
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Пуск"));
    EXPECT_EQ(f.Label6->caption(), QStringLiteral("\"Наблюдение спектров излучения газов\""));
    EXPECT_EQ(f.caption(), QStringLiteral("Спектры"));
    // Loading the form seeds the random source at least once.
    EXPECT_GE(services.randomizeCalls, 1);

    // Tops follow the bottom edge, lefts stay.
    const double h = f.ScaleHeight();
    const struct {
        QWidget* control;
        double left, fromBottom;
    } cases[] = {{f.Check1, 300, 8300},   {f.Check4, 10300, 8300},  {f.Check10, 8300, 8250},
                 {f.HScroll1, 3400, 7500}, {f.Command1, 11300, 7500}, {f.Picture1, 100, 6500},
                 {f.Label1, 100, 2300},    {f.Label5, 11700, 3500}};
    for (const auto& c : cases) {
        EXPECT_NEAR(leftTwips(c.control), c.left, 15) << c.control->metaObject()->className();
        EXPECT_NEAR(topTwips(c.control), h - c.fromBottom, 15);
    }
}

TEST_F(SpectraTest, PictureHasBandRulerAndBlackBelow)
{
    Form5& f = open(kDemonstration);
    // Before anything is drawn, the absorption half shows a coloured band from 378 to 769.9 nm and
    // the emission half is black.
    for (double nm : {378.0, 450.0, 589.0, 700.0, 769.9}) {
        const Colour band = at(f, nm, kAbsorptionY);
        EXPECT_NE(band, kBlack) << nm;
        EXPECT_NE(band, kWhite) << nm;
        EXPECT_EQ(at(f, nm, kEmissionY), kBlack) << nm;
    }
    // At y = -150 the band's colour changes with wavelength, so the band is not a single flat
    // colour.
    EXPECT_NE(at(f, 450, -150), at(f, 650, -150));
    EXPECT_EQ(at(f, 423, -5), kWhite);  // the ruler, clear of ticks and labels
}

// Na: 589 nm then 590 nm; each line's colour is read at y = -100 just before it is drawn.
TEST_F(SpectraTest, SodiumAtNarrowAndWideSlit)
{
    Form5& f = open(kDemonstration);
    // The band colours are taken before any drawing, because the emission lines are later compared
    // with them.
    const Colour band589 = at(f, 589, kAbsorptionY);
    const Colour band590 = at(f, 590, kAbsorptionY);
    const Colour bandBetween = at(f, 589.5, kAbsorptionY);
    f.Check3->setValue(1);

    // The slit is set before starting, so the first pass, drawn inside Command3_Click, already
    // uses width 1.
    f.HScroll1->setValue(1);
    f.Command3_Click();
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Стоп"));
    EXPECT_EQ(f.Label2->caption(), QStringLiteral("Ширина щели каллиматора  .1 мм"));
    EXPECT_EQ(at(f, 589, kEmissionY), band589);
    EXPECT_EQ(at(f, 590, kEmissionY), band590);
    EXPECT_EQ(at(f, 589.5, kEmissionY), kBlack);  // two separate thin lines
    // The absorption half gets black lines at 589 and 590 nm, and the band between them stays
    // untouched.
    EXPECT_EQ(at(f, 589, kAbsorptionY), kBlack);
    EXPECT_EQ(at(f, 590, kAbsorptionY), kBlack);
    EXPECT_EQ(at(f, 589.5, kAbsorptionY), bandBetween);

    // The slit is read at the next pass: the lines merge, and 590 nm is read inside
    // the 589 nm absorption line drawn just before it, so it comes out black.
    f.HScroll1->setValue(10);
    // One pass picks up slit 10 and redraws both lines with it.
    services.advance(kPass);
    EXPECT_EQ(f.Label2->caption(), QStringLiteral("Ширина щели каллиматора  1 мм"));
    EXPECT_EQ(at(f, 590, kEmissionY), kBlack);
    EXPECT_EQ(at(f, 587, kEmissionY), band589);
    EXPECT_EQ(at(f, 589.5, kAbsorptionY), kBlack);
    // The pen width stays 1 after the wide-slit pass; the next test checks that lines are as many
    // pixels wide as the slit.
    EXPECT_EQ(f.Picture1->surface().DrawWidth, 1);
}

// Lines are exactly as wide as the slit, in pixels, on both halves of the picture.
TEST_F(SpectraTest, LinesAreAsWideAsTheSlit)
{
    Form5& f = open(kDemonstration);
    f.Check1->setValue(1);  // H: 656 nm stands alone
    // A snapshot of the bare band, used to check the colour of the emission line's centre pixel.
    const QImage band = picture(f);
    const Surface& s = f.Picture1->surface();
    // Rows are converted to pixels once, and only their y is used; the column comes from 656 nm.
    const int row150 = static_cast<int>(s.toPixel(0, kEmissionY).y());
    const int row100 = static_cast<int>(s.toPixel(0, kAbsorptionY).y());
    const int centre = static_cast<int>(s.toPixel(656, 0).x());
    f.Command3_Click();
    // Each slit value gets one pass. The window from centre - 12 to centre + 12 is 25 pixels wide,
    // enough to hold a 10-pixel line.
    for (int slit : {1, 2, 3, 6, 10}) {
        f.HScroll1->setValue(slit);
        services.advance(kPass);
        int lit = 0, dark = 0;
        for (int x = centre - 12; x <= centre + 12; ++x) {
            lit += s.pixel(x, row150) != kBlack;
            dark += s.pixel(x, row100) == kBlack;
        }
        EXPECT_EQ(lit, slit) << "slit " << slit;
        EXPECT_EQ(dark, slit) << "slit " << slit;
        // The emission line's centre takes the colour the untouched band had at that column.
        EXPECT_EQ(s.pixel(centre, row150), fromQRgb(band.pixel(centre, row100))) << "slit " << slit;
    }
}

TEST_F(SpectraTest, PassesEraseAndFollowTheTicks)
{
    Form5& f = open(kDemonstration);
    const Colour band486 = at(f, 486, kAbsorptionY);
    f.Check1->setValue(1);
    f.Command3_Click();
    // Start draws the first pass at once: H's 486 nm line shows in the band's colour, and both
    // half captions appear.
    EXPECT_EQ(at(f, 486, kEmissionY), band486);
    EXPECT_TRUE(f.Label3->isVisible());
    EXPECT_TRUE(f.Label4->isVisible());
    EXPECT_EQ(f.Label4->caption(), QStringLiteral("Спектр  излучения"));
    EXPECT_EQ(f.Label3->caption(), QStringLiteral("Спектр  поглощения"));

    f.Check1->setValue(0);
    f.Check3->setValue(1);
    services.advance(kPass);
    EXPECT_EQ(at(f, 486, kEmissionY), kBlack);  // erased at the end of the pass
    EXPECT_EQ(at(f, 486, kAbsorptionY), band486);
    EXPECT_NE(at(f, 589, kEmissionY), kBlack);
    // Changing ticks during a run does not start another loop.
    EXPECT_EQ(f.loopDepth(), 1);
}

// After "Стоп" the last pass stays; the next start reads black at the old absorption lines.
TEST_F(SpectraTest, StartAfterStopDrawsBlackLinesForOnePass)
{
    Form5& f = open(kDemonstration);
    const Colour band656 = at(f, 656, kAbsorptionY);
    f.Check1->setValue(1);
    f.Command3_Click();
    // A second click stops: the caption returns to "Пуск", the half captions hide, and the loop
    // ends at its next wake.
    f.Command3_Click();
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Пуск"));
    EXPECT_FALSE(f.Label3->isVisible());
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_EQ(at(f, 656, kEmissionY), band656);  // not erased
    // The black absorption line stays after the stop.
    EXPECT_EQ(at(f, 656, kAbsorptionY), kBlack);

    f.Command3_Click();
    EXPECT_EQ(at(f, 656, kEmissionY), kBlack);
    services.advance(kPass);
    // The pass erases the old drawing, so the band is back under 656 nm and the redrawn line reads
    // its colour again.
    EXPECT_EQ(at(f, 656, kEmissionY), band656);
}

TEST_F(SpectraTest, ClickReadout)
{
    Form5& f = open(kDemonstration);
    const struct {
        double x;
        QString tail;
        Colour text;
    } cases[] = {
        {589.6, QStringLiteral("      589 нм    .589 мкм.  Цвет  жёлтый"), kBlack},
        {650.9, QStringLiteral("      650 нм    .65 мкм.  Цвет  оранжевый"), kWhite},
        {651.0, QStringLiteral("      651 нм    .651 мкм.  Цвет  красный"), kWhite},
        {600.0, QStringLiteral("      600 нм    .6 мкм.  Цвет  жёлтый"), kBlack},
        {490.4, QStringLiteral("      490 нм    .49 мкм.  Цвет  голубой"), kWhite},
        {420.0, QStringLiteral("      420 нм    .42 мкм.  Цвет  фиолетовый"), kWhite},
    };
    for (const auto& c : cases) {
        // A click at y = -150 appends the readout to Label1. It sets the background to the picture
        // colour under the click and picks black or white text for it. 650.9 truncates to 650,
        // which is still orange, and 651.0 falls in red.
        f.Picture1_MouseDown(1, c.x, -150);
        EXPECT_EQ(f.Label1->caption(), kLineColourTask + kFirstTask + c.tail) << c.x;
        EXPECT_EQ(f.Label1->foreColor(), c.text) << c.x;
        EXPECT_EQ(f.Label1->backColor(), at(f, c.x, -150)) << c.x;
        EXPECT_NE(f.Label1->backColor(), kBlack);
    }
    // No marks outside the laboratory work.
    EXPECT_EQ(f.markCount, 0);
    EXPECT_EQ(at(f, 600, kMarkY), kBlack);
}

TEST_F(SpectraTest, LaboratoryMarksSurvivePassesUntilClear)
{
    // Laboratory mode with Na running, so clicks both read out and leave marks.
    Form5& f = open(kLaboratory);
    f.Check3->setValue(1);
    f.Command3_Click();
    const double xs[] = {450, 530, 700};
    for (double x : xs)
        f.Picture1_MouseDown(1, x, -150);
    EXPECT_EQ(f.markCount, 3);
    EXPECT_NE(at(f, 450, 75), kBlack);  // a fresh mark reaches up to y = 50
    // Three passes, to show that the marks are redrawn each time rather than erased.
    for (int i = 0; i < 3; ++i)
        services.advance(kPass);
    for (double x : xs) {
        EXPECT_NE(at(f, x, kMarkY), kBlack) << x;
        // A mark takes the band's colour under its click.
        EXPECT_EQ(at(f, x, kMarkY), at(f, x, -150)) << x;
    }
    EXPECT_EQ(at(f, 450, 75), kBlack);  // the passes draw them again from y = 100
    EXPECT_EQ(f.Label1->caption(), kPassText);

    // Clear removes the marks, puts the cleared instruction on a white Label1, keeps the mode in
    // Label5 and unticks every box.
    f.Command2_Click();
    EXPECT_EQ(f.markCount, 0);
    EXPECT_EQ(f.Label1->caption(), kLineColourTask + kClearedTask);
    EXPECT_EQ(f.Label1->backColor(), kWhite);
    EXPECT_EQ(f.Label5->caption(), kLaboratory);
    EXPECT_TRUE(allUnticked(f));
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);
    for (double x : xs)
        EXPECT_EQ(at(f, x, kMarkY), kBlack) << x;

    // A new run after the clear draws no marks, so the cleared marks are gone for good.
    f.Check1->setValue(1);
    f.Command3_Click();
    for (double x : xs)
        EXPECT_EQ(at(f, x, kMarkY), kBlack) << x;
}

TEST_F(SpectraTest, MarksStopAtTheLimitButTheReadoutGoesOn)
{
    Form5& f = open(kLaboratory);
    // Clicks at 400, 401, and so on fill the mark list to kMaxMarks.
    for (int i = 0; i < spectra::kMaxMarks; ++i)
        f.Picture1_MouseDown(1, 400 + i, -150);
    EXPECT_EQ(f.markCount, spectra::kMaxMarks);
    // One more click adds no mark and draws none at 700.5, yet Label1 still gets its readout.
    f.Picture1_MouseDown(1, 700.5, -150);
    EXPECT_EQ(f.markCount, spectra::kMaxMarks);
    EXPECT_TRUE(f.Label1->caption().endsWith(QStringLiteral("      700 нм    .7 мкм.  Цвет  красный")));
    EXPECT_EQ(at(f, 700.5, kMarkY), kBlack);
}

TEST_F(SpectraTest, ClearInTheDemonstrationLeavesShowingSet)
{
    Form5& f = open(kDemonstration);
    f.Check2->setValue(1);
    f.Command3_Click();
    f.Command2_Click();
    EXPECT_EQ(f.Label1->caption(), kDemoInstructions);
    EXPECT_EQ(f.Label5->caption(), kDemonstration);
    // In the demonstration, clear ends the run but leaves showing set. That is why the next
    // Command3 click only resets the button.
    EXPECT_TRUE(f.showing);
    EXPECT_FALSE(f.running);
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);

    f.Check2->setValue(1);
    f.Command3_Click();  // only resets the button
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Пуск"));
    f.Command3_Click();  // starts
    EXPECT_EQ(f.loopDepth(), 1);
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Стоп"));
}

TEST_F(SpectraTest, CheckBoxesNameTheirElementAndTheMixtureBoxTicksThree)
{
    Form5& f = open(kDemonstration);
    const struct {
        int box;
        const char* caption;
    } cases[] = {{1, " H"}, {2, " He"}, {3, " Na"}, {5, " Ne"}, {6, " Hg"},
                 {7, " Ar"}, {8, " Ca"}, {9, " Mg"}, {10, " Kr"}};
    for (const auto& c : cases) {
        f.check(c.box)->setValue(1);
        EXPECT_EQ(f.Label3->caption(), QString::fromLatin1(c.caption));
        f.Label3->setCaption(QString());
        f.check(c.box)->setValue(0);
        EXPECT_EQ(f.Label3->caption(), QString::fromLatin1(c.caption)) << "unticking names it too";
    }
    // The mixture box ticks boxes 1 to 3 and lists their symbols in Label3; unticking it unticks
    // all of them and empties Label3.
    f.Check4->setValue(1);
    EXPECT_EQ(f.Check1->value() + f.Check2->value() + f.Check3->value(), 3);
    EXPECT_EQ(f.Label3->caption(), QStringLiteral(" H He Na"));
    f.Check4->setValue(0);
    EXPECT_TRUE(allUnticked(f));
    EXPECT_EQ(f.Label3->caption(), QString());
}

// Mixture 7 is H, He and Na through the mixture box.
TEST_F(SpectraTest, QuizDrawsTheMixtureAndJudgesByTheLines)
{
    Form5& f = open(kDemonstration);
    const Colour band589 = at(f, 589, kAbsorptionY);
    f.Picture1_MouseDown(1, 700, -150);  // white text on red: the quiz brings back black on white
    // 0.65 lies in the seventh tenth, so the quiz draws mixture 7: the mixture box, which stands
    // for H, He and Na.
    services.scriptRandom({0.65});
    // Starting the quiz resets Label1 to black on white, leaves Command3 reading "Пуск", unticks
    // every box and draws the mixture's emission lines.
    f.Command1_Click();
    EXPECT_EQ(f.mixtureNumber, 7);
    EXPECT_EQ(f.Label1->caption(), kMixtureInstructions);
    EXPECT_EQ(f.Label1->backColor(), kWhite);
    EXPECT_EQ(f.Label1->foreColor(), kBlack);
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Пуск"));
    EXPECT_TRUE(allUnticked(f));
    EXPECT_EQ(at(f, 589, kEmissionY), band589);
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);  // H
    EXPECT_NE(at(f, 707, kEmissionY), kBlack);  // He
    EXPECT_EQ(at(f, 589, kAbsorptionY), band589);        // emission lines only
    EXPECT_EQ(at(f, 725, kEmissionY), kBlack);           // no neon yet

    // A snapshot of the mixture, compared after a correct guess.
    const QImage mixture = picture(f);
    f.Check1->setValue(1);  // hydrogen is in the mixture: nothing changes
    services.advance(kPass);
    EXPECT_EQ(picture(f), mixture);
    // The tick is consumed by the pass, and the box is unticked again.
    EXPECT_TRUE(allUnticked(f));

    f.Check5->setValue(1);  // neon is not: its lines appear, and stay
    services.advance(kPass);
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);
    services.advance(kPass);
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);

    f.Command3_Click();  // reads "Пуск": ends the quiz
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_FALSE(f.mixtureMode);
    EXPECT_EQ(f.Label3->caption(), QString());
    EXPECT_NE(at(f, 725, kEmissionY), kBlack);  // the last drawing stays
}

TEST_F(SpectraTest, EveryMixtureNumberDrawsItsGases)
{
    Form5& f = open(kDemonstration);
    for (int n = 1; n <= spectra::kMixtureCount; ++n) {
        // (n - 1) / 10 + 0.05 is the middle of the nth tenth; for example, n = 3 gives 0.25, which
        // is mixture 3.
        services.scriptRandom({(n - 1) / 10.0 + 0.05});
        f.Command1_Click();
        ASSERT_EQ(f.mixtureNumber, n);
        std::vector<int> boxes = spectra::mixtureCheckBoxes(n);
        ASSERT_FALSE(boxes.empty());
        // The mixture box is replaced by the three gases it ticks.
        if (boxes == std::vector<int>{spectra::kMixtureBox})
            boxes = {1, 2, 3};
        int lit = 0;
        for (int box : boxes)
            for (int nm : spectra::gasOfCheckBox(box)->nm) {
                EXPECT_NE(at(f, nm, kEmissionY), kBlack) << "mixture " << n << " line " << nm;
                ++lit;
            }
        EXPECT_GT(lit, 0);
        // Clear between mixtures. After the drain, 656 nm is black, so no mixture's lines carry
        // over into the next.
        f.Command2_Click();
        drain(f);
        ASSERT_EQ(f.loopDepth(), 0);
        EXPECT_EQ(at(f, 656, kEmissionY), kBlack);
    }
}

TEST_F(SpectraTest, QuizEndsByEveryWayOut)
{
    const struct {
        const char* name;
        void (*end)(Form5&);
    } ways[] = {
        {"Пуск", [](Form5& f) { f.Command3_Click(); }},
        {"Очистить", [](Form5& f) { f.Command2_Click(); }},
        {"leaving", [](Form5& f) { f.Hide(); }},
    };
    for (const auto& way : ways) {
        Form5& f = open(kLaboratory);
        // 0.0 gives mixture 1.
        services.scriptRandom({0.0});
        f.Command1_Click();
        services.advance(kPass);
        EXPECT_EQ(f.Label1->caption(), kPassText) << way.name;  // a laboratory pass replaces the instruction
        // The Ar tick is still pending when the quiz ends; every way out must untick it and empty
        // Label3.
        f.Check7->setValue(1);
        way.end(f);
        drain(f);
        EXPECT_EQ(f.loopDepth(), 0) << way.name;
        EXPECT_TRUE(allUnticked(f)) << way.name;
        EXPECT_EQ(f.Label3->caption(), QString()) << way.name;
    }
}

TEST_F(SpectraTest, QuizInsideARunningDisplayEndsBothLoops)
{
    Form5& f = open(kDemonstration);
    f.Check3->setValue(1);
    f.Command3_Click();
    services.scriptRandom({0.0});  // H, He, Kr
    // The quiz starts its own loop inside the running display, giving two nested loops.
    f.Command1_Click();
    EXPECT_EQ(f.loopDepth(), 2);
    EXPECT_EQ(at(f, 590, kEmissionY), kBlack);  // the quiz erased the display first
    services.advance(kPass);
    // Both loops survive a pass.
    EXPECT_EQ(f.loopDepth(), 2);

    f.Command3_Click();  // stop branch: clears running and the quiz mode
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);  // neither loop erased the quiz's drawing
    EXPECT_EQ(f.Label3->caption(), QString());
}

TEST_F(SpectraTest, StartFromInsideAStoppingLoopNestsAndBothEnd)
{
    Form5& f = open(kDemonstration);
    f.Check1->setValue(1);
    f.Command3_Click();
    f.Command3_Click();  // stop: the loop is still in its wait
    f.Command3_Click();  // start again before it has ended
    // The stopped loop is still in its wait, and a new loop has started on top of it.
    EXPECT_EQ(f.loopDepth(), 2);
    EXPECT_EQ(f.Command3->caption(), QStringLiteral("Стоп"));
    services.advance(kPass);
    EXPECT_EQ(f.loopDepth(), 2);
    // A single stop click ends both loops once they wake.
    f.Command3_Click();
    drain(f);
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_NE(at(f, 656, kEmissionY), kBlack);
}

TEST_F(SpectraTest, LeavingEndsTheDisplayAfterItsPass)
{
    Form5& f = open(kDemonstration);
    f.Check6->setValue(1);
    f.Command3_Click();
    // The press is at (5, 5) in window coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), f.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &press);  // an empty place of the window
    // Leaving hides the form and clears running at once. The loop still finishes its current wait,
    // so depth stays 1 until the next pass.
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.running);
    EXPECT_EQ(f.loopDepth(), 1);
    services.advance(kPass);
    EXPECT_EQ(f.loopDepth(), 0);
    EXPECT_EQ(f.Check6->value(), 1);  // ticks are kept for the next visit
}

}  // namespace
