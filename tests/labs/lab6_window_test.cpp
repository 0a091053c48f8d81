/*
 * Drives the Lab 6 window (Form9) through its widgets and handlers and checks what it shows
 * against the model in labs/model/lab6.h. Images are compared exactly, either against a scale
 * drawn afresh by lab6::drawScale or against the bare grating spectrum resource, which lines are
 * measured against. The fixture first fills the workbench (Form1) legs and only then gets Form9,
 * so the window loads those values. runCheck fills the input fields and then presses Command3.
 * Several tests depend on their order of steps, because each action starts from the state the
 * previous one left.
 */
#include "app/main_window.h"
#include "app/text_windows.h"
#include "labs/lab6_texts.h"
#include "labs/lab6_window.h"
#include "labs/model/lab6.h"
#include "resources/grating_spectrum.h"
#include "support/window_fixture.h"
#include "workbench/workbench_window.h"

#include <QTest>

using lab6::ScaleCase;

namespace {

// The white scale as it should look for a case, drawn on a fresh surface like the window's.
QImage expectedScale(const Form9& form, ScaleCase c)
{
    // The surface copies Picture2's pixel size, colours and 8.25 pt regular font, so the exact
    // image comparisons pass only if the window draws its scale with these same settings.
    Surface reference(form.Picture2->surface().pixelSize(), kWhite);
    reference.ForeColor = kBlack;
    reference.setFontSize(8.25);
    reference.setFontBold(false);
    lab6::drawScale(reference, c);
    return reference.image();
}

// The pixels of one spectrum row (user y) that differ from the bare picture, as [first, last] columns.
std::vector<int> changedColumns(const Form9& form, double y)
{
    // Every column of the row is compared with the resource, not with an earlier window image. The
    // result is in ascending order, so front() and back() are the first and last changed columns.
    const Surface& s = form.Picture1->surface();
    const int row = static_cast<int>(s.toPixel(0, y).y());
    std::vector<int> columns;
    for (int x = 0; x < s.pixelSize().width(); ++x)
        if (s.image().pixel(x, row) != resources::gratingSpectrum().pixel(x, row))
            columns.push_back(x);
    return columns;
}

// Maps a wavelength to a Picture1 pixel column. Only x matters here, and the fraction is cut off.
int columnOf(const Form9& form, double nm) { return static_cast<int>(form.Picture1->surface().toPixel(nm, 0).x()); }

// The bare picture's colour at a wavelength, in the colour band above the white scale.
Colour pictureColour(const Form9& form, double nm)
{
    // Reads the resource rather than the window surface, so lines drawn on the window cannot
    // change the reference colour.
    const QPointF at = form.Picture1->surface().toPixel(nm, -100);
    return fromQRgb(resources::gratingSpectrum().pixel(static_cast<int>(at.x()), static_cast<int>(at.y())));
}

}  // namespace

// Each test gets its windows from the fixture's forms. Tests that loop call open() again and rely
// on Command2 to clear lines left by the previous case.
class Lab6Window : public WindowTest {
protected:
    // Opens Lab 6 after the workbench measured leg Y = b and has leg X = a.
    Form9& open(const QString& legY = QStringLiteral("27.3"))
    {
        // Set before get<Form9>() so that loading reads them: Text2 becomes the window's Text1 (b)
        // and Text3 becomes its Text2 (a).
        Form1& bench = forms->get<Form1>();
        bench.Text2->setText(legY);
        bench.Text3->setText(QStringLiteral("500"));
        return forms->get<Form9>();
    }
    // Fills the fields and presses "Пуск".
    void runCheck(Form9& form, const QString& pupil, const QString& b = QStringLiteral("27.3"),
                  const QString& k = QStringLiteral("1"), const QString& a = QStringLiteral("500"))
    {
        // Text5 is blanked first, so any result read after the click comes from this press.
        form.Text1->setText(b);
        form.Text2->setText(a);
        form.Text6->setText(k);
        form.Text4->setText(pupil);
        form.Text5->setText(QString());
        form.Command3->click();
    }
};

TEST_F(Lab6Window, LoadTakesTheWorkbenchValuesAndDrawsScaleA)
{
    Form9& form = open();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("27.3"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0.01"));
    EXPECT_EQ(form.Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label2->caption(), QStringLiteral("Ширина щели каллиматора  .3 мм"));
    EXPECT_EQ(form.Label8->caption(), lab6::text::kLoadMessage);
    EXPECT_FALSE(form.readoutOn);
    EXPECT_EQ(form.Picture1->surface().pixelSize(), QSize(757, 232));
    // The user scale is 378..772 nm across and -200..200 up. The tests below use y = -150 for
    // absorption lines and y = 100 for emission lines.
    EXPECT_EQ(form.Picture1->surface().scale(), (Surface::Rect{378, -200, 772, 200}));
    EXPECT_EQ(form.Picture1->surface().image(), resources::gratingSpectrum());

    const QImage scaleA = expectedScale(form, ScaleCase::A);
    EXPECT_EQ(form.Picture2->surface().image(), scaleA);
    // Readout mode is switched on by hand so the test can show that Command4 turns it off while
    // redrawing scale A unchanged.
    form.readoutOn = true;
    form.Command4->click();
    EXPECT_EQ(form.Picture2->surface().image(), scaleA);
    EXPECT_FALSE(form.readoutOn);
}

// The order field is compared as text. So "2" gives B, an empty field gives None, "1" gives A, and
// appending "2" to make "12" gives None again.
TEST_F(Lab6Window, EveryKeystrokeInKRedrawsTheScale)
{
    Form9& form = open();
    form.Text6->selectAll();
    QTest::keyClicks(form.Text6, QStringLiteral("2"));
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::B));

    form.Text6->selectAll();
    QTest::keyClick(form.Text6, Qt::Key_Backspace);
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::None));
    QTest::keyClicks(form.Text6, QStringLiteral("1"));
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::A));
    QTest::keyClicks(form.Text6, QStringLiteral("2"));
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::None));

    // setText triggers the redraw too, not only typed keys. d = 0.0067 with k = 2 gives scale D.
    form.Text6->setText(QStringLiteral("2"));
    form.Text3->setText(QStringLiteral("0.0067"));
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::D));
}

TEST_F(Lab6Window, ClickOnTheScaleReadsBOnlyForTheExactTexts)
{
    // Both workbench legs are empty here, so the b shown afterwards can only come from the click.
    Form9& form = open(QString());
    // A real click: 400 of 757 pixels across 19..38.6 mm is 29.36 mm.
    QTest::mouseClick(form.Picture2, Qt::LeftButton, {}, QPoint(400, 10));
    // 29.36 mm is cut, not rounded, to a tenth, and it is written with a leading space and a
    // point.
    EXPECT_EQ(form.Text1->text(), QStringLiteral(" 29.3"));

    form.Text6->setText(QStringLiteral("2"));
    form.Picture2_MouseDown(2, 27.35, 5);
    EXPECT_EQ(form.Text1->text(), QStringLiteral(" 54.6"));

    form.Text6->setText(QStringLiteral("1"));
    // Text3 typed as 0.010 still draws scale A, yet the click below leaves Text1 as it was.
    form.Text3->setText(QStringLiteral("0.010"));
    EXPECT_EQ(form.Picture2->surface().image(), expectedScale(form, ScaleCase::A));
    form.Text1->setText(QStringLiteral("7"));
    form.Picture2_MouseDown(1, 27.35, 5);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("7"));
}

TEST_F(Lab6Window, CheckShowsValueLinesAndSign)
{
    struct Case {
        const char* pupil;
        const char* text5;
        const char* sign;
        bool absorption;
        // Decides whether an emission line is expected at the pupil's value. The value must lie
        // inside 378..772 to be drawn.
        double emissionNm;  // 0: no emission line
    };
    const Case cases[] = {
        {"0.55", " .546 мкм", " >", true, 550},
        {"0.546", " .546 мкм", " =", true, 546},
        {"0.52", "Вычислите точнее", " <", false, 520},
        {"0.3", "Вычислите точнее", " <", false, 0},     // ultraviolet: off the picture
        {"0.8", "Вычислите точнее", " >", false, 0},     // infrared
        {" ", "Вычислите точнее", " <", false, 0},       // the initial blank counts as 0
    };
    // The computed value is 546 nm (b = 27.3, k = 1, a = 500, d = 0.01). Within 25 nm, the
    // absorption line at 546 is drawn and the text shows .546 µm. Otherwise it shows "Вычислите
    // точнее" and no absorption line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pupil);
        Form9& form = open();
        // Clears the previous case's lines so changedColumns sees only this check's drawing.
        form.Command2->click();
        runCheck(form, QString::fromUtf8(c.pupil));
        EXPECT_EQ(form.Text5->text(), QString::fromUtf8(c.text5));
        EXPECT_EQ(form.Label7->caption(), QString::fromUtf8(c.sign));
        EXPECT_EQ(form.Label8->caption(), lab6::text::kStartMessageA);
        EXPECT_EQ(form.computedNm, 546);

        const Surface& s = form.Picture1->surface();
        EXPECT_EQ(s.Point(546, -150) == kBlack, c.absorption);
        EXPECT_EQ(changedColumns(form, -150).empty(), !c.absorption);
        const auto emission = changedColumns(form, 100);
        if (c.emissionNm > 0) {
            ASSERT_FALSE(emission.empty());
            // Lines are as wide as the slit, three columns at the default 0.3 mm, so the first
            // changed column lies within two of the wavelength's column.
            EXPECT_NEAR(emission.front(), columnOf(form, c.emissionNm), 2);
            // The emission line takes the colour of the spectrum at that wavelength.
            EXPECT_EQ(s.Point(c.emissionNm, 100), pictureColour(form, c.emissionNm));
        } else {
            EXPECT_TRUE(emission.empty());
        }
    }
}

TEST_F(Lab6Window, LinesAreAsWideAsTheSlit)
{
    Form9& form = open();
    // A 0.7 mm slit gives seven contiguous columns, since back minus front is 6. Moving the scroll
    // bar also turns readout mode on, and the check press turns it off.
    form.HScroll1->setValue(7);
    EXPECT_EQ(form.Label2->caption(), QStringLiteral("Ширина щели каллиматора  .7 мм"));
    runCheck(form, QStringLiteral("0.55"));
    EXPECT_FALSE(form.readoutOn);
    const auto absorption = changedColumns(form, -150);
    const auto emission = changedColumns(form, 100);
    ASSERT_EQ(absorption.size(), 7u);
    EXPECT_EQ(absorption.back() - absorption.front(), 6);
    ASSERT_EQ(emission.size(), 7u);
    EXPECT_EQ(emission.back() - emission.front(), 6);
    // The pen width goes back to one pixel after the wide lines are drawn.
    EXPECT_EQ(form.Picture1->surface().DrawWidth, 1);
}

TEST_F(Lab6Window, SecondStartOrEnterResetsTheFields)
{
    Form9& form = open();
    runCheck(form, QStringLiteral("0.55"));
    // A second press with no new input resets instead of checking. The sign then reads " <", as
    // for a blank value.
    form.Command3->click();
    EXPECT_EQ(form.Text4->text(), QString());
    EXPECT_EQ(form.Text5->text(), QString());
    EXPECT_EQ(form.Label8->caption(), lab6::text::kResetMessageA);
    EXPECT_EQ(form.Label7->caption(), QStringLiteral(" <"));

    // Enter in Text4 acts as Start. It gives the B variant of the start message, and a second
    // Enter resets with its own prompt.
    QTest::keyClicks(form.Text4, QStringLiteral("0.55"));
    QTest::keyClick(form.Text4, Qt::Key_Return);
    EXPECT_EQ(form.Text5->text(), QStringLiteral(" .546 мкм"));
    EXPECT_EQ(form.Label8->caption(), lab6::text::kStartMessageB);
    QTest::keyClick(form.Text4, Qt::Key_Return);
    EXPECT_EQ(form.Text4->text(), QString());
    EXPECT_EQ(form.Label8->caption(), QStringLiteral("Введите длину волны (Координата b) и нажмите Пуск или Enter!"));
}

TEST_F(Lab6Window, CheckWithoutKOrAShowsNoValueAndDrawsNothing)
{
    struct Case {
        const char* k;
        const char* a;
    };
    // k of zero or empty, and a empty or not a number, are all refused before any drawing: no sign
    // and an unchanged spectrum.
    const Case cases[] = {{"0", "500"}, {"", "500"}, {"1", ""}, {"1", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.k) + " / " + c.a);
        Form9& form = open();
        form.Command2->click();
        runCheck(form, QStringLiteral("0.55"), QStringLiteral("27.3"), QString::fromUtf8(c.k),
                 QString::fromUtf8(c.a));
        EXPECT_EQ(form.Text5->text(), QStringLiteral("Введите k и a"));
        EXPECT_EQ(form.Label7->caption(), QString());
        EXPECT_EQ(form.Picture1->surface().image(), resources::gratingSpectrum());
        // The next press starts over, as after any finished check.
        form.Command3->click();
        EXPECT_EQ(form.Text5->text(), QString());
        EXPECT_EQ(form.Label8->caption(), lab6::text::kResetMessageA);
    }
}

TEST_F(Lab6Window, ClickOnTheSpectrumPaintsThePanelAndReadsOutInReadoutMode)
{
    Form9& form = open();
    // Outside readout mode a click only paints the panel with the clicked pixel's colour. The
    // caption stays the load message.
    form.Picture1_MouseDown(1, 600, -150);
    EXPECT_EQ(form.Label8->backColor(), form.Picture1->surface().Point(600, -150));
    EXPECT_EQ(form.Label8->caption(), lab6::text::kLoadMessage);

    form.HScroll1->setValue(4);
    ASSERT_TRUE(form.readoutOn);
    struct Case {
        double x;
        const char* readout;
        Colour fore;
    };
    // The nanometres are cut to whole numbers (490.7 reads 490) and the micrometres lose their
    // leading zero (.49). The text colour follows the colour band.
    const Case cases[] = {
        {490.7, " 490 нм    .49 мкм.  Цвет  голубой", kWhite},
        {635.0, " 635 нм    .635 мкм.  Цвет  оранжевый", kWhite},
        {600, " 600 нм    .6 мкм.  Цвет  жёлтый", kBlack},
        {546.9, " 546 нм    .546 мкм.  Цвет  зелёный", kBlack},
    };
    for (const Case& c : cases) {
        form.Picture1_MouseDown(1, c.x, -150);
        EXPECT_EQ(form.Label8->caption(), QString::fromUtf8(c.readout));
        EXPECT_EQ(form.Label8->foreColor(), c.fore) << c.x;
        EXPECT_EQ(form.Label8->backColor(), form.Picture1->surface().Point(c.x, -150));
        EXPECT_NE(form.Label8->backColor(), kBlack);
    }

    // After clearing, a click still paints the panel, but the caption stays the clear message and
    // no readout is written.
    form.Command2->click();
    form.Picture1_MouseDown(1, 650, -150);
    EXPECT_EQ(form.Label8->caption(), lab6::text::kClearMessage);
    EXPECT_EQ(form.Label8->backColor(), form.Picture1->surface().Point(650, -150));
}

TEST_F(Lab6Window, ReadoutModeSwitches)
{
    Form9& form = open();
    // The window is shown so that real mouse clicks reach the labels.
    form.show();
    struct Case {
        std::function<void()> act;
        bool readout;
    };
    // Clicks on Label11 or Label3, a scroll-bar change and Label11_Click turn readout mode on.
    // Command1, a key in Text4, Command5 and a change to d turn it off. Each case acts on the
    // state the case before it left.
    const Case cases[] = {
        {[&] { QTest::mouseClick(form.Label11, Qt::LeftButton); }, true},
        {[&] { form.Command1->click(); }, false},
        {[&] { QTest::mouseClick(form.Label3, Qt::LeftButton); }, true},
        {[&] { QTest::keyClick(form.Text4, Qt::Key_A); }, false},
        {[&] { form.HScroll1->setValue(9); }, true},
        {[&] { form.Command5->click(); }, false},
        {[&] { form.Label11_Click(); }, true},
        {[&] { form.Text3->setText(QStringLiteral("0.0067")); }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].act();
        EXPECT_EQ(form.readoutOn, cases[i].readout) << i;
    }
    // Clicks on the labels stay on the labels: the window is still open.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Lab6Window, ClearingRemovesLinesAndTheTwoValuesOnly)
{
    Form9& form = open();
    runCheck(form, QStringLiteral("0.55"));
    // Painting the panel first makes the white background checked below a real reset, not the
    // initial state.
    form.Picture1_MouseDown(1, 500, -150);
    const QImage scale = form.Picture2->surface().image();
    form.Command2->click();
    EXPECT_EQ(form.Picture1->surface().image(), resources::gratingSpectrum());
    EXPECT_EQ(form.Text4->text(), QString());
    EXPECT_EQ(form.Text5->text(), QString());
    // The measured leg, a, d and k survive clearing, as do the sign and the scale image.
    EXPECT_EQ(form.Text1->text(), QStringLiteral("27.3"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("0.01"));
    EXPECT_EQ(form.Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label7->caption(), QStringLiteral(" >"));
    EXPECT_EQ(form.Picture2->surface().image(), scale);
    EXPECT_EQ(form.Label8->backColor(), kWhite);
    EXPECT_EQ(form.Label8->foreColor(), kBlack);
    EXPECT_EQ(form.Label8->caption(),
              QStringLiteral("Введите k - порядок спектра, введите 'b' (нажмите 'Координата b' и на белой шкале "
                             "кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно.  "
                             "Допускается погрешность 0,02 мкм.  Нажмите Пуск."));
}

TEST_F(Lab6Window, HelpButtonTogglesTasksAndHelpAndQuestionsShow)
{
    Form9& form = open();
    form.Picture1_MouseDown(1, 500, -150);
    // Command1 alternates between tasks and help. Its caption names what the next press will show.
    form.Command1->click();
    EXPECT_EQ(form.Command1->caption(), QStringLiteral("Задание"));
    EXPECT_TRUE(form.Label8->caption().startsWith(
        QStringLiteral("1) Вычислите длину волны зелёного света в спектре 1-го порядка.        2) ")));
    EXPECT_TRUE(form.Label8->caption().endsWith(QStringLiteral("работой. Нажмите кнопку Задание")));
    // At 96 dpi, 12 pt is 12·96/72 = 16 px and 11 pt is 14.67 px, rounded to 15.
    EXPECT_EQ(form.Label8->font().pixelSize(), 16);  // 12 pt
    EXPECT_EQ(form.Label8->backColor(), kWhite);

    form.Command1->click();
    EXPECT_EQ(form.Command1->caption(), QStringLiteral("Справка"));
    EXPECT_TRUE(form.Label8->caption().startsWith(QStringLiteral("Выполните работу по описанию в учебнике. Введите k")));
    EXPECT_TRUE(form.Label8->caption().endsWith(QStringLiteral("работой. Результаты выпишите в таблицу в мкм. Нажмите кнопку Справка.")));
    EXPECT_EQ(form.Label8->font().pixelSize(), 15);  // 11 pt

    form.Command5->click();
    EXPECT_EQ(form.Label8->caption(),
              QStringLiteral("1) Почему лучи красного света отклоняются на больший угол?                    2) Для "
                             "спектра какого порядка вычисления будут точнее и почему? 3) Чем отличается "
                             "дифракционный спектр от дисперсионного? "));
    EXPECT_EQ(form.Label8->font().pixelSize(), 16);
}

TEST_F(Lab6Window, EmptyPlaceReturnsToTheWorkbenchAndBadgeOpensAbout)
{
    Form9& form = open();
    forms->get<MainWindow>().Show();
    form.Show();
    // The badge opens the About window and leaves Lab 6 open.
    QTest::mouseClick(form.Image1, Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    EXPECT_TRUE(form.isVisible());

    // A click on an empty place of the window hides it, shows the workbench and keeps the main
    // window hidden.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(990, 500));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(forms->get<Form1>().isVisible());
    EXPECT_FALSE(forms->get<MainWindow>().isVisible());
}
