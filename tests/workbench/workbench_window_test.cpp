// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench window: what it shows when it opens, the scroll bar, the buttons that
// only clear, pause or open other windows.

#include "recording_navigator.h"
#include "workbench/grating_calculator.h"
#include "workbench_fixture.h"


#include <QSignalSpy>
#include <QTest>

TEST_F(WorkbenchTest, OpensWithTheResearchSceneRunning)
{
    Workbench& f = open();
    EXPECT_EQ(label("wavelengthLabel").text(), QStringLiteral("0,759"));
    EXPECT_EQ(label("wavelengthUnitLabel").text(), QStringLiteral("мкм"));
    EXPECT_EQ(label("legYLabel").text(), QStringLiteral("Y мм"));
    EXPECT_EQ(label("legXLabel").text(), QStringLiteral("X мм"));
    EXPECT_EQ(text("legXText").text(), QStringLiteral("500"));
    EXPECT_EQ(button("calculatorButton").caption(), QStringLiteral("Калькулятор"));
    EXPECT_EQ(button("pauseButton").caption(), QStringLiteral("Стоп"));
    // The load step hid the strips; the research scene ticked the box, which shows them.
    EXPECT_TRUE(spectrumCheck().isChecked());
    EXPECT_TRUE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_TRUE(picture("lowerStrip").isVisibleTo(&f));
    EXPECT_EQ(f.model().scene(), workbench::SceneKind::Research);
    EXPECT_TRUE(f.model().running());

    // The period read from its box (d = 0.01: slits 20 units from the axis). No pick made:
    // rays from the slits to the axis on the screen, and no wavelength or leg to show yet.
    EXPECT_EQ(at(720, 0), kWhite);  // the central maximum where they meet
    EXPECT_EQ(readoutText(), QString());
    EXPECT_EQ(readout().backgroundColor(), kWhite);
    EXPECT_EQ(text("legYText").text(), QString());
    EXPECT_TRUE(
        label("taskLabel").text().contains(QStringLiteral("спектре 1-го порядка. Период решётки равен 0,01 мм.")));
}

TEST_F(WorkbenchTest, AGrownWindowKeepsItsDesignAndRestartsResearchOnceSettled)
{
    // The corner rows are written as pixels from the bottom-right corner of the design; the
    // content follows the window by one factor, and the research pass starts again once
    // the size has settled, not at every pixel of a drag.
    Workbench& f = open();
    auto fromCorner = [&f](int left, int top) {
        return QPoint(f.designSize().width() + left, f.designSize().height() + top);
    };
    EXPECT_EQ(button("clearButton").pos(), fromCorner(-133, -53));
    EXPECT_EQ(label("taskLabel").pos(), fromCorner(-933, -102));
    QSignalSpy settled(&f, &Window::sizeSettled);
    for (int step = 1; step <= 10; ++step)
        f.resize(f.width() + 10, f.height() + 4);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(settled.size(), 0);
    EXPECT_TRUE(settled.wait(1000));
    EXPECT_EQ(settled.size(), 1);
    const Zoom& zoom = f.zoom();
    EXPECT_GT(zoom.factor, 1.0);
    for (const char* name : {"clearButton", "taskLabel", "drawing", "instructionButton"}) {
        const QWidget& control = named<QWidget>(f, name);
        EXPECT_EQ(control.geometry(), zoom.rect(f.designRect(&control), true)) << name;
    }
    EXPECT_EQ(f.designRect(&button("clearButton")).topLeft(), QPointF(993 - 133, 567 - 53));
}

TEST_F(WorkbenchTest, ScrollBarSpectrumSetsTheWavelength)
{
    Workbench& f = open();
    struct Case {
        double x;
        int value;
        const char* label;
    };
    // The picture is 100 pixels for 381..759 nm: 3.78 nm a pixel, rounded half to even.
    for (const Case c : {Case{600, 600, "0,6"}, Case{604, 604, "0,604"}, Case{381.2, 381, "0,381"}}) {
        clickAt("scrollSpectrum", c.x, 25);
        EXPECT_EQ(named<ScrollBar>(f, "wavelengthBar").value(), c.value) << c.x;
        EXPECT_EQ(label("wavelengthLabel").text(), QString::fromUtf8(c.label));
        EXPECT_EQ(f.model().wavelength(), c.value);
    }
    // A real click near the picture's right end: 381 + 99/100 · (759 − 381).
    QTest::mouseClick(&picture("scrollSpectrum"), Qt::LeftButton, {}, QPoint(99, 10));
    EXPECT_EQ(named<ScrollBar>(f, "wavelengthBar").value(), 755);
}

TEST_F(WorkbenchTest, TheSpectrumBoxShowsTheStrips)
{
    Workbench& f = open();
    spectrumCheck().click();
    EXPECT_FALSE(spectrumCheck().isChecked());
    EXPECT_FALSE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_FALSE(picture("lowerStrip").isVisibleTo(&f));
    spectrumCheck().click();
    EXPECT_TRUE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_TRUE(picture("lowerStrip").isVisibleTo(&f));
}

TEST_F(WorkbenchTest, PauseTogglesAndTheCalculatorKeepsItsName)
{
    open();
    press("calculatorButton");
    EXPECT_EQ(button("calculatorButton").caption(), QStringLiteral("Калькулятор"));
    EXPECT_TRUE(forms->get<GratingCalculator>().isVisible());
    press("pauseButton");
    EXPECT_EQ(button("pauseButton").caption(), QStringLiteral("Пуск"));
    EXPECT_EQ(button("calculatorButton").caption(), QStringLiteral("Калькулятор"));
    press("pauseButton");
    EXPECT_EQ(button("pauseButton").caption(), QStringLiteral("Стоп"));
}

TEST_F(WorkbenchTest, ClearDrawsTheAxesAndEndsTheScene)
{
    Workbench& f = open();
    spectrumCheck().setChecked(false);
    button("spectrumPassButton").setEnabled(false);
    press("clearButton");
    EXPECT_TRUE(button("spectrumPassButton").isEnabled());
    EXPECT_FALSE(picture("upperStrip").isVisibleTo(&f));
    EXPECT_EQ(at(200, 150), kBlack);
    EXPECT_EQ(at(700, -150), kBlack);
    EXPECT_EQ(at(950, 0), kBlack);
    EXPECT_EQ(at(400, -3), kBlack);  // a tick
    EXPECT_FALSE(f.model().running());
    EXPECT_EQ(at(750, 0), kBlack);  // the axis, no central maximum
    EXPECT_EQ(at(950, 0), kBlack);
}

// What the workbench asks of the other windows, seen through the navigator.
class WorkbenchNavigation : public WorkbenchTest {
protected:
    WorkbenchNavigation() { forms->setNavigator(recorder); }
    RecordingNavigator recorder;
};

TEST_F(WorkbenchNavigation, InstructionAndHelp)
{
    open();
    QTest::mouseClick(&label("instructionArea"), Qt::LeftButton);
    press("instructionButton");
    EXPECT_EQ(recorder.calls, QStringList({"showLabInstructions", "showLabInstructions"}));

    press("calculatorButton");
    EXPECT_EQ(button("calculatorButton").caption(), QStringLiteral("Калькулятор"));
    press("helpButton");
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("showInstructions"));
    EXPECT_EQ(recorder.lastText,
              QStringLiteral("Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны "
                             "(скроллбар со спектром), передвигая бегунок скроллбара, наблюдайте изменение "
                             "изображения. Для выполнения лабораторных работ прочтите инструкцию."));
    EXPECT_EQ(button("calculatorButton").caption(), QStringLiteral("Калькулятор"));
}

TEST_F(WorkbenchNavigation, LabButtonsHandOverTheirValues)
{
    Workbench& f = open();
    text("legYText").setText(QStringLiteral(" 25"));
    text("orderText").setText(QStringLiteral("2"));
    press("gratingLabButton");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(recorder.calls, QStringList({"hideMain", "openGratingLab"}));
    EXPECT_DOUBLE_EQ(recorder.lastReadings.periodMm.value_or(-1), 0.01);
    EXPECT_EQ(recorder.lastReadings.legYMm, 25.0);
    EXPECT_EQ(recorder.lastReadings.legXMm, 500.0);
    EXPECT_EQ(recorder.lastReadings.order, 2.0);

    f.showInFront();
    recorder.calls.clear();
    press("refractionLabButton");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(recorder.calls, QStringList({"openRefractionLab"}));
    EXPECT_EQ(recorder.lastSetup.radiusMm, 60.0);
    EXPECT_EQ(recorder.lastSetup.upperLegMm, 50.0);
    EXPECT_EQ(recorder.lastSetup.lowerLegMm, 34.0);

    f.showInFront();
    recorder.calls.clear();
    press("gasSpectraButton");
    EXPECT_EQ(recorder.calls, QStringList({"openGasSpectra"}));
    EXPECT_EQ(recorder.lastGasSpectraMode, GasSpectraMode::Laboratory);

    // A click on an empty place goes back to the main window and hides Lab 7.
    f.showInFront();
    recorder.calls.clear();
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(800, 20));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(recorder.calls, QStringList({"showMain", "hideGasSpectra"}));
    // The scene goes on while the window is hidden.
    EXPECT_TRUE(f.model().running());

    QTest::mouseClick(&named<ImageView>(f, "badge"), Qt::LeftButton);
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("showAbout"));
}
