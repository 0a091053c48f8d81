// SPDX-License-Identifier: GPL-3.0-or-later
// Every control that opens a dialog (input boxes, the access prompt, the film dialog) returns
// from its press before the dialog is shown, so that a screen reader's action gets its answer
// at once; the dialog follows right after, and the focus then comes back to the window.
#include "app/main_window.h"
#include "app/program_services.h"
#include "problems/problem_windows.h"
#include "support/controls_by_name.h"
#include "support/escaped_dialogs.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// What a screen reader does: the control's own action through the accessibility tree
// (press for a button, toggle for an option).
void accessibleAction(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString action = qobject_cast<RadioButton*>(control) ? QAccessibleActionInterface::toggleAction()
                                                                : QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

class DialogActions : public WindowTest {
protected:
    int dialogsAsked() const { return static_cast<int>(services.prompts.size()) + services.fileDialogs; }

    ProblemSetWindow& startedProblemSet()
    {
        auto& problems = forms->get<WaveOpticsProblems>();
        problems.showInFront();
        services.scriptInput({QStringLiteral("Аня"), QStringLiteral("1")});
        named<Button>(problems, "startButton").click();
        runQueuedCalls();
        return problems;
    }
};

}  // namespace

TEST_F(DialogActions, EveryDialogOpensAfterTheActionHasReturned)
{
    struct Case {
        const char* control;
        std::function<QWidget&()> window;
    };
    const Case cases[] = {
        {"filmButton", [&]() -> QWidget& { return forms->get<MainWindow>(); }},
        {"waveOpticsButton", [&]() -> QWidget& { return forms->get<MainWindow>(); }},
        {"quantumButton", [&]() -> QWidget& { return forms->get<MainWindow>(); }},
        {"refractionButton", [&]() -> QWidget& { return forms->get<MainWindow>(); }},
        {"startButton", [&]() -> QWidget& { return forms->get<QuantumProblems>(); }},
        {"problem1Option", [&]() -> QWidget& { return startedProblemSet(); }},
        {"additionalButton",
         [&]() -> QWidget& {
             ProblemSetWindow& problems = startedProblemSet();
             for (int k = 1; k <= 5; ++k) {
                 services.scriptInput({QStringLiteral("0")});
                 named<RadioButton>(problems, QStringLiteral("problem%1Option").arg(k).toLatin1().constData())
                     .click();
                 runQueuedCalls();
             }
             named<Button>(problems, "checkButton").click();
             return problems;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        restartWindows();
        QWidget& window = c.window();
        auto& control = named<QWidget>(window, c.control);
        ASSERT_TRUE(control.isVisibleTo(&window));
        const int before = dialogsAsked();
        // Connected after the window's own handler: sees what that handler did in the press.
        int askedInThePress = -1;
        const auto pressed = [&] { askedInThePress = dialogsAsked(); };
        if (auto* option = qobject_cast<RadioButton*>(&control))
            QObject::connect(option, &RadioButton::selected, &window, pressed);
        else
            QObject::connect(qobject_cast<Button*>(&control), &Button::clicked, &window, pressed);
        accessibleAction(&control);
        // A push button's action clicks a moment later (Qt animates the press); a toggle at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return askedInThePress >= 0; }, 2000));
        EXPECT_EQ(askedInThePress, before) << "the dialog opened inside the press";
        runQueuedCalls();
        EXPECT_GT(dialogsAsked(), before) << "no dialog after the press";
    }
}

TEST_F(DialogActions, AnAnsweredProblemHandsTheFocusToTheNextUnansweredOne)
{
    ProblemSetWindow& problems = startedProblemSet();
    QApplication::setActiveWindow(&problems);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&problems));
    auto option = [&](int k) -> RadioButton& {
        return named<RadioButton>(problems, QStringLiteral("problem%1Option").arg(k).toLatin1().constData());
    };
    // Answered in the order 2, 5, 4: after 5 the next unanswered problem is 1 again.
    const std::pair<int, int> answeredThenFocused[] = {{2, 3}, {5, 1}, {4, 1}};
    for (const auto& [answered, focused] : answeredThenFocused) {
        SCOPED_TRACE(answered);
        services.scriptInput({QStringLiteral("0")});
        option(answered).setFocus();
        QTest::keyClick(&option(answered), Qt::Key_Space);
        runQueuedCalls();
        EXPECT_TRUE(option(answered).isHidden());
        EXPECT_EQ(problems.focusWidget(), &option(focused));
    }
}

// The real input box: the screen reader's toggle on a problem option returns while the box
// is still to come, and the answer typed into the box afterwards is judged.
TEST(DialogActionsWithRealDialogs, ProblemOptionReturnsBeforeItsInputBoxIsAnswered)
{
    ProgramServices program;
    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    auto& problems = forms.get<WaveOpticsProblems>();
    problems.showInFront();

    // Answers every input box that appears: the name, the variant, then the answer.
    QStringList typed{QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("0")};
    int answered = 0;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || typed.isEmpty())
            return;
        box->setTextValue(typed.takeFirst());
        ++answered;
        box->accept();
    });
    answering.start(10);
    named<Button>(problems, "startButton").click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2 && !QApplication::activeModalWidget(); }, 10000));

    accessibleAction(&named<RadioButton>(problems, "problem1Option"));
    EXPECT_EQ(answered, 2) << "the action waited for its input box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 3 && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(named<Label>(problems, "resultLabel").text(), QStringLiteral("Ошибка"));
}

// Esc on both boxes of a start (the name, the variant): the window's keyboard works at once,
// the button that asked has the focus, and Tab moves on within the window.
TEST(DialogActionsWithRealDialogs, AfterEscOnAnInputBoxTabReachesAControlOfTheWindow)
{
    ProgramServices program;
    WindowRegistry forms(program.services);
    AppNavigator navigator(forms, program.journals);
    auto& problems = forms.get<WaveOpticsProblems>();
    problems.showInFront();
    QApplication::setActiveWindow(&problems);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&problems));
    auto& opener = named<Button>(problems, "startButton");
    opener.setFocus();

    EscapeEveryDialog escaping;
    QTest::keyClick(&opener, Qt::Key_Space);
    ASSERT_TRUE(escaping.waitUntilClosed(2));
    EXPECT_EQ(escaping.escaped(), 2);
    expectKeyboardBackAt(opener);
}
