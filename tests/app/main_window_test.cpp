#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "labs/gas_spectra_window.h"
#include "support/controls_by_name.h"
#include "problems/slide_tests_window.h"
#include "platform/model/twips.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

class MainWindowTest : public WindowTest {
protected:
    MainWindowTest()
    {
        main().Show();
    }
    Form3& main() { return forms->get<Form3>(); }
};

TEST_F(MainWindowTest, LoadStep)
{
    EXPECT_EQ(main().Label3->caption(), QString());
    EXPECT_EQ(main().Label3->height(), 52);  // 780 twips
    EXPECT_EQ(main().HScroll1->value(), 0);
    EXPECT_TRUE(main().Picture1->isVisible());
    for (int k = 1; k <= 13; ++k)
        EXPECT_FALSE(main().Image[k]->isVisible()) << k;
    EXPECT_EQ(main().Label1->caption(),
              QStringLiteral("Волнетика. На этом месте появится 'Справка' при нажатии кнопки 'Фильм'"));
    EXPECT_EQ(main().Label1->font().pixelSize(), 16);  // 12 pt
    EXPECT_EQ(main().Picture1->surface().scale(), (Surface::Rect{380, 0, 780, 5730}));
    // Only the main window exists after start.
    EXPECT_EQ(forms->created().size(), 1u);
}

TEST_F(MainWindowTest, LayoutFollowsTheWindowSize)
{
    main().resize(1000, 600);  // 15000 x 9000 twips
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(main().Command1->pos(), QPoint(twipsToPixels(15000 - 2200), twipsToPixels(9000 - 800)));
    EXPECT_EQ(main().Label1->pos(), QPoint(twipsToPixels(15000 - 4600), twipsToPixels(9000 - 7200)));
    EXPECT_EQ(main().Label2->pos(), QPoint(twipsToPixels(1000), twipsToPixels(6600)));
    main().resize(600, 400);  // narrower than 14000 twips: a negative left, no error
    QCoreApplication::sendPostedEvents();
    EXPECT_LT(main().Label2->x(), 0);
    EXPECT_EQ(main().Command8->pos(), QPoint(twipsToPixels(4680), twipsToPixels(7800)));
}

TEST_F(MainWindowTest, ButtonsOpenTheirWindows)
{
    main().Command2->click();
    EXPECT_TRUE(forms->get<Workbench>().isVisible());
    EXPECT_FALSE(main().isVisible());

    main().Show();
    main().Command5->click();
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    EXPECT_TRUE(forms->get<GasSpectraWindow>().isVisible());
    EXPECT_EQ(named<Label>(forms->get<GasSpectraWindow>(), "modeLabel").caption(),
              QStringLiteral("Демонстрация спектров"));
    EXPECT_FALSE(main().isVisible());

    main().Show();
    main().Command7->click();
    EXPECT_TRUE(forms->get<Form8>().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(forms->get<Form8>().Image1->isVisibleTo(&forms->get<Form8>()));
    EXPECT_EQ(forms->get<Form8>().Text1->text(),
              QStringLiteral("С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте "
                             "проверку"));

    main().Show();
    main().Command8->click();
    EXPECT_TRUE(forms->get<Form12>().isVisible());
    EXPECT_TRUE(main().isVisible());
    QTest::mouseClick(main().Image[14], Qt::LeftButton);
    EXPECT_TRUE(forms->get<Form11>().isVisible());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainWindowTest, SpectraExamplesCreateTheWorkbenchHidden)
{
    EXPECT_FALSE(forms->exists<Workbench>());
    main().Command5->click();
    ASSERT_TRUE(forms->exists<Workbench>());
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    // The workbench was created (and loaded) before the spectra window.
    EXPECT_EQ(forms->created().at(1), &forms->get<Workbench>());
}

TEST_F(MainWindowTest, HelpTwiceLeavesOneWindowWithTheText)
{
    main().Command6->click();
    forms->get<Form7>().Text1->setText(QStringLiteral("x"));
    main().Command6->click();
    const QString text = forms->get<Form7>().Text1->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Программа предназначена для изучения тем 9 - 11 класса")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("'Наблюдение сплошного и линейчатого спектров'.")));
    int helpWindows = 0;
    for (Form* f : forms->created())
        helpWindows += qobject_cast<Form7*>(f) != nullptr;
    EXPECT_EQ(helpWindows, 1);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainWindowTest, ExitEndsTheProgram)
{
    main().Command5->click();
    main().Command1->click();
    EXPECT_EQ(services.endProgramCalls, 1);
    main().close();  // the close box of the main window ends the program too
    EXPECT_EQ(services.endProgramCalls, 2);
}

TEST_F(MainWindowTest, CloseBoxNeverLeavesTheProgramInvisible)
{
    main().Command2->click();  // workbench shown, main hidden
    forms->get<Workbench>().close();
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    EXPECT_TRUE(main().isVisible());
    main().Command8->click();  // the rainbow over the main window
    forms->get<Form12>().close();
    EXPECT_FALSE(forms->get<Form12>().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(services.endProgramCalls, 0);
}

TEST_F(MainWindowTest, TextWindowsCloseOnAnyClick)
{
    main().Command6->click();
    Form7& help = forms->get<Form7>();
    QTest::mouseClick(help.Label1, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    main().Command6->click();
    QTest::mouseClick(help.Text1->viewport(), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    main().Command6->click();
    QTest::mouseClick(&help, Qt::LeftButton, {}, QPoint(5, help.height() - 5));
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main().isVisible());

    // The About window opened from a text window leaves the text window open.
    main().Command6->click();
    QTest::mouseClick(help.Image1, Qt::LeftButton);
    EXPECT_TRUE(forms->get<Form11>().isVisible());
    EXPECT_TRUE(help.isVisible());
    QTest::mouseClick(forms->get<Form11>().Label3, Qt::LeftButton);
    EXPECT_FALSE(forms->get<Form11>().isVisible());
}

TEST_F(MainWindowTest, InstructionText)
{
    Form2& instruction = forms->get<Form2>();
    instruction.Command1->click();
    const QString text = instruction.Text1->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. Откройте папку Вашего класса, откройте папку Лабораторные "
                                               "работы.") +
                                QString(49, QLatin1Char(' ')) + QStringLiteral("2. Выберите")));
    EXPECT_TRUE(text.endsWith(QString(12, QLatin1Char(' ')) + QStringLiteral("8. Желаю удачи!")));
    EXPECT_EQ(text.size(), 706);  // the eight lines and their 238 leading spaces
    EXPECT_EQ(instruction.Text1->font().pixelSize(), 19);  // 14 pt
    instruction.Command1->click();
    EXPECT_EQ(instruction.Text1->text(), text);
}
