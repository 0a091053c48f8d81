// SPDX-License-Identifier: GPL-3.0-or-later
// The refraction lab driven as a pupil does: typed values, Enter, buttons and clicks on
// the picture; what it shows is read from the texts and the picture's pixels.

#include "app/text_windows.h"
#include "labs/refraction_lab.h"
#include "labs/refraction_lab_texts.h"
#include "support/controls_by_name.h"
#include "support/lab_pixels.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QTest>
#include <cmath>

namespace {

const QRgb kCyan = hexColour(0x00FFFF);
const QRgb kRed = hexColour(0xFF0000);
const QRgb kGreen = hexColour(0x00FF00);
const QRgb kGrey = hexColour(0xE0E0E0);

class Lab4Window : public WindowTest {
protected:
    RefractionLab& lab = forms->get<RefractionLab>();
    PictureWidget& pictureBox = named<PictureWidget>(lab, "constructionPicture");
    ShownPicture picture{pictureBox};
    TextArea& radius = named<TextArea>(lab, "radiusBox");
    TextField& upper = named<TextField>(lab, "upperLegBox");
    TextField& lower = named<TextField>(lab, "lowerLegBox");
    TextArea& result = named<TextArea>(lab, "resultBox");
    Label& message = named<Label>(lab, "messageLabel");

    void inputs(const QString& r, const QString& a, const QString& b)
    {
        radius.setText(r);
        upper.setText(a);
        lower.setText(b);
    }
    void enter(QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }
    void press(const char* name) { named<Button>(lab, name).click(); }
    void start() { press("startButton"); }
    void clear() { press("clearButton"); }
    void chart() { press("compareButton"); }
    void prism() { press("prismButton"); }
    void click(double x, double y) { emit pictureBox.pressed(Qt::LeftButton, QPointF(x, y)); }
    // One prism frame: the wait at the largest speed setting is 30 ms.
    void frame() { services.advance(0.03); }
    // The index the window uses now, as a ray drawn on the normal reports it.
    QString shownIndex()
    {
        click(0, -1);
        return message.text().mid(lab4::text::kRayIndex.toString().indexOf(QLatin1String("%1")));
    }
};

TEST_F(Lab4Window, LoadsWithTheExampleAndABlankPicture)
{
    EXPECT_EQ(named<Label>(lab, "titleLabel").text(), lab4::text::kTitle.toString());
    EXPECT_EQ(message.text(), lab4::text::kExample);
    EXPECT_EQ(radius.text(), QStringLiteral("60"));
    EXPECT_EQ(result.text(), QString());  // no placeholder in the result box
    PictureWidget& strip = named<PictureWidget>(lab, "rainbowStrip");
    EXPECT_TRUE(strip.isVisibleTo(&lab));
    EXPECT_EQ(picture.userRect(), (UserRect{-100, -100, 100, 100}));
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kBlack));
    // The strip fills the box and runs from violet to red.
    const QImage s = ShownPicture(strip).image();
    EXPECT_EQ(s.size(), strip.size());
    const QColor left = QColor(s.pixel(2, 5));
    const QColor right = QColor(s.pixel(s.width() - 2, 5));
    EXPECT_GT(left.blue(), left.green());
    EXPECT_GT(right.red(), 200);
    EXPECT_LT(right.green(), 60);
}

TEST_F(Lab4Window, EnterStepsBuildTheConstruction)
{
    QTest::keyClick(&upper, Qt::Key_5);  // nothing stored yet
    EXPECT_EQ(result.text(), lab4::text::kEnterData);
    upper.setText(QStringLiteral("50"));

    enter(radius);
    EXPECT_EQ(radius.text(), QStringLiteral("60"));
    EXPECT_TRUE(colourNear(picture, 60 * std::cos(0.8), -60 * std::sin(0.8), kBlack));  // the circle
    EXPECT_EQ(picture.colourAt(-50, 80), kGrey);                                            // the glass
    EXPECT_TRUE(colourIn(picture, -90, -90, -70, -85, kBlack));                          // "Воздух"
    EXPECT_EQ(result.text(), lab4::text::kEnterData);

    enter(upper);
    EXPECT_EQ(message.text(), lab4::text::kPressStart);
    EXPECT_TRUE(colourNear(picture, 25, -16.58, kCyan));      // O to A = (50, −33.17)
    EXPECT_TRUE(colourNear(picture, 70, -46.4, kCyan));       // beyond A
    EXPECT_TRUE(colourNear(picture, 25, -33.17, kRed));       // the leg AE
    EXPECT_FALSE(colourNear(picture, -17, 24.72, kCyan, 3));  // no refracted ray yet

    enter(lower);
    EXPECT_TRUE(colourNear(picture, -17, 24.72, kCyan));  // O to C = (−34, 49.44)
    EXPECT_TRUE(colourNear(picture, -17, 49.44, kRed));   // the leg CD
    EXPECT_EQ(result.text(), QStringLiteral("n = 1,47"));
    EXPECT_EQ(message.text(), lab4::text::kPressStart);
    EXPECT_EQ(shownIndex(), QStringLiteral("1,47"));

    // Enter builds, only "Пуск" stores: the chart after one "Пуск" has one row.
    inputs(QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    start();
    chart();
    EXPECT_EQ(picture.colourAt(1.45, 4.5), kGreen);
    EXPECT_NE(picture.colourAt(1.45, 8.5), kGreen);
}

TEST_F(Lab4Window, NegativeLegsMirrorTheConstruction)
{
    inputs(QStringLiteral("60"), QStringLiteral("-50"), QStringLiteral("-34"));
    enter(radius);
    enter(upper);
    enter(lower);
    EXPECT_TRUE(colourNear(picture, -25, -16.58, kCyan));
    EXPECT_TRUE(colourNear(picture, 17, 24.72, kCyan));
    EXPECT_EQ(result.text(), QStringLiteral("n = 1,47"));
}

TEST_F(Lab4Window, LegsLongerThanTheRadiusWarnAndDrawNothing)
{
    struct Case {
        const char* name;
        const char* upper;
        const char* lower;
        bool circleFirst;
        int step;  // 2, 3: Enter on the upper or lower leg; 1: "Пуск"
    };
    const Case cases[] = {
        {"no circle yet", "50", "34", false, 2},
        {"upper leg", "70", "34", true, 2},
        {"negative upper leg", "-70", "34", true, 2},
        {"lower leg", "50", "70", true, 3},
        {"upper leg in the two-ray step", "70", "34", true, 3},
        {"negative lower leg", "50", "-61", true, 3},
        {"upper leg in Пуск", "70", "34", false, 1},
        {"lower leg in Пуск", "50", "-61", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        inputs(QStringLiteral("60"), QString::fromUtf8(c.upper), QString::fromUtf8(c.lower));
        if (c.circleFirst)
            enter(radius);
        if (c.step == 1)
            start();
        if (c.step != 1) {
            const QImage before = picture.image();
            enter(c.step == 2 ? upper : lower);
            EXPECT_TRUE(picture.image() == before);
        }
        EXPECT_EQ(message.text(), lab4::text::kLegTooLong);
        EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kCyan));
        EXPECT_FALSE(result.text().contains(QStringLiteral("nan")) || result.text().contains(QStringLiteral("inf")));
        // Nothing stored: a chart has no row to draw.
        chart();
        EXPECT_NE(picture.colourAt(0.1, 4.5), kGreen);
    }
}

TEST_F(Lab4Window, StartBuildsTheWholeConstruction)
{
    prism();  // the prism runs, then "Пуск" replaces it
    clear();
    start();
    EXPECT_FALSE(named<PictureWidget>(lab, "rainbowStrip").isVisibleTo(&lab));
    EXPECT_EQ(picture.colourAt(-90, -60), kWhite);  // the construction again, not the grey prism
    EXPECT_EQ(result.text(), lab4::text::kEnterData);  // clearing emptied the boxes

    inputs(QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    start();
    EXPECT_EQ(message.text(), lab4::text::kInMillimetres);
    EXPECT_EQ(result.text(), QStringLiteral("n = 1,47"));
    EXPECT_TRUE(colourNear(picture, 25, -16.58, kCyan));
    EXPECT_TRUE(colourNear(picture, -17, 49.44, kRed));
    // The letters stand above A (on white) and D (on grey).
    EXPECT_TRUE(colourIn(picture, 50, -38, 54, -34, kBlack));
    EXPECT_TRUE(colourIn(picture, 3, 44, 7, 48, kBlack));

    lower.setText(QStringLiteral("abc"));  // read as 0
    start();
    EXPECT_EQ(result.text(), lab4::text::kEnterData);
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kCyan));
}

TEST_F(Lab4Window, MouseRaysRefractReflectAndFillTheBoxes)
{
    click(50, -30);
    EXPECT_EQ(message.text(), QStringLiteral("Ход лучей для данного значения n = 1,5"));  // the first ray
    EXPECT_EQ(radius.text(), QStringLiteral("58,3"));
    EXPECT_EQ(upper.text(), QStringLiteral("50"));
    EXPECT_EQ(lower.text(), QStringLiteral("-33,4"));
    EXPECT_TRUE(rayNear(picture, 25, -15, kRed));
    EXPECT_TRUE(rayNear(picture, -16.67, 23.92, kRed));  // into the glass

    click(-40, 30);  // in the glass, beyond the critical angle
    EXPECT_TRUE(rayNear(picture, -20, 15, kCyan));
    EXPECT_TRUE(rayNear(picture, 20, 15, kCyan));  // reflected back into the glass
    EXPECT_EQ(lower.text(), QStringLiteral("40"));

    click(0, -50);  // on the normal: the colour stays
    EXPECT_TRUE(colourNear(picture, 0.5, -40, kCyan));

    // With n < 1 a steep ray in the air cannot enter: it is reflected.
    inputs(QStringLiteral("60"), QStringLiteral("34"), QStringLiteral("50"));
    start();
    EXPECT_EQ(result.text(), QStringLiteral("n = 0,68"));
    click(50, -30);
    EXPECT_EQ(lower.text(), QStringLiteral("-50"));
    EXPECT_TRUE(rayNear(picture, -25, -15, kRed));
}

TEST_F(Lab4Window, ClearingLeavesTheBareAxes)
{
    start();
    clear();
    for (const QString& text : {radius.text(), upper.text(), lower.text(), result.text()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(picture.colourAt(-50, 50), kWhite);                    // no glass
    EXPECT_FALSE(colourIn(picture, -90, -90, -70, -85, kBlack));  // no words
    EXPECT_EQ(picture.colourAt(-55, 0), kBlack);                     // the surface
    EXPECT_TRUE(colourIn(picture, 1, -51, 3, -49, kBlack));       // a tick on the normal

    const QImage before = picture.image();
    chart();  // nothing to chart
    EXPECT_TRUE(picture.image() == before);
    EXPECT_EQ(shownIndex(), QStringLiteral("1,5"));
}

TEST_F(Lab4Window, PrismRunsAtTheSpeedSetAndEndsWithStart)
{
    named<ScrollBar>(lab, "prismSpeedBar").setValue(10);
    prism();
    EXPECT_EQ(named<Button>(lab, "clearButton").caption(), lab4::text::kStop);
    EXPECT_TRUE(named<PictureWidget>(lab, "rainbowStrip").isVisibleTo(&lab));
    EXPECT_EQ(picture.colourAt(-290, 290), kGrey);
    EXPECT_TRUE(colourIn(picture, -100, -5, 100, 0, kBlack));  // the first frame is drawn at once

    const QImage first = picture.image();
    services.advance(0.029);
    EXPECT_TRUE(picture.image() == first);  // 30 ms wait at speed 10
    services.advance(0.002);
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_FALSE(picture.image() == first);  // the fan grows

    prism();  // pressed again: the fan starts over on the one timer
    EXPECT_TRUE(lab.prismRunning());
    EXPECT_EQ(services.armedTickers(), 1);
    start();
    EXPECT_FALSE(lab.prismRunning());  // stopped at once
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(services.armedTickers(), 0);
    const QImage built = picture.image();
    frame();
    EXPECT_TRUE(picture.image() == built);  // no prism frame drew over the construction

    // "Пуск" after the prism writes row 2.
    chart();
    EXPECT_EQ(picture.colourAt(1.40, 8.5), kGreen);

    clear();
    EXPECT_EQ(named<Button>(lab, "clearButton").caption(), lab4::text::kStop);  // clearing keeps it
}

TEST_F(Lab4Window, ChartComparesTheMeasurements)
{
    chart();  // no "Пуск" yet: nothing
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kBlack));

    start();  // n = 1.47, Δn = 0.15
    chart();
    EXPECT_EQ(picture.userRect(), (UserRect{0, 0, 5, 40}));
    // The green box runs from n − Δn to n, the red one from n to n + Δn.
    EXPECT_EQ(picture.colourAt(1.40, 4.5), kGreen);
    EXPECT_EQ(picture.colourAt(1.55, 4.5), kRed);
    for (double outside : {1.0, 1.3, 1.65, 2.5})
        EXPECT_EQ(picture.colourAt(outside, 4.5), kWhite) << outside;
    EXPECT_EQ(picture.colourAt(1.40, 23.5), kGreen);  // the mean
    EXPECT_TRUE(colourIn(picture, 0.9, 5.1, 1.31, 6, kBlack));   // " 1,32 " ending at the green box's end
    EXPECT_FALSE(colourIn(picture, 1.33, 5.2, 1.44, 6, kBlack));  // and clear of the marker
    EXPECT_TRUE(colourIn(picture, 1.63, 5.1, 2.1, 6, kBlack));   // " 1,62 " at the red box's end
    EXPECT_TRUE(colourIn(picture, 1.5, 3.1, 2.0, 4, kBlack));    // " 1,47 " over the marker
    EXPECT_TRUE(colourIn(picture, 1.5, 22.1, 2.4, 23, kBlack));  // " 1,47 ср."

    const QImage once = picture.image();
    chart();
    EXPECT_TRUE(picture.image() == once);

    inputs(QStringLiteral("60"), QStringLiteral("45"), QStringLiteral("30"));
    start();
    chart();
    EXPECT_EQ(picture.colourAt(1.45, 8.5), kGreen);   // the second row, 1.5 − 0.15 to 1.5
    EXPECT_EQ(picture.colourAt(1.45, 26.5), kGreen);  // the mean 1.49 moved down
}

// The row the prism leaves empty is no measurement: the mean of one measurement of
// 1.47 is 1.47, not its half.
TEST_F(Lab4Window, MeanAfterThePrismCountsMeasurementsOnly)
{
    clear();
    prism();
    inputs(QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    start();
    chart();
    EXPECT_EQ(picture.colourAt(1.40, 8.5), kGreen);   // the measurement, in row 2
    EXPECT_EQ(picture.colourAt(1.40, 26.5), kGreen);  // the mean, 1.32 to 1.47
    EXPECT_EQ(picture.colourAt(0.70, 26.5), kWhite);  // not around 0.74
}

TEST_F(Lab4Window, NavigationHelpAndBadge)
{
    press("helpButton");
    EXPECT_EQ(message.text(), lab4::text::kHelp);
    EXPECT_TRUE(message.text().contains(QStringLiteral("сделайте вывод. Нажмите «Пуск»")));

    lab.showInFront();
    QTest::mouseClick(&named<ImageView>(lab, "badge"), Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    QTest::mouseClick(&lab, Qt::LeftButton, {}, QPoint(733, 560));  // below "Справка"
    EXPECT_FALSE(lab.isVisible());
    EXPECT_TRUE(forms->get<Workbench>().isVisible());
}

}  // namespace

// A pupil writes 50,9 and 34,1: the comma is a decimal separator, as the point is, in the
// radius and both legs, for "Пуск" and for the Enter steps.
TEST_F(Lab4Window, ADecimalCommaReadsLikeAPoint)
{
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const QString s = QString::fromUtf8(separator);
        inputs(QStringLiteral("60") + s + QStringLiteral("5"), QStringLiteral("50") + s + QStringLiteral("9"),
               QStringLiteral("34") + s + QStringLiteral("1"));
        start();
        EXPECT_EQ(result.text(), QStringLiteral("n = 1,49"));  // 50.9 / 34.1 = 1.4927
        EXPECT_EQ(shownIndex(), QStringLiteral("1,49"));
        // The mouse ray wrote its own values: type the measurement again, step by step.
        inputs(QStringLiteral("60") + s + QStringLiteral("5"), QStringLiteral("50") + s + QStringLiteral("9"),
               QStringLiteral("34") + s + QStringLiteral("1"));
        enter(radius);
        EXPECT_EQ(radius.text(), QStringLiteral("60,5"));
        enter(lower);
        EXPECT_EQ(result.text(), QStringLiteral("n = 1,49"));
    }
}
