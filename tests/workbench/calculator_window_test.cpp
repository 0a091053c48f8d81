#include "support/window_fixture.h"
#include "workbench/calculator_window.h"
#include "workbench/workbench_window.h"

#include <QFontMetrics>
#include <QTest>

namespace {

class CalculatorWindow : public WindowTest {
protected:
    // The workbench's fields as a measurement left them, before the calculator loads.
    static Form1& measured(Form1& bench)
    {
        bench.Text1->setText(QStringLiteral("0.01"));
        bench.Text2->setText(QStringLiteral("25"));
        bench.Text3->setText(QStringLiteral("500"));
        bench.Text4->setText(QStringLiteral("1"));
        return bench;
    }

    // Pixels printed on the window in the row of list line i.
    int inkOnLine(int i)
    {
        const Surface& s = calc.surface();
        const int top = static_cast<int>(s.toPixel(0, i + 9).y());
        const int bottom = static_cast<int>(s.toPixel(0, i + 10).y());
        int ink = 0;
        for (int y = std::max(0, top); y < std::min(bottom, s.pixelSize().height()); ++y)
            for (int x = 0; x < s.pixelSize().width(); ++x)
                ink += s.pixel(x, y) != s.BackColor();
        return ink;
    }

    int inkOnWindow()
    {
        const Surface& s = calc.surface();
        int ink = 0;
        for (int y = 0; y < s.pixelSize().height(); ++y)
            for (int x = 0; x < s.pixelSize().width(); ++x)
                ink += s.pixel(x, y) != s.BackColor();
        return ink;
    }

    Form1& bench = measured(forms->get<Form1>());
    Form6& calc = forms->get<Form6>();
};

}  // namespace

TEST_F(CalculatorWindow, MeasurementsOneAfterAnother)
{
    bench.Command8->setCaption(QStringLiteral("Помощь"));
    bench.Command8->click();
    EXPECT_EQ(bench.Command8->caption(), QStringLiteral("Калькулятор"));
    EXPECT_EQ(calc.Text4->text(), QStringLiteral("0.01"));
    EXPECT_EQ(calc.Text1->text(), QStringLiteral("25"));
    EXPECT_EQ(calc.Text2->text(), QStringLiteral("500"));
    EXPECT_EQ(calc.Text5->text(), QStringLiteral("1"));
    EXPECT_EQ(calc.Text6->text(), QStringLiteral("1"));

    calc.Command2_Click();  // nothing computed yet: nothing to list
    EXPECT_EQ(inkOnWindow(), 0);

    calc.Command1_Click();
    EXPECT_EQ(calc.Text3->text(), QStringLiteral(" .5 мкм"));

    bench.Text2->setText(QStringLiteral("30"));
    bench.Text4->setText(QStringLiteral("2"));
    bench.Command8->click();
    EXPECT_EQ(calc.Text1->text(), QStringLiteral("30"));
    EXPECT_EQ(calc.Text6->text(), QStringLiteral(" 2"));
    EXPECT_EQ(calc.Text5->text(), QStringLiteral("2"));
    bench.Command8->click();  // no new measurement: the count stays
    EXPECT_EQ(calc.Text6->text(), QStringLiteral(" 2"));

    calc.Command1_Click();  // fills position 2 only
    EXPECT_EQ(calc.Text3->text(), QStringLiteral(" .3 мкм"));
    EXPECT_FLOAT_EQ(calc.results.at(1), 0.5f);
    EXPECT_FLOAT_EQ(calc.results.at(2), 0.3f);
    calc.Command1_Click();  // nothing empty: the result box keeps its text
    EXPECT_EQ(calc.Text3->text(), QStringLiteral(" .3 мкм"));

    calc.Command2_Click();
    EXPECT_GT(inkOnLine(1), 0);
    EXPECT_GT(inkOnLine(2), 0);
    EXPECT_EQ(inkOnLine(3), 0);
    EXPECT_EQ(inkOnLine(0), 0);

    calc.Command4_Click();
    EXPECT_EQ(calc.Text1->text(), QString());
    EXPECT_EQ(calc.Text3->text(), QStringLiteral("Результат"));
    EXPECT_EQ(calc.Text6->text(), QStringLiteral(" 0"));
    EXPECT_EQ(calc.resultCount, 0);
    EXPECT_FLOAT_EQ(calc.results.at(1), 0.0f);
    EXPECT_FLOAT_EQ(calc.results.at(2), 0.0f);
    EXPECT_EQ(inkOnWindow(), 0);

    bench.Text2->setText(QStringLiteral("40"));
    bench.Command8->click();
    EXPECT_EQ(calc.Text6->text(), QStringLiteral(" 1"));
}

TEST_F(CalculatorWindow, InputsThatGiveNoNumberKeepTheCalculatorWorking)
{
    struct Case {
        const char* x;
        const char* k;
        const char* n;
        const char* shown;
        int filled;  // positions holding a result afterwards
    };
    const Case cases[] = {
        {"0", "1", "1", "Введите X ≠ 0", 0},
        {"", "1", "3", "Введите X ≠ 0", 0},
        {"500", "0", "1", "Введите k ≠ 0", 0},
        {"500", "k", "1", "Введите k ≠ 0", 0},
        {"1e-300", "1", "1", "Вне диапазона", 0},
        {"500", "1", "2.5", " .5 мкм", 2},
        {"500", "1", "100", " .5 мкм", 50},
        {"500", "1", "-4", "Результат", 0},
    };
    const QFontMetrics metrics(calc.Text3->font());
    for (const Case& c : cases) {
        calc.Command4_Click();
        calc.Text1->setText(QStringLiteral("25"));
        calc.Text2->setText(QString::fromUtf8(c.x));
        calc.Text5->setText(QString::fromUtf8(c.k));
        calc.Text6->setText(QString::fromUtf8(c.n));
        calc.Command1_Click();
        EXPECT_EQ(calc.Text3->text(), QString::fromUtf8(c.shown)) << c.x << " " << c.k << " " << c.n;
        EXPECT_LT(metrics.horizontalAdvance(calc.Text3->text()), calc.Text3->width() - 8) << c.shown;
        int filled = 0;
        for (int i = 1; i <= calc::ResultList::kPositions; ++i)
            filled += calc.results.at(i) != 0;
        EXPECT_EQ(filled, c.filled) << c.x << " " << c.k << " " << c.n;
        calc.Command2_Click();  // the list never reads past its last position
    }

    // An empty position left by X = 0 is filled once X is given.
    calc.Command4_Click();
    calc.Text1->setText(QStringLiteral("25"));
    calc.Text6->setText(QStringLiteral("1"));
    calc.Text5->setText(QStringLiteral("1"));
    calc.Text2->setText(QStringLiteral("0"));
    calc.Command1_Click();
    calc.Text2->setText(QStringLiteral("500"));
    calc.Command1_Click();
    EXPECT_EQ(calc.Text3->text(), QStringLiteral(" .5 мкм"));
}

TEST_F(CalculatorWindow, ClosingWithoutAMeasurementRestartsTheCount)
{
    struct Case {
        const char* text6;
        const char* text1;
        bool restarts;
    };
    const Case cases[] = {{" 1", "", true}, {"1", "", false}, {" 1", "25", false}, {" 2", "", false}};
    for (const Case& c : cases) {
        calc.Show();
        calc.resultCount = 1;
        bench.Label1->setCaption(QStringLiteral("Label1"));
        calc.Text6->setText(QString::fromUtf8(c.text6));
        calc.Text1->setText(QString::fromUtf8(c.text1));
        QTest::mouseClick(&calc, Qt::LeftButton, {}, QPoint(20, 450));  // an empty place
        EXPECT_FALSE(calc.isVisible());
        EXPECT_EQ(calc.Text6->text(), c.restarts ? QStringLiteral(" 0") : QString::fromUtf8(c.text6)) << c.text6;
        EXPECT_EQ(calc.resultCount, c.restarts ? 0 : 1) << c.text6;
        EXPECT_EQ(bench.Label1->caption(), c.restarts ? QStringLiteral(" 1") : QStringLiteral("Label1")) << c.text6;
    }
}
