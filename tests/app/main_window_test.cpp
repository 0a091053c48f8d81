// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"
#include "app/text_windows.h"
#include "demos/rainbow_window.h"
#include "labs/gas_spectra_window.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"
#include "workbench/workbench.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>

namespace {

// Builds the object name from the number (3 gives "slide3") and passes it as Latin-1 bytes. The
// temporary byte array lives until the end of the full expression, so the pointer stays valid for
// the lookup.
ImageView& slide(const QWidget& main, int k)
{
    return named<ImageView>(main, QStringLiteral("slide%1").arg(k).toLatin1().constData());
}

}  // namespace

// Each test starts with the main window shown in front, so visibility checks begin from a visible
// main window; the helpers find controls by object name.
class MainWindowTest : public WindowTest {
protected:
    MainWindowTest() { main().showInFront(); }
    MainWindow& main() { return forms->get<MainWindow>(); }
    Button& button(const char* name) { return named<Button>(main(), name); }
    Label& label(const char* name) { return named<Label>(main(), name); }
};

// Checks the state right after start, before anything is clicked.
TEST_F(MainWindowTest, LoadStep)
{
    EXPECT_EQ(label("readoutLabel").text(), QString());
    EXPECT_EQ(label("readoutLabel").height(), 52);  // two rows, design pixels
    // Position 0 of the slide bar is the spectrum strip, so every slide below must be hidden.
    EXPECT_EQ(named<ScrollBar>(main(), "slideBar").value(), 0);
    EXPECT_TRUE(named<PictureWidget>(main(), "spectrumPicture").isVisible());
    for (int k = 1; k <= 13; ++k)
        EXPECT_FALSE(slide(main(), k).isVisible()) << k;
    EXPECT_EQ(label("titleLabel").text(),
              QStringLiteral("Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»"));
    EXPECT_EQ(label("titleLabel").font().pixelSize(), 16);  // 12 pt
    // The strip's rectangle is the one its colour-code readout uses from the start: 380..760 nm.
    EXPECT_EQ(named<PictureWidget>(main(), "spectrumPicture").userRect(), (UserRect{380, 0, 760, 382}));
    // Only the main window exists after start.
    EXPECT_EQ(forms->created().size(), 1u);
}

// The first three buttons hide the main window, so it is brought back in front before each next
// click. The rainbow and the About window open over it and leave it visible.
TEST_F(MainWindowTest, ButtonsOpenTheirWindows)
{
    buttonCaptioned(main(), QStringLiteral("Исследование")).click();
    EXPECT_TRUE(forms->get<Workbench>().isVisible());
    EXPECT_FALSE(main().isVisible());

    main().showInFront();
    buttonCaptioned(main(), QStringLiteral("Примеры спектров")).click();
    // Opening the spectra examples hides the workbench that the previous click showed.
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    EXPECT_TRUE(forms->get<GasSpectraWindow>().isVisible());
    EXPECT_EQ(named<Label>(forms->get<GasSpectraWindow>(), "modeLabel").text(),
              QStringLiteral("Демонстрация спектров"));
    EXPECT_FALSE(main().isVisible());

    main().showInFront();
    buttonCaptioned(main(), QStringLiteral("Тесты — спектры")).click();
    SlideTests& tests = forms->get<SlideTests>();
    EXPECT_TRUE(tests.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(named<ImageView>(tests, "slide1Image").isVisibleTo(&tests));
    EXPECT_EQ(named<TextArea>(tests, "messageText").text(),
              QStringLiteral("С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте "
                             "проверку"));

    main().showInFront();
    buttonCaptioned(main(), QStringLiteral("Радуга")).click();
    EXPECT_TRUE(forms->get<RainbowWindow>().isVisible());
    EXPECT_TRUE(main().isVisible());
    // The badge is an image, not a button, so it gets a real mouse click instead of click().
    QTest::mouseClick(&named<ImageView>(main(), "badge"), Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    EXPECT_TRUE(main().isVisible());
}

// The spectra examples button makes the workbench exist, though hidden. In created() the main
// window is at index 0, so index 1 means the workbench came before the spectra window.
TEST_F(MainWindowTest, SpectraExamplesCreateTheWorkbenchHidden)
{
    EXPECT_FALSE(forms->exists<Workbench>());
    button("spectraExamplesButton").click();
    ASSERT_TRUE(forms->exists<Workbench>());
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    // The workbench was created (and loaded) before the spectra window.
    EXPECT_EQ(forms->created().at(1), &forms->get<Workbench>());
}

TEST_F(MainWindowTest, HelpTwiceLeavesOneWindowWithTheText)
{
    button("helpButton").click();
    auto& helpText = named<TextArea>(forms->get<ProgramHelpWindow>(), "helpText");
    // Overwrites the help text so that the second click must load it again, not just show the
    // window.
    helpText.setText(QStringLiteral("x"));
    button("helpButton").click();
    const QString text = helpText.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Программа предназначена для изучения тем 9–11 классов")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("«Наблюдение спектров излучения газов».")));
    int helpWindows = 0;
    // qobject_cast gives nullptr for every other window type, so each window adds 0 or 1 and the
    // sum counts help windows.
    for (Window* f : forms->created())
        helpWindows += qobject_cast<ProgramHelpWindow*>(f) != nullptr;
    EXPECT_EQ(helpWindows, 1);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainWindowTest, ExitEndsTheProgram)
{
    // The exit button is pressed while the spectra window is open; closing the main window must
    // then count as a second end of the program.
    button("spectraExamplesButton").click();
    button("exitButton").click();
    EXPECT_EQ(services.endProgramCalls, 1);
    main().close();  // the close box of the main window ends the program too
    EXPECT_EQ(services.endProgramCalls, 2);
}

TEST_F(MainWindowTest, CloseBoxNeverLeavesTheProgramInvisible)
{
    // Closing a window's close box must bring the main window back, never end the program;
    // endProgramCalls stays at 0.
    button("researchButton").click();  // workbench shown, main hidden
    forms->get<Workbench>().close();
    EXPECT_FALSE(forms->get<Workbench>().isVisible());
    EXPECT_TRUE(main().isVisible());
    button("rainbowButton").click();  // the rainbow over the main window
    forms->get<RainbowWindow>().close();
    EXPECT_FALSE(forms->get<RainbowWindow>().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(services.endProgramCalls, 0);
}

TEST_F(MainWindowTest, TextWindowsCloseOnAnyClick)
{
    button("helpButton").click();
    ProgramHelpWindow& help = forms->get<ProgramHelpWindow>();
    // Three click targets: the hint label, the text area's viewport (mouse events go to the
    // viewport, not the area itself), and a point 5 px inside the window's bottom-left corner.
    QTest::mouseClick(&named<Label>(help, "closeHintLabel"), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    button("helpButton").click();
    QTest::mouseClick(named<TextArea>(help, "helpText").viewport(), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    button("helpButton").click();
    QTest::mouseClick(&help, Qt::LeftButton, {}, QPoint(5, help.height() - 5));
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(main().isVisible());

    // The About window opened from a text window leaves the text window open.
    button("helpButton").click();
    QTest::mouseClick(&named<ImageView>(help, "badge"), Qt::LeftButton);
    AboutWindow& about = forms->get<AboutWindow>();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(help.isVisible());
    // The About window names the program; no heading stands over nothing.
    EXPECT_EQ(named<Label>(about, "headingLabel").text(), QStringLiteral("Волнетика"));
    // No label may be empty, and none may be the bare word "Автор" without a name after it.
    for (const Label* label : about.findChildren<Label*>())
        EXPECT_FALSE(label->text().trimmed().isEmpty() || label->text() == QStringLiteral("Автор"))
            << label->objectName().toStdString();
    QTest::mouseClick(&named<Label>(about, "headingLabel"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(MainWindowTest, InstructionShowsEachNumberedLineOnItsOwnRow)
{
    // The instruction window is taken straight from forms, without a button of the main window;
    // its own button fills the text.
    InstructionWindow& instruction = forms->get<InstructionWindow>();
    auto& instructionButton = named<Button>(instruction, "instructionButton");
    auto& instructionText = named<TextArea>(instruction, "instructionText");
    instructionButton.click();
    const QString text = instructionText.text();
    const QStringList expected{
        QStringLiteral("1. Откройте папку Вашего класса, откройте папку «Лабораторные работы»."),
        QStringLiteral("2. Выберите папку с текущей лабораторной работой."),
        QStringLiteral("3. Выполните работу по описанию учебника."),
        QStringLiteral("4. Выберите работу в программе «Волнетика» / «Исследование» / № работы."),
        QStringLiteral("5. Следуйте указаниям в программе соответствующей лабораторной работы."),
        QStringLiteral("6. Полученные результаты сохраните в своей папке с данной работой."),
        QStringLiteral("7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке."),
        QStringLiteral("8. Желаю удачи!"),
    };
    // One paragraph per numbered line: each starts a row of its own, whatever the font.
    EXPECT_EQ(text.split(QLatin1Char('\n')), expected);
    // Splitting on '\n' alone would not show the paragraph structure; a block count of 8 shows
    // each line is its own paragraph of the document.
    EXPECT_EQ(instructionText.document()->blockCount(), 8);
    EXPECT_EQ(instructionText.font().pixelSize(), 19);  // 14 pt
    // A second press must give the same text, not append a copy.
    instructionButton.click();
    EXPECT_EQ(instructionText.text(), text);
}
