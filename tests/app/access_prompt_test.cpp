// SPDX-License-Identifier: GPL-3.0-or-later
// The two-step password in front of the problem sets, with a fixed date and scripted
// input boxes and a scripted access-number setting.
#include "app/main_window.h"
#include "platform/model/conversions.h"
#include "problems/problem_windows.h"
#include "support/controls_by_name.h"
#include "support/program_messages.h"
#include "support/window_fixture.h"

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// As the expected titles show, the program numbers weekdays from Monday = 1, so these dates give 3
// and 7.
const QDate kWednesday(2026, 12, 9);
const QDate kSunday(2026, 12, 13);

class AccessPromptTest : public WindowTest {
protected:
    // Every case starts with a comma as decimal separator and with today fixed to the Wednesday.
    AccessPromptTest()
    {
        num::setDecimalSeparator(QLatin1Char(','));
        services.setToday(kWednesday);
    }

    // The access number is read from the setting "access/number".
    void setAccessNumber(const QString& value) { services.setSetting(QStringLiteral("access/number"), value); }

    // The window is brought to the front before it is returned.
    MainWindow& mainWindow()
    {
        MainWindow& main = forms->get<MainWindow>();
        main.showInFront();
        return main;
    }

    static QString title(const MainWindow& main) { return named<Label>(main, "titleLabel").text(); }
};

}  // namespace

TEST_F(AccessPromptTest, WeekdayNameOrAccessNumber)
{
    struct Case {
        QDate day;
        QStringList typed;
        bool opens;
        const char* label;
        int prompts;
    };
    // Each typed entry answers the next box, and missing entries cancel it. The title shows the
    // weekday number, then a space and the name exactly as typed. Only the exact lower-case name
    // opens the set, a wrong or non-numeric number still asks for the name, and the access number,
    // even padded with spaces, opens at once.
    const Case cases[] = {
        {kWednesday, {QStringLiteral("1"), QStringLiteral("среда")}, true, "3 среда", 2},
        {kWednesday, {QStringLiteral("3"), QStringLiteral("среда")}, true, "3 среда", 2},
        {kWednesday, {QStringLiteral("1"), QStringLiteral("Среда")}, false, "3 Среда", 2},
        {kWednesday, {QStringLiteral("1"), QStringLiteral("среда ")}, false, "3 среда ", 2},
        {kWednesday, {QStringLiteral("1"), QStringLiteral("четверг")}, false, "3 четверг", 2},
        {kWednesday, {}, false, "3 ", 2},  // both boxes cancelled
        {kWednesday, {QStringLiteral("девять"), QStringLiteral("среда")}, true, "3 среда", 2},
        // The default access number opens at once; the label keeps the weekday number only.
        {kWednesday, {QStringLiteral("9")}, true, "3", 1},
        {kWednesday, {QStringLiteral(" 9 ")}, true, "3", 1},
        {kSunday, {QStringLiteral("9")}, true, "7", 1},
        {kSunday, {QStringLiteral("7"), QStringLiteral("воскресенье")}, true, "7 воскресенье", 2},
        {kSunday, {QStringLiteral("7"), QStringLiteral("суббота")}, false, "7 суббота", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(QLatin1Char('|')).toStdString());
        // Each case starts from fresh windows with the recorded prompts and titles emptied.
        restartWindows();
        services.prompts.clear();
        services.titles.clear();
        services.setToday(c.day);
        services.scriptInput(c.typed);
        MainWindow& main = mainWindow();
        buttonCaptioned(main, QStringLiteral("Задачи волновая оптика")).click();
        // Lets queued calls run before visibility is checked.
        runQueuedCalls();
        EXPECT_EQ(title(main), QString::fromUtf8(c.label));
        EXPECT_EQ(forms->get<WaveOpticsProblems>().isVisible(), c.opens);
        EXPECT_EQ(main.isVisible(), !c.opens);
        const QStringList prompts{QStringLiteral("№ дня недели?"), QStringLiteral("название дня недели?")};
        // The first prompt only, or both prompts, and each box is titled "Введите пароль".
        EXPECT_EQ(services.prompts, prompts.mid(0, c.prompts));
        EXPECT_EQ(services.titles, QStringList(c.prompts, QStringLiteral("Введите пароль")));
    }
}

TEST_F(AccessPromptTest, EachButtonOpensItsOwnProblemSet)
{
    // Covers both the one-box access number and the two-box weekday path.
    for (const QStringList& typed : {QStringList{QStringLiteral("9")},
                                     QStringList{QStringLiteral("1"), QStringLiteral("среда")}}) {
        struct Button {
            const char* caption;
            bool (WindowRegistry::*opened)() const;
        };
        const Button buttons[] = {
            {"Задачи волновая оптика", &WindowRegistry::exists<WaveOpticsProblems>},
            {"Задачи квантовая физика", &WindowRegistry::exists<QuantumProblems>},
            {"Задачи преломление света", &WindowRegistry::exists<RefractionProblems>},
        };
        for (const Button& b : buttons) {
            restartWindows();
            services.scriptInput(typed);
            MainWindow& main = mainWindow();
            buttonCaptioned(main, QString::fromUtf8(b.caption)).click();
            runQueuedCalls();
            EXPECT_FALSE(main.isVisible());
            // Only the button's own problem set was created, and it is the one in front.
            EXPECT_TRUE(((*forms).*b.opened)());
            // The main window plus the one problem set.
            EXPECT_EQ(forms->created().size(), 2u);
            EXPECT_TRUE(forms->created().back()->isVisible());
        }
    }
}

TEST_F(AccessPromptTest, RefusedAttemptLeavesTheProblemSetHidden)
{
    // Opens the set once, leaves it with "Выход", then checks that a refused second attempt does
    // not show the already-created window again.
    MainWindow& main = mainWindow();
    Button& quantum = buttonCaptioned(main, QStringLiteral("Задачи квантовая физика"));
    services.scriptInput({QStringLiteral("9")});
    quantum.click();
    runQueuedCalls();
    QuantumProblems& problems = forms->get<QuantumProblems>();
    ASSERT_TRUE(problems.isVisible());
    buttonCaptioned(problems, QStringLiteral("Выход")).click();
    runQueuedCalls();  // back to the main window
    ASSERT_TRUE(main.isVisible());

    services.scriptInput({QStringLiteral("1"), QStringLiteral("Среда")});
    quantum.click();
    runQueuedCalls();
    EXPECT_FALSE(problems.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(AccessPromptTest, AccessNumberComesFromTheSettings)
{
    struct Case {
        const char* setting;
        const char* typed;
        bool opensAtOnce;
    };
    // " 4 " matches 4 after trimming, while "abc" and an empty setting fall back to 9.
    const Case cases[] = {
        {"4", "4", true}, {"4", "9", false}, {" 4 ", "4", true}, {"abc", "9", true}, {"", "9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.typed);
        setAccessNumber(QString::fromUtf8(c.setting));
        restartWindows();
        services.prompts.clear();
        services.scriptInput({QString::fromUtf8(c.typed)});  // the name box, if asked, is cancelled
        MainWindow& main = mainWindow();
        buttonCaptioned(main, QStringLiteral("Задачи преломление света")).click();
        runQueuedCalls();
        EXPECT_EQ(services.prompts.size(), c.opensAtOnce ? 1 : 2);
        EXPECT_EQ(forms->get<RefractionProblems>().isVisible(), c.opensAtOnce);
        // The access number is never written anywhere the pupil could read it.
        EXPECT_EQ(title(main), c.opensAtOnce ? QStringLiteral("3") : QStringLiteral("3 "));
    }
}

// Only one digit 0-9 is an access number: "-1", "10" or "4.0" would open the problem sets to
// whoever types it. Anything else is refused for the default 9, and stderr says so once.
TEST_F(AccessPromptTest, AnAccessNumberThatIsNotOneDigitGivesWayToTheDefault)
{
    struct Case {
        const char* setting;
        const char* typed;
        bool opensAtOnce;
    };
    // Only the ASCII digit "0" is accepted. A full-width zero, a sign, two digits, a decimal or an
    // inner space all fall back to 9.
    const Case cases[] = {
        {"-1", "-1", false}, {"-1", "9", true},  {"10", "10", false}, {"4.0", "4", false},
        {"+4", "4", false},  {"4 4", "4", false}, {"０", "0", false},   {"0", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.typed);
        setAccessNumber(QString::fromUtf8(c.setting));
        restartWindows();
        const ProgramMessages stderrLines;
        MainWindow& main = mainWindow();
        // Two attempts per case check that the refusal is reported once, not on every click.
        for (int attempt = 0; attempt < 2; ++attempt) {
            services.prompts.clear();
            services.scriptInput({QString::fromUtf8(c.typed)});
            buttonCaptioned(main, QStringLiteral("Задачи волновая оптика")).click();
            runQueuedCalls();
            EXPECT_EQ(services.prompts.size(), c.opensAtOnce ? 1 : 2);
            // Brings the main window back in front for the next attempt.
            main.showInFront();
        }
        // Every setting except "0" is refused, which must leave exactly one stderr line.
        const bool refused = c.setting != std::string("0");
        EXPECT_EQ(ProgramMessages::lines().size(), refused ? 1 : 0)
            << ProgramMessages::lines().join(QLatin1Char('\n')).toStdString();
    }
}
