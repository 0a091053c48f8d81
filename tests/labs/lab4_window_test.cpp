/*
 * Drives the Form10 window of lab 4 through its text boxes, buttons, mouse events and scroll bar,
 * and reads the outcome from boxes, captions, fields and the pixels of Picture1's surface.
 * colourNear and colourIn look for a colour around a user point or inside a user rectangle, since
 * drawn lines land on rounded pixel positions. The fixture takes the form from forms and steps the
 * prism animation by advancing the services' clock, so frame timing is checked to the millisecond.
 * The tests follow the construction order: Enter in Text1 draws the circle, Enter in Text2 the
 * first ray and its leg, Enter in Text3 the second ray and n, and only Command1 ("Пуск") stores a
 * row.
 */
#include "app/text_windows.h"
#include "labs/lab4_texts.h"
#include "labs/lab4_window.h"
#include "support/window_fixture.h"
#include "workbench/workbench_window.h"

#include <QTest>
#include <cmath>

namespace {

// Whether a pixel within `reach` pixels of the point shows the colour.
bool colourNear(const Surface& s, double x, double y, Colour c, int reach = 1)
{
    const QPointF p = s.toPixel(x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (s.pixel(int(p.x()) + dx, int(p.y()) + dy) == c)
                return true;
    return false;
}

// Whether the rectangle between two user points holds a pixel of the colour.
bool colourIn(const Surface& s, double x1, double y1, double x2, double y2, Colour c)
{
    const QRect r = QRect(s.toPixel(x1, y1).toPoint(), s.toPixel(x2, y2).toPoint()).normalized();
    for (int py = r.top(); py <= r.bottom(); ++py)
        for (int px = r.left(); px <= r.right(); ++px)
            if (s.pixel(px, py) == c)
                return true;
    return false;
}

// Bad input (legs longer than the radius, n below 1, a zero leg) must never leave inf or nan in
// these fields.
bool allFinite(const Form10& f)
{
    for (double v : {f.circleRadius, f.upperLeg, f.lowerLeg, f.upperY, f.lowerY, f.refractiveIndex, f.nSum})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Pixels are compared exactly, so these must equal the colours the form draws with.
const Colour kCyan = hexColour(0x00FFFF);
const Colour kRed = hexColour(0xFF0000);
const Colour kGreen = hexColour(0x00FF00);
const Colour kGrey = hexColour(0xE0E0E0);

class Lab4Window : public WindowTest {
protected:
    // Members are initialised in declaration order: picture refers to lab's Picture1, so lab must
    // be declared before it.
    Form10& lab = forms->get<Form10>();
    Surface& picture = lab.Picture1->surface();

    void type(QWidget* box, const QString& text)
    {
        // A box is either a TextBox or a MultiLineTextBox; any widget that is not a TextBox is
        // cast as the multi-line kind.
        if (auto* line = qobject_cast<TextBox*>(box))
            line->setText(text);
        else
            static_cast<MultiLineTextBox*>(box)->setText(text);
    }
    void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
    void inputs(const QString& r, const QString& a, const QString& b)
    {
        type(lab.Text1, r);
        type(lab.Text2, a);
        type(lab.Text3, b);
    }
    void start() { lab.Command1->click(); }
    // One prism frame: the wait at the largest speed setting is 30 ms.
    void frame() { services.advance(0.03); }
};

TEST_F(Lab4Window, LoadsWithTheExampleAndABlankPicture)
{
    EXPECT_EQ(lab.Label6->caption(), lab4::text::kExample);
    EXPECT_EQ(lab.Text1->text(), QStringLiteral("60"));
    EXPECT_EQ(lab.Text4->text(), QStringLiteral("Text4"));
    EXPECT_TRUE(lab.Picture2->isVisibleTo(&lab));
    EXPECT_EQ(lab.measureCount, 0);
    EXPECT_EQ(picture.scale(), (Surface::Rect{-100, -100, 100, 100}));
    // No black pixel anywhere means nothing is drawn on the picture yet.
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kBlack));
    // The strip fills the box and runs from violet to red.
    const Surface& strip = lab.Picture2->surface();
    EXPECT_EQ(strip.pixelSize(), lab.Picture2->size());
    // Sampled two pixels in from each end to keep clear of the edge.
    const QColor left = toQColor(strip.pixel(2, 5));
    const QColor right = toQColor(strip.pixel(strip.pixelSize().width() - 2, 5));
    EXPECT_GT(left.blue(), left.green());
    EXPECT_GT(right.red(), 200);
    EXPECT_LT(right.green(), 60);
}

TEST_F(Lab4Window, EnterStepsBuildTheConstruction)
{
    QTest::keyClick(lab.Text2, Qt::Key_5);  // nothing stored yet
    EXPECT_EQ(lab.Text4->text(), lab4::text::kEnterData);
    type(lab.Text2, QStringLiteral("50"));

    enter(lab.Text1);
    // Enter in Text1 rewrites the radius with a leading space and stores it.
    EXPECT_EQ(lab.Text1->text(), QStringLiteral(" 60"));
    EXPECT_EQ(lab.circleRadius, 60);
    // A point on the circle of radius 60 at 0.8 rad, drawn black.
    EXPECT_TRUE(colourNear(picture, 60 * std::cos(0.8), -60 * std::sin(0.8), kBlack));  // the circle
    EXPECT_EQ(picture.Point(-50, 80), kGrey);                                            // the glass
    EXPECT_TRUE(colourIn(picture, -90, -90, -70, -85, kBlack));                          // "Воздух"
    EXPECT_EQ(lab.Text4->text(), lab4::text::kEnterData);

    enter(lab.Text2);
    EXPECT_EQ(lab.Label6->caption(), lab4::text::kPressStart);
    // upperY = -√(60² - 50²) = -√1100 ≈ -33.17, so A = (50, -33.17).
    EXPECT_NEAR(lab.upperY, -33.17, 0.005);
    EXPECT_TRUE(colourNear(picture, 25, -16.58, kCyan));     // O to A
    EXPECT_TRUE(colourNear(picture, 70, -46.4, kCyan));      // beyond A
    EXPECT_TRUE(colourNear(picture, 25, -33.17, kRed));      // the leg AE
    // The widest reach (3 pixels) makes sure no second ray is drawn before Enter in Text3.
    EXPECT_FALSE(colourNear(picture, -17, 24.72, kCyan, 3));  // no refracted ray yet

    enter(lab.Text3);
    // The typed 34 becomes -34, the leg on the side opposite the upper one.
    EXPECT_EQ(lab.lowerLeg, -34);
    // lowerY = √(60² - 34²) = √2444 ≈ 49.44, so C = (-34, 49.44) and O to C passes (-17, 24.72).
    EXPECT_NEAR(lab.lowerY, 49.44, 0.005);
    EXPECT_TRUE(colourNear(picture, -17, 24.72, kCyan));  // O to C
    EXPECT_TRUE(colourNear(picture, -17, 49.44, kRed));   // the leg CD
    EXPECT_EQ(lab.Text4->text(), QStringLiteral("n=  1.48"));
    EXPECT_EQ(lab.Label6->caption(), lab4::text::kPressStart);
    EXPECT_DOUBLE_EQ(lab.refractiveIndex, 1.48);
    EXPECT_EQ(lab.measureCount, 0);  // Enter builds, only "Пуск" stores
}

TEST_F(Lab4Window, NegativeLegsMirrorTheConstruction)
{
    inputs(QStringLiteral("60"), QStringLiteral("-50"), QStringLiteral("-34"));
    for (QWidget* box : {static_cast<QWidget*>(lab.Text1), static_cast<QWidget*>(lab.Text2),
                         static_cast<QWidget*>(lab.Text3)})
        enter(box);
    // With both legs negative the lower leg becomes +34 and every ray is mirrored through O.
    EXPECT_EQ(lab.lowerLeg, 34);
    EXPECT_TRUE(colourNear(picture, -25, -16.58, kCyan));
    EXPECT_TRUE(colourNear(picture, 17, 24.72, kCyan));
    EXPECT_EQ(lab.Text4->text(), QStringLiteral("n=  1.48"));
}

TEST_F(Lab4Window, LegsLongerThanTheRadiusWarnAndDrawNothing)
{
    struct Case {
        const char* name;
        const char* upper;
        const char* lower;
        bool circleFirst;
        int step;  // 2, 3: Enter in Text2, Text3; 1: "Пуск"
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
        // Each case starts from a cleared form with nothing stored.
        lab.Command2_Click();
        inputs(QStringLiteral("60"), QString::fromUtf8(c.upper), QString::fromUtf8(c.lower));
        if (c.circleFirst)
            enter(lab.Text1);
        if (c.step == 1)
            start();
        if (c.step != 1) {
            // An Enter that warns must leave every pixel unchanged.
            const QImage before = picture.image();
            enter(c.step == 2 ? static_cast<QWidget*>(lab.Text2) : static_cast<QWidget*>(lab.Text3));
            EXPECT_TRUE(picture.image() == before);
        }
        EXPECT_EQ(lab.Label6->caption(), lab4::text::kLegTooLong);
        EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kCyan));
        EXPECT_TRUE(allFinite(lab));
        EXPECT_EQ(lab.measureCount, 0);
    }
}

TEST_F(Lab4Window, StartBuildsTheWholeConstructionAndStoresARow)
{
    lab.Command4_Click();  // the prism runs, then "Пуск" replaces it
    lab.Command2_Click();
    start();
    EXPECT_FALSE(lab.prismRunning);
    EXPECT_FALSE(lab.Picture2->isVisibleTo(&lab));
    EXPECT_EQ(picture.BackColor(), kWhite);
    EXPECT_EQ(lab.Text4->text(), lab4::text::kEnterData);  // clearing emptied the boxes
    EXPECT_EQ(lab.measureCount, 0);
    EXPECT_TRUE(lab.comparisonReady);

    inputs(QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    // With r = 60, a = 50, b = 34 the row stores n = 1.48, Δn = 0.13 and a relative error of 0.09.
    start();
    EXPECT_EQ(lab.Label6->caption(), lab4::text::kInMillimetres);
    EXPECT_EQ(lab.Text4->text(), QStringLiteral("n=  1.48"));
    EXPECT_EQ(lab.measureCount, 1);
    EXPECT_DOUBLE_EQ(lab.results[0].n, 1.48);
    EXPECT_DOUBLE_EQ(lab.results[0].dn, 0.13);
    EXPECT_DOUBLE_EQ(lab.relativeError, 0.09);
    EXPECT_TRUE(colourNear(picture, 25, -16.58, kCyan));
    EXPECT_TRUE(colourNear(picture, -17, 49.44, kRed));
    // The letters stand above A (on white) and D (on grey).
    EXPECT_TRUE(colourIn(picture, 50, -38, 54, -34, kBlack));
    EXPECT_TRUE(colourIn(picture, 3, 44, 7, 48, kBlack));

    type(lab.Text3, QStringLiteral("abc"));  // read as 0
    start();
    EXPECT_EQ(lab.Text4->text(), lab4::text::kEnterData);
    EXPECT_EQ(lab.measureCount, 1);
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kCyan));
}

TEST_F(Lab4Window, MouseRaysRefractReflectAndFillTheBoxes)
{
    emit lab.Picture1->MouseDown(1, 50, -30);
    // The mouse uses n = 1.5 until a measurement sets another value.
    EXPECT_DOUBLE_EQ(lab.refractiveIndex, 1.5);  // the first ray after loading
    EXPECT_EQ(lab.rayColour, kRed);
    EXPECT_EQ(lab.Label6->caption(), QStringLiteral("Ход лучей для данного значения n= 1.5"));
    // The radius √(50² + 30²) ≈ 58.31 is shown as 58,3 in tenths.
    EXPECT_EQ(lab.Text1->text(), QStringLiteral("58,3"));
    EXPECT_EQ(lab.Text2->text(), QStringLiteral("50"));
    EXPECT_EQ(lab.Text3->text(), QStringLiteral("-33,4"));
    EXPECT_NEAR(lab.circleRadius, 58.31, 0.005);
    EXPECT_TRUE(colourNear(picture, 25, -15, kRed));
    EXPECT_TRUE(colourNear(picture, -16.67, 23.92, kRed));  // into the glass

    // The click lies in the glass beyond the critical angle, so the ray is reflected and drawn in
    // cyan; Text3 shows the reflected end's 40.
    emit lab.Picture1->MouseDown(1, -40, 30);  // in the glass, beyond the critical angle
    EXPECT_EQ(lab.rayColour, kCyan);
    EXPECT_TRUE(colourNear(picture, 20, 15, kCyan));  // reflected back into the glass
    EXPECT_EQ(lab.Text3->text(), QStringLiteral("40"));

    // A ray along the normal is neither bent nor reflected, so the colour is left as it was.
    emit lab.Picture1->MouseDown(2, 0, -50);  // on the normal: the colour stays
    EXPECT_EQ(lab.rayColour, kCyan);

    // With n < 1 a steep ray in the air cannot enter: it is reflected.
    inputs(QStringLiteral("60"), QStringLiteral("34"), QStringLiteral("50"));
    // Legs 34 over 50 give n = 0.68.
    start();
    EXPECT_DOUBLE_EQ(lab.refractiveIndex, 0.68);
    emit lab.Picture1->MouseDown(1, 50, -30);
    // The ray from (50, -30) cannot enter and is reflected to (-50, -30).
    EXPECT_EQ(lab.Text3->text(), QStringLiteral("-50"));
    EXPECT_TRUE(colourNear(picture, -25, -15, kRed));
    EXPECT_TRUE(allFinite(lab));
}

TEST_F(Lab4Window, ClearingLeavesTheBareAxes)
{
    start();
    lab.Command2_Click();
    for (QString text : {lab.Text1->text(), lab.Text2->text(), lab.Text3->text(), lab.Text4->text()})
        EXPECT_TRUE(text.isEmpty());
    // Clearing sets n back to 1.5, the value used before any measurement.
    EXPECT_DOUBLE_EQ(lab.refractiveIndex, 1.5);
    EXPECT_EQ(lab.measureCount, 0);
    EXPECT_DOUBLE_EQ(lab.results[0].n, 0);
    EXPECT_FALSE(lab.comparisonReady);
    EXPECT_EQ(picture.Point(-50, 50), kWhite);                    // no glass
    EXPECT_FALSE(colourIn(picture, -90, -90, -70, -85, kBlack));  // no words
    EXPECT_EQ(picture.Point(-55, 0), kBlack);                     // the surface
    EXPECT_TRUE(colourIn(picture, 1, -51, 3, -49, kBlack));       // a tick on the normal

    const QImage before = picture.image();
    lab.Command5_Click();  // nothing to chart
    EXPECT_TRUE(picture.image() == before);
}

TEST_F(Lab4Window, PrismFramesWrapAndEndWithStart)
{
    lab.HScroll1->setValue(10);
    lab.Command4_Click();
    EXPECT_EQ(lab.Command2->caption(), lab4::text::kStop);
    EXPECT_TRUE(lab.Picture2->isVisibleTo(&lab));
    EXPECT_EQ(lab.measureCount, 1);
    EXPECT_EQ(lab.frameCounter, 2);  // the first frame is drawn at once
    EXPECT_EQ(picture.Point(-290, 290), kGrey);
    const QColor first = toQColor(lab.rayColour);
    EXPECT_GT(first.red(), 200);
    EXPECT_LT(first.green(), 100);

    // At speed 10 the wait is 30 ms: no new frame after 29 ms, one after 31 ms.
    services.advance(0.029);
    EXPECT_EQ(lab.frameCounter, 2);  // 30 ms wait at speed 10
    services.advance(0.002);
    EXPECT_EQ(lab.frameCounter, 3);

    // The new speed takes effect only after the frame already waiting: frame() gives frame 4 at
    // the old 30 ms, then at speed 2 the 6 ms wait is reached only after 5 + 2 ms.
    lab.HScroll1->setValue(2);  // read at the next frame
    frame();
    services.advance(0.005);
    EXPECT_EQ(lab.frameCounter, 4);
    services.advance(0.002);
    EXPECT_EQ(lab.frameCounter, 5);

    // The guard stops the loop if the counter never reaches 349; it then wraps back to 2.
    for (int guard = 0; guard < 400 && lab.frameCounter < 349; ++guard)
        services.advance(0.006);
    ASSERT_EQ(lab.frameCounter, 349);
    const QColor last = toQColor(lab.rayColour);
    EXPECT_GT(last.blue(), last.green());  // the violet end of the strip
    services.advance(0.006);
    EXPECT_EQ(lab.frameCounter, 2);
    // The fan on the screen: red bent least, violet most.
    EXPECT_TRUE(colourIn(picture, 200, -52, 240, -47, fromQColor(first)));
    EXPECT_TRUE(colourIn(picture, 200, 41, 240, 45, fromQColor(last)));

    // Starting the prism while it runs nests a second loop; "Пуск" must end both, leaving no armed
    // tickers and a frozen counter.
    lab.Command4_Click();  // a second prism inside the first
    EXPECT_EQ(lab.prismLoops.depth(), 2);
    start();
    EXPECT_FALSE(lab.prismRunning);
    const int counter = lab.frameCounter;
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(lab.prismLoops.depth(), 0);
    EXPECT_EQ(lab.frameCounter, counter);
    EXPECT_EQ(services.armedTickers(), 0);
    EXPECT_EQ(lab.measureCount, 2);  // "Пуск" after the prism writes row 2

    lab.Command2_Click();
    EXPECT_EQ(lab.Command2->caption(), lab4::text::kStop);  // clearing keeps the caption
}

TEST_F(Lab4Window, ChartComparesTheMeasurements)
{
    lab.Command5_Click();  // no "Пуск" yet: nothing
    EXPECT_FALSE(colourIn(picture, -100, -100, 99, 99, kBlack));

    start();
    lab.Command5_Click();
    // The chart uses its own scale, 0..5 across and 0..40 down.
    EXPECT_EQ(picture.scale(), (Surface::Rect{0, 0, 5, 40}));
    EXPECT_FALSE(lab.comparisonReady);
    EXPECT_DOUBLE_EQ(lab.nSum, 1.48);
    EXPECT_EQ(picture.Point(1.0, 4.5), kGreen);  // from n back to Δn
    EXPECT_EQ(picture.Point(2.5, 4.5), kRed);    // from n on to 2n + Δn
    EXPECT_EQ(picture.Point(1.0, 23.5), kGreen);  // the mean
    EXPECT_TRUE(colourIn(picture, 0.14, 5.1, 0.6, 6, kBlack));     // " 1.35 "
    EXPECT_TRUE(colourIn(picture, 3.1, 5.1, 3.6, 6, kBlack));      // " 1.61 "
    EXPECT_TRUE(colourIn(picture, 1.5, 3.1, 2.0, 4, kBlack));      // " 1.48 " over the marker
    EXPECT_TRUE(colourIn(picture, 1.5, 22.1, 2.4, 23, kBlack));    // " 1.48 ср."

    // Charting twice gives the same image, so the chart is redrawn from the rows rather than drawn
    // over.
    const QImage once = picture.image();
    lab.Command5_Click();
    EXPECT_TRUE(picture.image() == once);

    // A second row of n = 1.5 moves the mean to 1.49 and puts its bar lower down.
    inputs(QStringLiteral("60"), QStringLiteral("45"), QStringLiteral("30"));
    start();
    lab.Command5_Click();
    EXPECT_DOUBLE_EQ(lab.nSum, 1.49);
    EXPECT_EQ(picture.Point(1.0, 8.5), kGreen);   // the second row
    EXPECT_EQ(picture.Point(1.0, 26.5), kGreen);  // the mean moved down
}

TEST_F(Lab4Window, NavigationHelpAndBadge)
{
    lab.Command3_Click();
    EXPECT_EQ(lab.Label6->caption(), lab4::text::kHelp);
    EXPECT_TRUE(lab.Label6->caption().contains(QStringLiteral("сделайте вывод. Нажмите 'Пуск'")));

    lab.Show();
    // The badge opens the About window.
    QTest::mouseClick(lab.Image1, Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    QTest::mouseClick(&lab, Qt::LeftButton, {}, QPoint(733, 560));  // below "Справка"
    EXPECT_FALSE(lab.isVisible());
    EXPECT_TRUE(forms->get<Form1>().isVisible());
}

}  // namespace
