// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"
#include "support/controls_by_name.h"
#include "support/scene_image.h"
#include "workbench/grating_calculator.h"
#include "workbench/workbench.h"

#include <QFontMetrics>
#include <QTest>

namespace {

class CalculatorWindow : public WindowTest {
protected:
    // The workbench's fields as a measurement left them, before the calculator loads.
    static Workbench& measured(Workbench& bench)
    {
        named<TextField>(bench, "periodText").setText(QStringLiteral("0.01"));
        named<TextField>(bench, "legYText").setText(QStringLiteral("25"));
        named<TextField>(bench, "legXText").setText(QStringLiteral("500"));
        named<TextField>(bench, "orderText").setText(QStringLiteral("1"));
        return bench;
    }

    // Pixels of the list printed on the window in the row of list line i (all rows: -1).
    int inkOnLine(int i = -1)
    {
        const calc::ResultListScene& list = calc.printedList();
        const SceneImage printed(list, calc.designSize());
        const QImage& image = printed.image();
        const UserRect r = list.userRect();
        const QSizeF size(image.size());
        const int top = i < 0 ? 0 : static_cast<int>(r.toPixel({0, i + 9.0}, size).y());
        const int bottom = i < 0 ? image.height() : static_cast<int>(r.toPixel({0, i + 10.0}, size).y());
        int ink = 0;
        for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != list.background();
        return ink;
    }
    int inkOnWindow() { return inkOnLine(); }

    Button& benchButton() { return named<Button>(bench, "calculatorButton"); }
    TextField& text(const char* name) { return named<TextField>(calc, name); }
    void press(const char* name) { named<Button>(calc, name).click(); }

    Workbench& bench = measured(forms->get<Workbench>());
    GratingCalculator& calc = forms->get<GratingCalculator>();
};

}  // namespace

TEST_F(CalculatorWindow, MeasurementsOneAfterAnother)
{
    benchButton().click();
    EXPECT_EQ(benchButton().caption(), QStringLiteral("Калькулятор"));
    EXPECT_EQ(text("periodText").text(), QStringLiteral("0,01"));
    EXPECT_EQ(text("legYText").text(), QStringLiteral("25"));
    EXPECT_EQ(text("legXText").text(), QStringLiteral("500"));
    EXPECT_EQ(text("orderText").text(), QStringLiteral("1"));
    EXPECT_EQ(text("countText").text(), QStringLiteral("1"));

    press("showAllButton");  // nothing computed yet: nothing to list
    EXPECT_EQ(inkOnWindow(), 0);

    press("computeButton");
    EXPECT_EQ(text("resultText").text(), QStringLiteral("0,5 мкм"));

    named<TextField>(bench, "legYText").setText(QStringLiteral("30"));
    named<TextField>(bench, "orderText").setText(QStringLiteral("2"));
    benchButton().click();
    EXPECT_EQ(text("legYText").text(), QStringLiteral("30"));
    EXPECT_EQ(text("countText").text(), QStringLiteral("2"));
    EXPECT_EQ(text("orderText").text(), QStringLiteral("2"));
    benchButton().click();  // no new measurement: the count stays
    EXPECT_EQ(text("countText").text(), QStringLiteral("2"));

    press("computeButton");  // fills position 2 only
    EXPECT_EQ(text("resultText").text(), QStringLiteral("0,3 мкм"));
    press("computeButton");  // nothing empty: the result box keeps its text
    EXPECT_EQ(text("resultText").text(), QStringLiteral("0,3 мкм"));

    press("showAllButton");
    EXPECT_GT(inkOnLine(1), 0);
    EXPECT_GT(inkOnLine(2), 0);
    EXPECT_EQ(inkOnLine(0), 0);
    // Two lines, no third (a smoothed comma of line 2 may reach into row 3's first pixels).
    ASSERT_EQ(calc.printedList().lines().size(), 2u);
    EXPECT_EQ(calc.printedList().lines().rbegin()->first, 2);

    press("clearButton");
    EXPECT_EQ(text("legYText").text(), QString());
    EXPECT_EQ(text("resultText").text(), QStringLiteral("Результат"));
    EXPECT_EQ(text("countText").text(), QStringLiteral("0"));
    EXPECT_EQ(inkOnWindow(), 0);
    press("showAllButton");  // the count is 0: nothing to list
    EXPECT_EQ(inkOnWindow(), 0);

    named<TextField>(bench, "legYText").setText(QStringLiteral("40"));
    benchButton().click();
    EXPECT_EQ(text("countText").text(), QStringLiteral("1"));
}

TEST_F(CalculatorWindow, InputsThatGiveNoNumberKeepTheCalculatorWorking)
{
    struct Case {
        const char* x;
        const char* k;
        const char* n;
        const char* shown;
        bool leftEmpty;  // positions 1..n stay empty, so that the next "=" fills them
    };
    const Case cases[] = {
        {"0", "1", "1", "Введите X ≠ 0", true},
        {"", "1", "3", "Введите X ≠ 0", true},
        {"500", "0", "1", "Введите k ≠ 0", true},
        {"500", "k", "1", "Введите k ≠ 0", true},
        {"1e-300", "1", "1", "Вне диапазона", true},
        {"500", "1", "2.5", "0,5 мкм", false},
        {"500", "1", "100", "0,5 мкм", false},
        {"500", "1", "-4", "Результат", false},
    };
    const QFontMetrics metrics(text("resultText").font());
    for (const Case& c : cases) {
        press("clearButton");
        text("legYText").setText(QStringLiteral("25"));
        text("legXText").setText(QString::fromUtf8(c.x));
        text("orderText").setText(QString::fromUtf8(c.k));
        text("countText").setText(QString::fromUtf8(c.n));
        press("computeButton");
        EXPECT_EQ(text("resultText").text(), QString::fromUtf8(c.shown)) << c.x << " " << c.k << " " << c.n;
        EXPECT_LT(metrics.horizontalAdvance(text("resultText").text()), text("resultText").width() - 8) << c.shown;
        press("showAllButton");  // the list never reads past its last position

        // Valid inputs now: only positions left empty take the new result.
        text("legYText").setText(QStringLiteral("30"));
        text("legXText").setText(QStringLiteral("500"));
        text("orderText").setText(QStringLiteral("1"));
        press("computeButton");
        EXPECT_EQ(text("resultText").text(), c.leftEmpty ? QStringLiteral("0,6 мкм") : QString::fromUtf8(c.shown))
            << c.x << " " << c.k << " " << c.n;
    }

    // An empty position left by X = 0 is filled once X is given.
    press("clearButton");
    text("legYText").setText(QStringLiteral("25"));
    text("countText").setText(QStringLiteral("1"));
    text("orderText").setText(QStringLiteral("1"));
    text("legXText").setText(QStringLiteral("0"));
    press("computeButton");
    text("legXText").setText(QStringLiteral("500"));
    press("computeButton");
    EXPECT_EQ(text("resultText").text(), QStringLiteral("0,5 мкм"));
}

TEST_F(CalculatorWindow, ClosingWithoutAMeasurementRestartsTheCount)
{
    struct Case {
        const char* text6;
        const char* text1;
        bool restarts;
    };
    const Case cases[] = {{" 1", "", true}, {"1", "", true}, {"1,0", "", true}, {" 1", "25", false}, {" 2", "", false}};
    for (const Case& c : cases) {
        calc.showInFront();
        // One result computed: the count read by "=" is 1.
        press("clearButton");
        text("legYText").setText(QStringLiteral("25"));
        text("legXText").setText(QStringLiteral("500"));
        text("orderText").setText(QStringLiteral("1"));
        text("countText").setText(QStringLiteral("1"));
        press("computeButton");
        // A marker the restart would overwrite with the count "1".
        named<Label>(bench, "taskLabel").setCaption(QStringLiteral("Задание"));
        text("countText").setText(QString::fromUtf8(c.text6));
        text("legYText").setText(QString::fromUtf8(c.text1));
        QTest::mouseClick(&calc, Qt::LeftButton, {}, QPoint(20, 450));  // an empty place
        EXPECT_FALSE(calc.isVisible());
        EXPECT_EQ(text("countText").text(), c.restarts ? QStringLiteral("0") : QString::fromUtf8(c.text6)) << c.text6;
        // The list shows line 1 only while the count read by "=" stands.
        press("showAllButton");
        EXPECT_EQ(inkOnLine(1) > 0, !c.restarts) << c.text6;
        EXPECT_EQ(named<Label>(bench, "taskLabel").text(), c.restarts ? QStringLiteral("1") : QStringLiteral("Задание")) << c.text6;
    }
}

// Every field of the calculator takes a decimal comma as it takes a point.
TEST_F(CalculatorWindow, ADecimalCommaReadsLikeAPoint)
{
    benchButton().click();
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const QString s = QString::fromUtf8(separator);
        press("clearButton");
        text("periodText").setText(QStringLiteral("0") + s + QStringLiteral("01"));
        text("legYText").setText(QStringLiteral("25") + s + QStringLiteral("5"));
        text("legXText").setText(QStringLiteral("500") + s + QStringLiteral("0"));
        text("orderText").setText(QStringLiteral("1") + s + QStringLiteral("0"));
        text("countText").setText(QStringLiteral("1") + s + QStringLiteral("0"));
        press("computeButton");
        EXPECT_EQ(text("resultText").text(), QStringLiteral("0,51 мкм"));
    }
}
