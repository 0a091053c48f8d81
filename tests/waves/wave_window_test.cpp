// SPDX-License-Identifier: GPL-3.0-or-later
// The wave picture window as a pupil and a teacher use it: opened from the workbench with its
// values, the time controls, the ruler by mouse and keys, and the readout of the maxima,
// which screen readers hear when it changes.
#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "waves/model/screen_scene.h"
#include "waves/model/wave_readout.h"
#include "waves/wave_window.h"
#include "workbench/workbench.h"

#include <QAccessible>
#include <QTest>
#include <cmath>

namespace {

using waves::WaveModel;

class WaveWindowTest : public WindowTest {
protected:
    WaveWindow& window()
    {
        WaveWindow& w = forms->get<WaveWindow>();
        if (!w.isVisible())
            w.showInFront();
        return w;
    }
    const WaveModel& model() { return window().model(); }
    Button& button(const char* name) { return named<Button>(window(), name); }
    QWidget& graph() { return named<QWidget>(window(), "graph"); }
    QImage field() { return named<QWidget>(window(), "fieldPicture").grab().toImage(); }
    QString caption(const char* label) { return named<Label>(window(), label).text(); }
    // A widget point of the graph at a position on the screen, mm.
    QPoint graphPoint(double mm)
    {
        waves::ScreenScene scene(model());
        const double y = scene.designY(mm) * graph().height() / waves::screen::kHeight;
        return {graph().width() / 2, static_cast<int>(std::lround(y))};
    }
};

}  // namespace

TEST_F(WaveWindowTest, TheWorkbenchOpensItWithItsWavelengthAndPeriodByKeyboard)
{
    Workbench& bench = forms->get<Workbench>();
    bench.showInFront();
    named<ScrollBar>(bench, "wavelengthBar").setValue(650);
    named<TextField>(bench, "periodText").setText(QStringLiteral("0,02"));
    auto& waves = named<Button>(bench, "wavesButton");
    waves.setFocus();
    QTest::keyClick(&waves, Qt::Key_Return);

    WaveWindow& w = forms->get<WaveWindow>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Волновая картина"));
    EXPECT_EQ(w.model().wavelengthNm(), 650);
    EXPECT_DOUBLE_EQ(w.model().slits().periodMm, 0.02);
    EXPECT_EQ(caption("wavelengthLabel"), QStringLiteral("λ = 650 нм"));
    EXPECT_EQ(caption("periodLabel"), QStringLiteral("d = 0,02 мм"));

    // From then on the window keeps its own values; no period typed keeps its own period.
    named<ScrollBar>(bench, "wavelengthBar").setValue(400);
    EXPECT_EQ(w.model().wavelengthNm(), 650);
    named<TextField>(bench, "periodText").setText(QStringLiteral("абв"));
    waves.click();
    EXPECT_EQ(w.model().wavelengthNm(), 400);
    EXPECT_DOUBLE_EQ(w.model().slits().periodMm, 0.02);
}

TEST_F(WaveWindowTest, PausedNothingRunsAndAStepMovesOneFrame)
{
    window();
    EXPECT_EQ(button("runButton").caption(), QStringLiteral("Пуск"));
    EXPECT_EQ(services.armedTickers(), 0) << "opens paused";
    const QImage paused = field();
    services.advance(5);
    EXPECT_EQ(field(), paused);

    const double before = model().phase();
    button("stepButton").click();
    EXPECT_NEAR(model().phase() - before, waves::phaseStep(waves::Speed::Normal), 1e-12);
    const QImage stepped = field();
    EXPECT_NE(stepped, paused);
    services.advance(5);
    EXPECT_EQ(field(), stepped) << "a step is one frame, not a start";

    // Slow steps are smaller.
    named<RadioButton>(window(), "slowOption").click();
    const double slowBefore = model().phase();
    button("stepButton").click();
    EXPECT_NEAR(model().phase() - slowBefore, waves::phaseStep(waves::Speed::Slow), 1e-12);
    EXPECT_LT(waves::phaseStep(waves::Speed::Slow), waves::phaseStep(waves::Speed::Normal));
}

TEST_F(WaveWindowTest, RunningAdvancesEveryFrameUntilPausedOrHidden)
{
    window();
    button("runButton").click();
    EXPECT_EQ(button("runButton").caption(), QStringLiteral("Пауза"));
    EXPECT_FALSE(button("stepButton").isEnabled());
    EXPECT_EQ(services.armedTickers(), 1);
    const double start = model().phase();
    for (int frame = 0; frame < 3; ++frame)
        services.advance(1.0 / waves::kFramesPerSecond);
    EXPECT_NEAR(model().phase() - start, 3 * waves::phaseStep(waves::Speed::Normal), 1e-9);

    button("runButton").click();
    EXPECT_EQ(services.armedTickers(), 0);
    EXPECT_TRUE(button("stepButton").isEnabled());
    button("runButton").click();
    window().hide();
    EXPECT_EQ(services.armedTickers(), 0) << "a hidden window moves nothing";
    EXPECT_FALSE(model().running());
}

TEST_F(WaveWindowTest, RulerMeasuresTheSpacingOfMaximaByKeysAndByMouse)
{
    // d = 0,01 mm, λ = 500 nm, L = 0,5 m: the first maximum 25,03 mm from the middle, on a
    // screen shown ±200 mm, where a key moves a marker 1 mm.
    window();
    ASSERT_DOUBLE_EQ(model().screenLimitMm(), 200);
    EXPECT_EQ(model().marker(0), 0);
    graph().setFocus();
    QTest::keyClick(&graph(), Qt::Key_Return);  // the second marker
    EXPECT_EQ(model().activeMarker(), 1);
    const double second = model().marker(1);
    for (int k = 0; k < 15; ++k)
        QTest::keyClick(&graph(), Qt::Key_Up);
    EXPECT_NEAR(model().marker(1), second + 15, 1e-9);
    EXPECT_EQ(model().marker(0), 0) << "only the chosen marker moves";
    EXPECT_EQ(caption("rulerLabel"), QStringLiteral("Линейка: между метками 25 мм"));
    QTest::keyClick(&graph(), Qt::Key_PageDown);
    EXPECT_NEAR(model().marker(1), second + 5, 1e-9);

    // The mouse takes the nearer marker: a press near 0 moves the first one there.
    QTest::mouseClick(&graph(), Qt::LeftButton, {}, graphPoint(-50));
    EXPECT_EQ(model().activeMarker(), 0);
    EXPECT_NEAR(model().marker(0), -50, 1.0);
    QTest::mousePress(&graph(), Qt::LeftButton, {}, graphPoint(40));
    QTest::mouseMove(&graph(), graphPoint(60));
    QTest::mouseRelease(&graph(), Qt::LeftButton, {}, graphPoint(60));
    EXPECT_EQ(model().activeMarker(), 1);
    EXPECT_NEAR(model().marker(1), 60, 1.0);
    EXPECT_EQ(caption("rulerLabel"), QStringLiteral("Линейка: между метками %1 мм")
                                         .arg(waves::millimetresText(model().markerDistanceMm())));
    // Markers stay on the screen.
    for (int k = 0; k < 30; ++k)
        QTest::keyClick(&graph(), Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(model().marker(1), 200);
}

TEST_F(WaveWindowTest, ReadoutListsTheMaximaAndIsAnnouncedWhenItChanges)
{
    // Screen readers hear the label's text as its name: QLabel announces a new text with
    // QAccessible::NameChanged as long as the label has no name of its own. (The offscreen
    // platform of the tests delivers no accessibility events; what they would carry is checked.)
    window();
    const Label& orders = named<Label>(window(), "ordersLabel");
    EXPECT_TRUE(orders.accessibleName().isEmpty());
    auto heard = [&] { return QAccessible::queryAccessibleInterface(const_cast<Label*>(&orders))->text(QAccessible::Name); };
    EXPECT_TRUE(heard().startsWith(QStringLiteral("Максимумы при λ = 500 нм, мм: k = 0: 0; k = ±1: ±25; k = ±2: ±50,3; ")))
        << heard().toStdString();

    named<ScrollBar>(window(), "wavelengthBar").setValue(600);
    EXPECT_TRUE(heard().startsWith(QStringLiteral("Максимумы при λ = 600 нм, мм: k = 0: 0; k = ±1: ±30,1; ")));
    EXPECT_EQ(heard(), caption("ordersLabel"));
    // L moves the maxima too; the formula's lines and white light do not.
    named<ScrollBar>(window(), "distanceBar").setValue(10);
    EXPECT_TRUE(heard().contains(QStringLiteral("k = ±1: ±60,1; ")));
    const QString atOneMetre = heard();
    named<CheckBox>(window(), "formulaCheck").setChecked(true);
    named<CheckBox>(window(), "whiteCheck").setChecked(true);
    EXPECT_EQ(heard(), atOneMetre);

    // One slit: the minima, where a·sin φ = k·λ (a = 0,002 mm, L = 1 m: sin φ = 0,3).
    named<RadioButton>(window(), "slits1Option").click();
    EXPECT_TRUE(heard().startsWith(QStringLiteral("Минимумы при λ = 600 нм, мм: k = ±1: ±314,5; "))) << heard().toStdString();
}
