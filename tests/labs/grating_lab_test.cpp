// SPDX-License-Identifier: GPL-3.0-or-later
// The grating lab driven as a pupil does: typed fields, buttons, keys and clicks on the
// white scale and the spectrum; what it shows is read from texts, colours and pixels.

#include "app/main_window.h"
#include "app/text_windows.h"
#include "labs/grating_lab.h"
#include "labs/grating_lab_texts.h"
#include "labs/model/lab6.h"
#include "labs/model/lab6_scenes.h"
#include "optics/colour_model.h"
#include "platform/model/conversions.h"
#include "resources/grating_spectrum.h"
#include "support/controls_by_name.h"
#include "support/lab_pixels.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QTest>
#include <cmath>
#include <functional>

using lab6::ScaleCase;

namespace {

// ShownPicture wraps a named picture widget, so a test can read its shown image and map between
// the picture's user coordinates and its pixels; the spectrum and the white scale are the two
// pictures the lab draws on.
ShownPicture spectrum(const GratingLab& form) { return ShownPicture(named<PictureWidget>(form, "spectrumPicture")); }
ShownPicture whiteScale(const GratingLab& form) { return ShownPicture(named<PictureWidget>(form, "whiteScale")); }

// The white scale as it should look for a case, painted by a scene of its own.
QImage expectedScale(const GratingLab& form, ScaleCase c)
{
    // A separate ScaleScene shown with the same case paints the reference; rendering it at the
    // widget's design size makes a pixel-for-pixel comparison with whiteScale(form).image()
    // possible.
    lab6::ScaleScene reference;
    reference.show(c);
    return SceneImage(reference, named<PictureWidget>(form, "whiteScale").designSize()).image();
}

// The bare picture at its design size.
const QImage& bareSpectrum()
{
    // The function-local static builds the bare picture once for all tests; changedColumns
    // compares the shown spectrum with it, so any line the lab draws shows up as differing pixels.
    static const QImage picture = resources::gratingSpectrum().design();
    return picture;
}

// The pixels of one spectrum row (user y) that differ from the bare picture, as [first, last] columns.
std::vector<int> changedColumns(const GratingLab& form, double y)
{
    const ShownPicture s = spectrum(form);
    // Only the row of the mapped point is used (x = 0 is arbitrary); the cast truncates the pixel
    // y.
    const int row = static_cast<int>(s.toPixel(0, y).y());
    const QImage shown = s.image();
    // Columns are pushed in increasing x, so front() and back() are the leftmost and rightmost
    // changed pixels, and an empty result means nothing was drawn in that row.
    std::vector<int> columns;
    for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, row) != bareSpectrum().pixel(x, row))
            columns.push_back(x);
    return columns;
}

// The spectrum's user x is the wavelength in nm, so this is the pixel column where that wavelength
// is shown.
int columnOf(const GratingLab& form, double nm) { return static_cast<int>(spectrum(form).toPixel(nm, 0).x()); }

// The bare picture's colour at a wavelength, in the colour band above the white scale.
QRgb pictureColour(const GratingLab& form, double nm)
{
    // The colour is read from the bare picture, not from the shown one, so a black line already
    // drawn over the band cannot change the expected colour.
    const QPointF at = spectrum(form).toPixel(nm, -100);
    return bareSpectrum().pixel(static_cast<int>(at.x()), static_cast<int>(at.y()));
}

}  // namespace

// Each test opens the lab through the navigator and reaches its controls by object name through
// the helpers below.
class Lab6Window : public WindowTest {
protected:
    // Opens Lab 6 as the workbench does after measuring leg Y = b with leg X = a = 500.
    GratingLab& open(std::optional<double> legYMm = 27.3)
    {
        // The Load test reads 0.01, b and 500 back as the period, coordinate b and distance
        // fields.
        navigator->openGratingLab({0.01, legYMm, 500.0, 1.0});
        GratingLab& form = forms->get<GratingLab>();
        // The form stays hidden; the tests that need it on screen show it themselves.
        form.hide();
        return form;
    }
    TextField& field(GratingLab& form, const char* name) { return named<TextField>(form, name); }
    Label& panel(GratingLab& form) { return named<Label>(form, "messagePanel"); }
    Label& sign(GratingLab& form) { return named<Label>(form, "comparisonSign"); }
    TextArea& computed(GratingLab& form) { return named<TextArea>(form, "computedBox"); }
    Button& button(GratingLab& form, const char* name) { return named<Button>(form, name); }
    void clickSpectrum(GratingLab& form, double x, double y = -150)
    {
        // The press is emitted in the picture's user coordinates; the default y = -150 is the row
        // where the tests look for the absorption line and take the panel colour.
        emit named<PictureWidget>(form, "spectrumPicture").pressed(Qt::LeftButton, QPointF(x, y));
    }
    // Only x is read back as a position on the scale; y = 5 just puts the press on the scale.
    void clickScale(GratingLab& form, double x) { emit named<PictureWidget>(form, "whiteScale").pressed(Qt::LeftButton, QPointF(x, 5)); }
    // Whether a click on the spectrum now prints its readout (the click recolours the panel).
    bool readsOut(GratingLab& form)
    {
        // Emptying the caption first keeps a readout left by an earlier click from passing the
        // check; 546.5 is cut to whole nanometres, so a readout begins "546 нм", as 546.9 does in
        // the click test.
        panel(form).setCaption(QString());
        clickSpectrum(form, 546.5);
        const bool readout = panel(form).text().startsWith(QStringLiteral("546 нм"));
        return readout;
    }
    // Fills the fields and presses "Пуск".
    void runCheck(GratingLab& form, const QString& pupil, const QString& b = QStringLiteral("27.3"),
                  const QString& k = QStringLiteral("1"), const QString& a = QStringLiteral("500"))
    {
        // Setting the texts runs the fields' change handlers; the computed box is emptied so the
        // test sees only what this press writes.
        field(form, "coordinateBBox").setText(b);
        field(form, "distanceBox").setText(a);
        field(form, "orderBox").setText(k);
        field(form, "wavelengthBox").setText(pupil);
        computed(form).setText(QString());
        button(form, "startButton").click();
    }
};

TEST_F(Lab6Window, LoadTakesTheWorkbenchValuesAndDrawsScaleA)
{
    // The load test: workbench values come back with a decimal comma, the spectrum is 757×232
    // pixels spanning 378..772 nm and -200..200, nothing is drawn on it, and scale A is shown.
    GratingLab& form = open();
    EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("27,3"));
    EXPECT_EQ(field(form, "distanceBox").text(), QStringLiteral("500"));
    EXPECT_EQ(field(form, "periodBox").text(), QStringLiteral("0,01"));
    EXPECT_EQ(field(form, "orderBox").text(), QStringLiteral("1"));
    EXPECT_EQ(named<Label>(form, "slitLabel").text(), QStringLiteral("Ширина щели коллиматора 0,3 мм"));
    EXPECT_EQ(panel(form).text(), lab6::text::kLoadMessage);
    EXPECT_EQ(named<PictureWidget>(form, "spectrumPicture").designSize(), QSize(757, 232));
    EXPECT_EQ(spectrum(form).userRect(), (UserRect{378, -200, 772, 200}));
    EXPECT_EQ(spectrum(form).image(), bareSpectrum());

    const QImage scaleA = expectedScale(form, ScaleCase::A);
    EXPECT_EQ(whiteScale(form).image(), scaleA);
    // Readout is off after loading; a title click turns it on, and the scale button turns it off
    // again while redrawing the same scale A.
    EXPECT_FALSE(readsOut(form));
    emit named<Label>(form, "titleLabel").clicked();
    EXPECT_TRUE(readsOut(form));
    button(form, "scaleButton").click();
    EXPECT_EQ(whiteScale(form).image(), scaleA);
    EXPECT_FALSE(readsOut(form));
}

TEST_F(Lab6Window, EveryKeystrokeInKRedrawsTheScale)
{
    GratingLab& form = open();
    field(form, "orderBox").selectAll();
    // Each key in orderBox redraws the scale at once, with no press of a button: k = 2 here gives
    // scale B.
    QTest::keyClicks(&field(form, "orderBox"), QStringLiteral("2"));
    EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::B));

    field(form, "orderBox").selectAll();
    // An empty k gives no scale (None).
    QTest::keyClick(&field(form, "orderBox"), Qt::Key_Backspace);
    EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::None));
    QTest::keyClicks(&field(form, "orderBox"), QStringLiteral("1"));
    EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::A));
    // Typing "2" after "1" makes the field "12", an order with no scale.
    QTest::keyClicks(&field(form, "orderBox"), QStringLiteral("2"));
    EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::None));

    field(form, "orderBox").setText(QStringLiteral("2"));
    field(form, "periodBox").setText(QStringLiteral("0.0067"));
    EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::D));
}

// Every scale drawn also reads: d typed with a comma, or as 0.010, is the same number.
TEST_F(Lab6Window, ClickOnTheScaleReadsBWheneverAScaleIsDrawn)
{
    // No b is passed from the workbench here, so every value in coordinateBBox comes from a click.
    GratingLab& form = open(std::nullopt);
    // A real click: 400 of 757 pixels across 18.9..38.6 mm is 29.3 mm.
    QTest::mouseClick(&named<PictureWidget>(form, "whiteScale"), Qt::LeftButton, {}, QPoint(400, 10));
    // Written with the decimal comma.
    EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("29,3"));

    field(form, "orderBox").setText(QStringLiteral("2"));
    // With d = 0.01 and k = 2 the labels show twice the position (labelFactor 2 below): the double
    // nearest 27.35 lies just under it, so doubled and cut down to tenths it is written as 54,6,
    // and undoubled as 27,3 in the loop.
    clickScale(form, 27.35);
    EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("54,6"));

    field(form, "orderBox").setText(QStringLiteral("1"));
    // Both spellings of d must give scale A and the same reading; b is set to 7 first, so an
    // unchanged field would show that the click did nothing.
    for (const char* period : {"0.010", "0,01"}) {
        field(form, "periodBox").setText(QString::fromUtf8(period));
        EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::A)) << period;
        field(form, "coordinateBBox").setText(QStringLiteral("7"));
        clickScale(form, 27.35);
        EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("27,3")) << period;
    }
    field(form, "periodBox").setText(QStringLiteral("0,02"));  // no scale for this grating
    field(form, "coordinateBBox").setText(QStringLiteral("7"));
    // With no scale drawn the click leaves b at 7.
    clickScale(form, 27.35);
    EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("7"));
}

// The scale and the spectrum are drawn from one geometry: the scale's mark under the
// column where the spectrum shows λ reads back λ, and a click there writes a b within
// one reading step (0.1 mm of the labels, cut down) of that λ's b = λ·k·a/d.
TEST_F(Lab6Window, ScaleUnderAColourOfTheSpectrumReadsItsWavelength)
{
    GratingLab& form = open(std::nullopt);
    const PictureWidget& scaleBox = named<PictureWidget>(form, "whiteScale");
    constexpr double a = 500;
    const struct {
        const char* period;
        const char* order;
        int labelFactor;  // the labels show this many times the position (d = 0.01, k = 2)
    } scales[] = {{"0.01", "1", 1}, {"0.01", "2", 2}, {"0.0067", "1", 1}, {"0.0067", "2", 1}};
    for (const auto& scale : scales) {
        field(form, "periodBox").setText(QString::fromUtf8(scale.period));
        field(form, "orderBox").setText(QString::fromUtf8(scale.order));
        const double d = num::typedNumber(QString::fromUtf8(scale.period));
        const double k = num::typedNumber(QString::fromUtf8(scale.order));
        for (double nm : {385.0, 436.0, 486.0, 546.0, 589.0, 656.0, 700.0, 760.0}) {
            SCOPED_TRACE(QStringLiteral("d %1, k %2, %3 nm").arg(scale.period, scale.order).arg(nm).toStdString());
            // The column of λ on the spectrum, and the same place on the scale inside it.
            const double column = std::floor(spectrum(form).toPixel(nm, 0).x()) + 0.5;
            const double x = whiteScale(form).toUser(QPointF(column - scaleBox.x(), 0)).x();
            // Inverts b = λ·k·a/d with λ in nm (1e-6 mm per nm): d = 0.01, k = 1, a = 500, x =
            // 27.3 gives 0.01·27.3/500·1e6 = 546 nm.
            const double read = d * x * scale.labelFactor / (k * a) * 1e6;
            EXPECT_NEAR(read, nm, 1.0);

            clickScale(form, x);
            const double b = num::typedNumber(field(form, "coordinateBBox").text());
            // For 546 nm, k = 1, a = 500, d = 0.01, exact is 546e-6·500/0.01 = 27.3 mm, and oneNm
            // = 0.05 mm is how far b moves per nanometre.
            const double exact = nm * 1e-6 * k * a / d;
            const double oneNm = 1e-6 * k * a / d;
            // The written b may exceed exact by up to one nanometre's worth, and fall short of it
            // by one label step of 0.1 (times labelFactor in mm) plus that nanometre, since the
            // reading is cut down.
            EXPECT_LE(b, exact + oneNm);
            EXPECT_GE(b, exact - 0.1 * scale.labelFactor - oneNm);
        }
    }
}

TEST_F(Lab6Window, CheckShowsValueLinesAndSign)
{
    struct Case {
        const char* pupil;
        const char* text5;
        const char* sign;
        bool absorption;
        // The expected values are for b = 27.3, which the lab turns into 0,546 µm: 0.55 is above
        // it (" >") and 0.52 below (" <"); only 0.55 and 0.546 are accepted, since 0.52 is 0.026
        // off and the clear message allows 0,025 µm.
        double emissionNm;  // 0: no emission line
    };
    const Case cases[] = {
        {"0.55", "0,546 мкм", " >", true, 550},
        {"0.546", "0,546 мкм", " =", true, 546},
        {"0.52", "Вычислите точнее", " <", false, 520},
        {"0.3", "Вычислите точнее", " <", false, 0},     // ultraviolet: off the picture
        {"0.8", "Вычислите точнее", " >", false, 0},     // infrared
        {" ", "Вычислите точнее", " <", false, 0},       // the initial blank counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pupil);
        // Each case opens and clears the lab, so lines left by an earlier case cannot be mistaken
        // for this one's.
        GratingLab& form = open();
        button(form, "clearButton").click();
        runCheck(form, QString::fromUtf8(c.pupil));
        EXPECT_EQ(computed(form).text(), QString::fromUtf8(c.text5));
        EXPECT_EQ(sign(form).text(), QString::fromUtf8(c.sign));
        EXPECT_EQ(panel(form).text(), lab6::text::kStartMessageA);

        const ShownPicture s = spectrum(form);
        // The absorption line is drawn black at 546 nm in the y = -150 row, and nothing else
        // changes in that row.
        EXPECT_EQ(s.colourAt(546, -150) == kBlack, c.absorption);
        EXPECT_EQ(changedColumns(form, -150).empty(), !c.absorption);
        // The emission line, at the pupil's wavelength, is looked for in the y = 100 row; 300 nm
        // and 800 nm lie outside the 378..772 span, so nothing is drawn for them.
        const auto emission = changedColumns(form, 100);
        if (c.emissionNm > 0) {
            ASSERT_FALSE(emission.empty());
            // Within 2 pixels of the wavelength's column, since the line has the slit's width.
            EXPECT_NEAR(emission.front(), columnOf(form, c.emissionNm), 2);
            // The emission line takes the colour of the spectrum at that wavelength.
            EXPECT_EQ(s.colourAt(c.emissionNm, 100), pictureColour(form, c.emissionNm));
        } else {
            EXPECT_TRUE(emission.empty());
        }
    }
}

// The absorption line of an accepted check lies in the colour band: the next check of
// the same value must still draw its line in the spectrum's colour, not in that black.
TEST_F(Lab6Window, LineColourComesFromTheSpectrumNotFromLinesDrawnOverIt)
{
    GratingLab& form = open();
    runCheck(form, QStringLiteral("0.546"));
    // The accepted check leaves the band at 546 nm black.
    ASSERT_EQ(spectrum(form).colourAt(546, -100), kBlack);
    button(form, "startButton").click();  // resets the fields
    runCheck(form, QStringLiteral("0.546"));
    EXPECT_EQ(computed(form).text(), QStringLiteral("0,546 мкм"));
    // The second emission line at 546 nm must take the bare picture's colour, which pictureColour
    // reads from the bare image.
    EXPECT_EQ(spectrum(form).colourAt(546, 100), pictureColour(form, 546));
    EXPECT_NE(spectrum(form).colourAt(546, 100), kBlack);
}

TEST_F(Lab6Window, LinesAreAsWideAsTheSlit)
{
    GratingLab& form = open();
    // The slit bar counts tenths of a millimetre, as the label reads 0,7 mm for 7.
    named<ScrollBar>(form, "slitBar").setValue(7);
    EXPECT_EQ(named<Label>(form, "slitLabel").text(), QStringLiteral("Ширина щели коллиматора 0,7 мм"));
    runCheck(form, QStringLiteral("0.55"));
    // Moving the slit bar turns readout on, but the edits and press of runCheck leave it off.
    EXPECT_FALSE(readsOut(form));
    const auto absorption = changedColumns(form, -150);
    const auto emission = changedColumns(form, 100);
    // Seven changed columns spanning six means a solid line, seven pixels wide for 0.7 mm, with no
    // gaps.
    ASSERT_EQ(absorption.size(), 7u);
    EXPECT_EQ(absorption.back() - absorption.front(), 6);
    ASSERT_EQ(emission.size(), 7u);
    EXPECT_EQ(emission.back() - emission.front(), 6);
}

TEST_F(Lab6Window, SecondStartOrEnterResetsTheFields)
{
    GratingLab& form = open();
    runCheck(form, QStringLiteral("0.55"));
    // A press after a finished check starts over: the wavelength and computed value are emptied,
    // and the sign shows " <", as for the blank wavelength in the check test.
    button(form, "startButton").click();
    EXPECT_EQ(field(form, "wavelengthBox").text(), QString());
    EXPECT_EQ(computed(form).text(), QString());
    EXPECT_EQ(panel(form).text(), lab6::text::kResetMessageA);
    EXPECT_EQ(sign(form).text(), QStringLiteral(" <"));

    QTest::keyClicks(&field(form, "wavelengthBox"), QStringLiteral("0.55"));
    // Enter acts as "Пуск": 0.55 is checked against 0,546 µm, this time with kStartMessageB.
    QTest::keyClick(&field(form, "wavelengthBox"), Qt::Key_Return);
    EXPECT_EQ(computed(form).text(), QStringLiteral("0,546 мкм"));
    EXPECT_EQ(panel(form).text(), lab6::text::kStartMessageB);
    // A second Enter resets again, now with this prompt instead of kResetMessageA.
    QTest::keyClick(&field(form, "wavelengthBox"), Qt::Key_Return);
    EXPECT_EQ(field(form, "wavelengthBox").text(), QString());
    EXPECT_EQ(panel(form).text(), QStringLiteral("Введите длину волны («Координата b») и нажмите «Пуск» или Enter!"));
}

TEST_F(Lab6Window, CheckWithoutKOrAShowsNoValueAndDrawsNothing)
{
    struct Case {
        const char* k;
        const char* a;
    };
    // Order 0, an empty order, an empty distance and a distance that does not read as a number
    // each leave nothing to compute from.
    const Case cases[] = {{"0", "500"}, {"", "500"}, {"1", ""}, {"1", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.k) + " / " + c.a);
        GratingLab& form = open();
        button(form, "clearButton").click();
        runCheck(form, QStringLiteral("0.55"), QStringLiteral("27.3"), QString::fromUtf8(c.k),
                 QString::fromUtf8(c.a));
        EXPECT_EQ(computed(form).text(), QStringLiteral("Введите k и a"));
        EXPECT_EQ(sign(form).text(), QString());
        EXPECT_EQ(spectrum(form).image(), bareSpectrum());
        // The next press starts over, as after any finished check.
        button(form, "startButton").click();
        EXPECT_EQ(computed(form).text(), QString());
        EXPECT_EQ(panel(form).text(), lab6::text::kResetMessageA);
    }
}

TEST_F(Lab6Window, ClickOnTheSpectrumPaintsThePanelAndReadsOutInReadoutMode)
{
    GratingLab& form = open();
    // Outside readout mode a click only paints the panel in the clicked colour; its text stays the
    // load message.
    clickSpectrum(form, 600);
    EXPECT_EQ(panel(form).backgroundColor(), spectrum(form).colourAt(600, -150));
    EXPECT_EQ(panel(form).text(), lab6::text::kLoadMessage);

    // Moving the slit bar turns readout on.
    named<ScrollBar>(form, "slitBar").setValue(4);
    ASSERT_TRUE(readsOut(form));
    struct Case {
        double x;
        const char* readout;
        QRgb fore;
    };
    // The nanometres are cut to whole numbers (490.7 reads 490) and the micrometres are nm/1000
    // with no trailing zeros (600 reads 0,6).
    const Case cases[] = {
        {490.7, "490 нм   0,49 мкм.  Цвет  голубой", kWhite},
        {635.0, "635 нм   0,635 мкм.  Цвет  красный", kWhite},
        {600, "600 нм   0,6 мкм.  Цвет  оранжевый", kBlack},
        {546.9, "546 нм   0,546 мкм.  Цвет  зелёный", kBlack},
    };
    for (const Case& c : cases) {
        clickSpectrum(form, c.x);
        EXPECT_EQ(panel(form).text(), QString::fromUtf8(c.readout));
        // The usual text colour of the wavelength where it reads on the clicked colour.
        const QRgb back = panel(form).backgroundColor();
        // The text must reach a contrast of 3:1 with the background; fore is required only where
        // it reaches 3:1 itself, so the lab may choose another colour where it does not.
        EXPECT_GE(optics::contrastRatio(panel(form).textColor(), back), 3.0) << c.x;
        if (optics::contrastRatio(c.fore, back) >= 3.0) {
            EXPECT_EQ(panel(form).textColor(), c.fore) << c.x;
        }
        EXPECT_EQ(back, spectrum(form).colourAt(c.x, -150));
        // No line is drawn in this test, so the panel never takes black.
        EXPECT_NE(panel(form).backgroundColor(), kBlack);
    }

    // After clearing, a click shows the clear message and still paints the panel in the clicked
    // colour.
    button(form, "clearButton").click();
    clickSpectrum(form, 650);
    EXPECT_EQ(panel(form).text(), lab6::text::kClearMessage);
    EXPECT_EQ(panel(form).backgroundColor(), spectrum(form).colourAt(650, -150));
}

// The program's line is black: a click on it paints the panel black, and the readout
// must then be light, whatever the wavelength's usual text colour.
TEST_F(Lab6Window, ReadoutStaysLegibleOnTheProgramsLine)
{
    GratingLab& form = open();
    runCheck(form, QStringLiteral("0.546"));
    named<ScrollBar>(form, "slitBar").setValue(5);  // readout on
    // 546.2 in the -150 row falls on the black absorption line that the accepted 0.546 drew.
    clickSpectrum(form, 546.2, -150);
    EXPECT_TRUE(panel(form).text().startsWith(QStringLiteral("546 нм")));
    EXPECT_EQ(panel(form).backgroundColor(), kBlack);
    // Green's usual text colour is black (see the click test), yet on the black line the text
    // turns white.
    EXPECT_EQ(panel(form).textColor(), kWhite);
    EXPECT_GE(optics::contrastRatio(panel(form).textColor(), panel(form).backgroundColor()), 3.0);
}

TEST_F(Lab6Window, ReadoutModeSwitches)
{
    GratingLab& form = open();
    // Shown so that the QTest clicks reach the labels.
    form.show();
    struct Case {
        std::function<void()> act;
        bool readout;
    };
    // The cases run in order, each turning readout on or off from the state the previous one left;
    // readsOut itself clicks the spectrum, which must not switch the mode.
    const Case cases[] = {
        {[&] { QTest::mouseClick(&named<Label>(form, "titleLabel"), Qt::LeftButton); }, true},
        {[&] { button(form, "helpButton").click(); }, false},
        {[&] { QTest::mouseClick(&named<Label>(form, "coordinateBLabel"), Qt::LeftButton); }, true},
        {[&] { QTest::keyClick(&field(form, "wavelengthBox"), Qt::Key_A); }, false},
        {[&] { named<ScrollBar>(form, "slitBar").setValue(9); }, true},
        {[&] { button(form, "questionsButton").click(); }, false},
        {[&] { emit named<Label>(form, "titleLabel").clicked(); }, true},
        {[&] { field(form, "periodBox").setText(QStringLiteral("0.0067")); }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].act();
        EXPECT_EQ(readsOut(form), cases[i].readout) << i;
    }
    // Clicks on the labels stay on the labels: the window is still open.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Lab6Window, ClearingRemovesLinesAndTheTwoValuesOnly)
{
    GratingLab& form = open();
    // The spectrum click before clearing coloured the panel; clearing must turn it back to white
    // with black text.
    runCheck(form, QStringLiteral("0.55"));
    clickSpectrum(form, 500);
    const QImage scale = whiteScale(form).image();
    button(form, "clearButton").click();
    EXPECT_EQ(spectrum(form).image(), bareSpectrum());
    EXPECT_EQ(field(form, "wavelengthBox").text(), QString());
    EXPECT_EQ(computed(form).text(), QString());
    // b keeps the text runCheck typed, with its point, and the sign keeps the " >" of the last
    // check; only the two values and the lines go.
    EXPECT_EQ(field(form, "coordinateBBox").text(), QStringLiteral("27.3"));
    EXPECT_EQ(field(form, "distanceBox").text(), QStringLiteral("500"));
    EXPECT_EQ(field(form, "periodBox").text(), QStringLiteral("0,01"));
    EXPECT_EQ(field(form, "orderBox").text(), QStringLiteral("1"));
    EXPECT_EQ(sign(form).text(), QStringLiteral(" >"));
    EXPECT_EQ(whiteScale(form).image(), scale);
    EXPECT_EQ(panel(form).backgroundColor(), kWhite);
    EXPECT_EQ(panel(form).textColor(), kBlack);
    EXPECT_EQ(panel(form).text(),
              QStringLiteral("Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале "
                             "кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. "
                             "Допускается погрешность 0,025 мкм. Нажмите «Пуск»."));
}

TEST_F(Lab6Window, HelpButtonTogglesTasksAndHelpAndQuestionsShow)
{
    GratingLab& form = open();
    clickSpectrum(form, 500);
    button(form, "helpButton").click();
    // The first press shows the tasks and names the button after the mode it leads back to.
    EXPECT_EQ(button(form, "helpButton").caption(), QStringLiteral("Задание"));
    EXPECT_TRUE(panel(form).text().startsWith(
        QStringLiteral("1) Вычислите длину волны зелёного света в спектре 1-го порядка.        2) ")));
    EXPECT_TRUE(panel(form).text().endsWith(QStringLiteral("работой. Нажмите кнопку «Задание».")));
    EXPECT_EQ(panel(form).font().pixelSize(), 16);  // 12 pt
    EXPECT_EQ(panel(form).backgroundColor(), kWhite);

    button(form, "helpButton").click();
    // The second press shows the help and gives the button its "Справка" caption again.
    EXPECT_EQ(button(form, "helpButton").caption(), QStringLiteral("Справка"));
    EXPECT_TRUE(panel(form).text().startsWith(QStringLiteral("Выполните работу по описанию в учебнике. Введите k")));
    EXPECT_TRUE(panel(form).text().endsWith(QStringLiteral("работой. Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка».")));
    EXPECT_LE(panel(form).font().pixelSize(), 15);  // at most 11 pt: as large as fits the panel

    button(form, "questionsButton").click();
    EXPECT_EQ(panel(form).text(),
              QStringLiteral("1) Почему лучи красного света отклоняются на больший угол?                    2) Для "
                             "спектра какого порядка вычисления будут точнее и почему? 3) Чем отличается "
                             "дифракционный спектр от дисперсионного? "));
    // The questions use 16 pixels again after the smaller help text.
    EXPECT_EQ(panel(form).font().pixelSize(), 16);
}

TEST_F(Lab6Window, EmptyPlaceReturnsToTheWorkbenchAndBadgeOpensAbout)
{
    GratingLab& form = open();
    // The main window is put in front first, so the last check shows that leaving the lab hides
    // it.
    forms->get<MainWindow>().showInFront();
    form.showInFront();
    // The badge opens the About window and leaves the lab open.
    QTest::mouseClick(&named<ImageView>(form, "badge"), Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    EXPECT_TRUE(form.isVisible());

    // A click on an empty place of the form closes the lab and returns to the workbench.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(990, 500));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(forms->get<Workbench>().isVisible());
    EXPECT_FALSE(forms->get<MainWindow>().isVisible());
}

// b, a, d, k and the pupil's wavelength typed with a decimal comma check exactly as with a
// point: 0,546 µm is accepted for b = 27,3 mm.
TEST_F(Lab6Window, ADecimalCommaReadsLikeAPoint)
{
    // Each separator gets a fresh, cleared lab; b, a, d and the wavelength all use it, while k is
    // an integer.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const QString s = QString::fromUtf8(separator);
        GratingLab& form = open();
        button(form, "clearButton").click();
        field(form, "periodBox").setText(QStringLiteral("0") + s + QStringLiteral("01"));
        runCheck(form, QStringLiteral("0") + s + QStringLiteral("546"), QStringLiteral("27") + s + QStringLiteral("3"),
                 QStringLiteral("1"), QStringLiteral("500") + s + QStringLiteral("0"));
        EXPECT_EQ(computed(form).text(), QStringLiteral("0,546 мкм"));
        EXPECT_EQ(sign(form).text(), QStringLiteral(" ="));
        EXPECT_EQ(whiteScale(form).image(), expectedScale(form, ScaleCase::A));
    }
}
