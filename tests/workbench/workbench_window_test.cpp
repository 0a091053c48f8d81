// The workbench window: what it shows when it opens, the scroll bar, the buttons that
// only clear, pause or open other windows.

#include "workbench/model/lab_instruction.h"
#include "app/main_window.h"
#include "app/text_windows.h"
#include "support/controls_by_name.h"
#include "labs/lab4_window.h"
#include "labs/lab6_window.h"
#include "labs/spectra_window.h"
#include "optics/colour_model.h"
#include "platform/model/fonts.h"
#include "workbench/calculator_window.h"
#include "workbench_fixture.h"

#include <QTest>

TEST_F(WorkbenchTest, OpensWithTheResearchSceneRunning)
{
    Form1& f = open();
    EXPECT_EQ(f.Label2->caption(), QStringLiteral("0,759"));
    EXPECT_EQ(f.Label3->caption(), QStringLiteral("мкм"));
    EXPECT_EQ(f.Label5->caption(), QStringLiteral("Y мм"));
    EXPECT_EQ(f.Label7->caption(), QStringLiteral("X мм"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("500"));
    EXPECT_EQ(f.Command8->caption(), QStringLiteral("Помощь"));
    EXPECT_EQ(f.Command5->caption(), QStringLiteral("Стоп"));
    // The load step hid the strips; the research scene ticked the box, which shows them.
    EXPECT_EQ(f.Check1->value(), 1);
    EXPECT_TRUE(f.Picture3->isVisibleTo(&f));
    EXPECT_TRUE(f.Picture4->isVisibleTo(&f));
    EXPECT_EQ(f.sceneLoops().depth(), 1);
    EXPECT_TRUE(f.sceneRunning);

    // No period read yet (d = 0) and no pick made: black rays from the axis to y = ±2,
    // a readout of 0 nm without a name, in white.
    frames(3);
    EXPECT_EQ(at(750, 2), kBlack);
    EXPECT_EQ(at(750, -2), kBlack);
    EXPECT_EQ(at(720, 0), kWhite);  // the central maximum between them
    EXPECT_EQ(f.Label4->caption(), QStringLiteral(" 0нм"));
    EXPECT_EQ(f.Label4->foreColor(), kWhite);
    EXPECT_EQ(f.Text2->text(), QStringLiteral(" 0"));
    EXPECT_TRUE(f.Label1->caption().contains(QStringLiteral("спектре1-го порядка. Период решётки равен 0 мм.")));
}

TEST_F(WorkbenchTest, ControlsFollowTheBottomRightCorner)
{
    Form1& f = open();
    const double w = f.ScaleWidth();
    const double h = f.ScaleHeight();
    EXPECT_NEAR(leftTwips(f.Command1), w - 2000, 15);
    EXPECT_NEAR(topTwips(f.Command1), h - 800, 15);
    f.resize(f.width() + 100, f.height() + 40);
    QCoreApplication::sendPostedEvents();
    EXPECT_NEAR(leftTwips(f.Command1), f.ScaleWidth() - 2000, 15);
    EXPECT_NEAR(topTwips(f.Label1), f.ScaleHeight() - 1400, 15);
    EXPECT_NEAR(leftTwips(f.Picture1), 100, 15);
    EXPECT_NEAR(leftTwips(f.Command12), 11640, 15);  // fixed
}

TEST_F(WorkbenchTest, ScrollBarSpectrumSetsTheWavelength)
{
    Form1& f = open();
    struct Case {
        double x;
        int value;
        const char* label;
    };
    for (const Case c : {Case{600.5, 600, "0,6"}, Case{601.5, 602, "0,602"}, Case{381.2, 381, "0,381"}}) {
        f.upperStripPick = f.lowerStripPick = f.picturePick = true;
        f.Picture2_MouseDown(1, c.x, 25);
        EXPECT_EQ(f.HScroll1->value(), c.value) << c.x;
        EXPECT_EQ(f.Label2->caption(), QString::fromUtf8(c.label));
        EXPECT_FALSE(f.upperStripPick || f.lowerStripPick || f.picturePick);
    }
    // The scroll-bar step reads the strips in column 1 under their rectangles of the moment.
    EXPECT_EQ(f.drawColour, f.Picture3->surface().Point(502, 381));
    EXPECT_EQ(f.readoutColour, f.Picture4->surface().Point(502, 381));
    EXPECT_NE(f.drawColour, kNoColour);
    // The scroll bar does not change the scenes' wavelength.
    EXPECT_EQ(f.wavelength, 759);
}

TEST_F(WorkbenchTest, UntickingSpectrumShowsTheStripsUntilTheNextFrame)
{
    Form1& f = open();
    f.Check1->click();
    EXPECT_EQ(f.Check1->value(), 0);
    EXPECT_TRUE(f.Picture3->isVisibleTo(&f));
    frames();
    EXPECT_FALSE(f.Picture3->isVisibleTo(&f));
    EXPECT_FALSE(f.Picture4->isVisibleTo(&f));
}

TEST_F(WorkbenchTest, PauseTogglesAndCommand8CaptionFollows)
{
    Form1& f = open();
    f.Command8_Click();
    EXPECT_EQ(f.Command8->caption(), QStringLiteral("Калькулятор"));
    EXPECT_TRUE(forms->get<Form6>().isVisible());
    f.Command5_Click();
    EXPECT_TRUE(f.paused);
    EXPECT_EQ(f.Command5->caption(), QStringLiteral("Пуск"));
    EXPECT_EQ(f.Command8->caption(), QStringLiteral("Помощь"));
    f.Command5_Click();
    EXPECT_FALSE(f.paused);
    EXPECT_EQ(f.Command5->caption(), QStringLiteral("Стоп"));
}

TEST_F(WorkbenchTest, ClearDrawsTheAxesAndEndsTheScene)
{
    Form1& f = open();
    f.Check1->setValue(0);
    f.Command6->setEnabled(false);
    f.Command1_Click();
    EXPECT_FALSE(f.sceneRunning);
    EXPECT_TRUE(f.Command6->isEnabled());
    EXPECT_FALSE(f.Picture3->isVisibleTo(&f));
    EXPECT_EQ(f.passFirst, 380);
    EXPECT_EQ(at(200, 150), kBlack);
    EXPECT_EQ(at(700, -150), kBlack);
    EXPECT_EQ(at(950, 0), kBlack);
    EXPECT_EQ(at(400, -3), kBlack);  // a tick
    // The research scene completes its erase over the new picture and ends: the
    // central maximum's erase cuts the new axis.
    frames();
    EXPECT_EQ(f.sceneLoops().depth(), 0);
    EXPECT_EQ(at(750, 0), kBack);
    EXPECT_EQ(at(950, 0), kBlack);
}

TEST_F(WorkbenchTest, InstructionAndHelp)
{
    Form1& f = open();
    f.Label10_Click();
    InstructionWindow& text = forms->get<InstructionWindow>();
    const MultiLineTextBox& instructionText = named<MultiLineTextBox>(text, "instructionText");
    EXPECT_TRUE(text.isVisible());
    // The window shows the instruction lines one per row, without their padding spaces.
    QStringList rows = workbench::labInstructionLines();
    for (QString& row : rows)
        row = row.trimmed();
    EXPECT_EQ(instructionText.text(), rows.join(QLatin1Char('\n')));
    EXPECT_EQ(instructionText.font().pixelSize(), programFont(14).pixelSize());
    EXPECT_EQ(f.textSlots[1], QStringLiteral("1. Откройте папку Вашего класса, откройте папку Лабораторные работы."));
    EXPECT_EQ(f.textSlots[8], QString(12, QLatin1Char(' ')) + QStringLiteral("8. Желаю удачи!"));

    f.Command8_Click();
    f.Command7_Click();
    EXPECT_EQ(instructionText.text(),
              QStringLiteral("Выберите вид исследования и нажмите соответствующую кнопку.  Измените длину волны "
                             "(скроллбар со спектром), передвигая бегунок скроллбара, наблюдайте изменение "
                             "изображения. Для выполнения лабораторных работ прочтите инструкцию."));
    EXPECT_EQ(f.Command8->caption(), QStringLiteral("Помощь"));
}

TEST_F(WorkbenchTest, LabButtonsFillTheirWindows)
{
    Form1& f = open();
    f.Text2->setText(QStringLiteral(" 25"));
    f.Text4->setText(QStringLiteral("2"));
    f.Command9_Click();
    Form9& lab6 = forms->get<Form9>();
    EXPECT_TRUE(lab6.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(lab6.Text1->text(), QStringLiteral(" 25"));
    EXPECT_EQ(lab6.Text4->text(), QString());
    EXPECT_EQ(lab6.Text6->text(), QStringLiteral("2"));

    f.Show();
    f.Command11_Click();
    Form10& lab4 = forms->get<Form10>();
    EXPECT_TRUE(lab4.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(lab4.Label1->caption(),
              QStringLiteral("Лабораторная работа №4 'Измерение относительного показателя преломления стекла'"));
    EXPECT_EQ(lab4.Text1->text(), QStringLiteral("60"));
    EXPECT_EQ(lab4.Text2->text(), QStringLiteral("50"));
    EXPECT_EQ(lab4.Text3->text(), QStringLiteral("34"));

    f.Show();
    f.Command10_Click();
    Form5& spectra = forms->get<Form5>();
    EXPECT_TRUE(spectra.isVisible());
    EXPECT_EQ(spectra.Label5->caption(), QStringLiteral("Лабораторная работа №7"));

    // A click on an empty place goes back to the main window and hides Lab 7.
    f.Show();
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(800, 20));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(spectra.isVisible());
    EXPECT_TRUE(forms->get<MainWindow>().isVisible());
    // The scene goes on while the window is hidden.
    EXPECT_EQ(f.sceneLoops().depth(), 1);
}
