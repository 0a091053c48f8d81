// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of judged work reaches the class journal from its window, under the pupil's
// name: the problem sets pass the name they asked, the laboratory works and the slide tests
// ask for it once in a run.
#include "journal/journal_window.h"
#include "journal/model/journal.h"
#include "journal/model/journal_reader.h"
#include "journal/model/journal_texts.h"
#include "journal_test_support.h"
#include "labs/gas_spectra_window.h"
#include "labs/grating_lab.h"
#include "labs/model/lab6.h"
#include "labs/refraction_lab.h"
#include "platform/result_recorder.h"
#include "platform/model/conversions.h"
#include "problems/model/problem_set.h"
#include "problems/problem_windows.h"
#include "problems/slide_tests_window.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

namespace {

constexpr auto kLaboratory = GasSpectraMode::Laboratory;
constexpr auto kDemonstration = GasSpectraMode::Demonstration;
constexpr double kPass = 0.005;

class Recording : public WindowTest {
protected:
    // With a comma as the decimal separator, numbers the program formats come out as "0,01" and
    // "27,3" in the details, while a typed "0.546" is kept exactly as the pupil typed it.
    Recording() { num::setDecimalSeparator(QLatin1Char(',')); }

    // Reads the whole journal again on every call, so a call after further clicks sees the records
    // they added; the returned vector is a snapshot.
    std::vector<journal::Record> records() { return journal::readJournal(services.journal().place()).records; }
    // Counts every prompt shown so far in the test whose text is the pupil-name prompt; prompts
    // with other texts are not counted.
    int namePrompts() const { return static_cast<int>(services.prompts.count(journal::text::kPupilPrompt)); }

    // Starts variant 1 under the given name and answers five problems, with problem 2 answered "0"
    // and the rest correct, so one error out of five gives the mark 4 that the first test expects.
    template <class W>
    void passProblemSet(const problems::ProblemBank& bank, const QString& pupil)
    {
        W& w = forms->get<W>();
        w.showInFront();
        // The start click takes the scripted replies in order: first the pupil's name, then the
        // variant "1".
        services.scriptInput({pupil, QStringLiteral("1")});
        named<Button>(w, "startButton").click();
        // Lets the calls queued by the start click run before any option is clicked.
        runQueuedCalls();
        for (int k = 1; k <= 5; ++k) {
            // Problem 2 is answered wrongly.
            services.scriptInput({k == 2 ? QStringLiteral("0") : QString::fromUtf8(problems::expectedAnswer(bank, 1, k))});
            // Builds the object names problem1Option to problem5Option; clicking each one takes
            // the answer scripted just above it.
            named<RadioButton>(w, QStringLiteral("problem%1Option").arg(k).toLatin1().constData()).click();
            runQueuedCalls();
        }
        named<Button>(w, "checkButton").click();
    }

    // Lab 4's "Пуск" with the radius and legs typed.
    void buildLab4(const QString& r, const QString& a, const QString& b)
    {
        RefractionLab& lab = forms->get<RefractionLab>();
        named<TextArea>(lab, "radiusBox").setText(r);
        named<TextField>(lab, "upperLegBox").setText(a);
        named<TextField>(lab, "lowerLegBox").setText(b);
        // "Пуск" is the step that records the result; nothing before it reaches the journal.
        named<Button>(lab, "startButton").click();
    }

    // Lab 6 as the workbench opens it (λ = 0.01 · 27.3 / 500 mm = 0.546 µm), checked with "Пуск".
    void checkLab6(const QString& pupilUm)
    {
        navigator->openGratingLab({0.01, 27.3, 500.0, 1.0});
        GratingLab& lab = forms->get<GratingLab>();
        named<TextField>(lab, "wavelengthBox").setText(pupilUm);
        // Each check starts with the computed box empty, as checkTyped in a later test also does.
        named<TextArea>(lab, "computedBox").setText(QString());
        named<Button>(lab, "startButton").click();
    }

    GasSpectraWindow& spectra(GasSpectraMode mode)
    {
        navigator->openGasSpectra(mode);
        return forms->get<GasSpectraWindow>();
    }
    void tick(GasSpectraWindow& f, const char* box) { named<CheckBox>(f, box).setChecked(true); }
    void press(GasSpectraWindow& f, const char* button) { named<Button>(f, button).click(); }
    // Gives at most ten passes, 0.05 in all, and stops as soon as the display halts; callers
    // assert afterwards that it did halt.
    void drain(GasSpectraWindow& f)
    {
        for (int i = 0; i < 10 && f.displayRunning(); ++i)
            services.advance(kPass);
    }
};

}  // namespace

// None of the three sets asks for a name on its own, because each passes the name typed at its
// start, so the prompt count stays zero.
TEST_F(Recording, ProblemSetsRecordTheMarkAndEveryAnswerUnderTheNameTheyAsked)
{
    passProblemSet<WaveOpticsProblems>(problems::waveOpticsBank(), QStringLiteral("Аня"));
    passProblemSet<QuantumProblems>(problems::quantumBank(), QStringLiteral("Боря"));
    passProblemSet<RefractionProblems>(problems::refractionBank(), QStringLiteral("Вера"));
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    const QString works[] = {QStringLiteral("wave-optics"), QStringLiteral("quantum-physics"), QStringLiteral("refraction")};
    const QString pupils[] = {QStringLiteral("Аня"), QStringLiteral("Боря"), QStringLiteral("Вера")};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].work, works[i]);
        EXPECT_EQ(r[i].pupil, pupils[i]);
        EXPECT_EQ(r[i].mark, 4);
        EXPECT_EQ(r[i].computer, QStringLiteral("test-pc"));
        // The record's time is compared in UTC, so the services' clock must give exactly this
        // local moment.
        EXPECT_EQ(r[i].recordedAt, QDateTime(QDate(2026, 12, 9), QTime(12, 0)).toUTC());
        EXPECT_TRUE(r[i].details.startsWith(QStringLiteral("Вариант 1. 1) "))) << r[i].details.toStdString();
        EXPECT_TRUE(r[i].details.contains(QStringLiteral("2) 0 — неверно"))) << r[i].details.toStdString();
        EXPECT_TRUE(r[i].details.endsWith(QStringLiteral("Ошибок: 1"))) << r[i].details.toStdString();
    }
    EXPECT_EQ(namePrompts(), 0);
}

// One scripted name has to serve four results: one from lab 4, two from lab 6 and one from the
// slide tests.
TEST_F(Recording, LabsAndSlideTestsAskTheNameOnceInARun)
{
    services.scriptInput({QStringLiteral("Гена Петров")});
    buildLab4(QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("27"));
    checkLab6(QStringLiteral("0.546"));
    // A different typed wavelength is a new check and a new record; this one is judged wrong in
    // r[2].
    checkLab6(QStringLiteral("0.7"));

    SlideTests& tests = forms->get<SlideTests>();
    navigator->openSlideTests(QString());
    // Five presses give five answers, which the record's details report as "Ответов: 5;".
    for (int answer = 0; answer < 5; ++answer)
        named<Button>(tests, "enterButton").click();
    named<Button>(tests, "resultButton").click();

    EXPECT_EQ(namePrompts(), 1);
    // The prompt has a title of its own: a screen reader must not call it the teacher's journal.
    const qsizetype prompt = services.prompts.indexOf(journal::text::kPupilPrompt);
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(services.titles.at(prompt), QStringLiteral("Запись результата"));
    EXPECT_NE(services.titles.at(prompt), forms->get<JournalWindow>(services).windowTitle());
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    for (const journal::Record& each : r)
        EXPECT_EQ(each.pupil, QStringLiteral("Гена Петров"));

    EXPECT_EQ(r[0].work, QStringLiteral("lab4"));
    const QString lab4Prefix = QStringLiteral("R = 50 мм; AE = 40 мм; CD = 27 мм; n = ");
    EXPECT_TRUE(r[0].details.startsWith(lab4Prefix)) << r[0].details.toStdString();
    EXPECT_TRUE(r[0].details.contains(QStringLiteral("; Δn = ")));
    // Lab 4 is recorded without a right or wrong verdict, only its numbers.
    EXPECT_FALSE(r[0].right.has_value());

    EXPECT_EQ(r[1].work, QStringLiteral("lab6"));
    EXPECT_EQ(r[1].right, true);
    // computedNm returns an optional value in nm; dividing by 1000 gives µm, and num::toText
    // writes it with the comma while the pupil's value keeps its dot.
    const double computedUm = *lab6::computedNm(0.01, 27.3, 1, 500) / 1000;
    EXPECT_EQ(r[1].details, QStringLiteral("d = 0,01 мм; k = 1; b = 27,3 мм; a = 500 мм; λ ученика = 0.546 мкм; "
                                           "λ программы = ") + num::toText(computedUm) + QStringLiteral(" мкм"));
    EXPECT_EQ(r[2].right, false);

    EXPECT_EQ(r[3].work, QStringLiteral("slide-tests"));
    EXPECT_TRUE(r[3].mark.has_value());
    EXPECT_TRUE(r[3].details.startsWith(QStringLiteral("Ответов: 5;")));
}

// An empty first reply stands for a cancelled name: that result is still recorded with an empty
// pupil, the next result asks again and gets "Дима", and the third reuses that name.
TEST_F(Recording, ACancelledNameIsAskedAgainWithTheNextResult)
{
    services.scriptInput({QString(), QStringLiteral("Дима")});
    buildLab4(QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("27"));
    buildLab4(QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("20"));
    buildLab4(QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("13"));
    EXPECT_EQ(namePrompts(), 2);
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].pupil, QString());
    EXPECT_EQ(r[1].pupil, QStringLiteral("Дима"));
    EXPECT_EQ(r[2].pupil, QStringLiteral("Дима"));
}

TEST_F(Recording, Lab7RecordsTheMarkedLinesWhenCleared)
{
    services.scriptInput({QStringLiteral("Женя")});
    GasSpectraWindow& f = spectra(kLaboratory);
    PictureWidget& picture = named<PictureWidget>(f, "spectrumPicture");
    tick(f, "sodiumBox");
    // The mark at 589.4 lands on the sodium line and the one at 500.2 does not; clearing then
    // records both, and the whole record is judged wrong.
    emit picture.pressed(Qt::LeftButton, QPointF(589.4, 170));  // on the sodium line
    emit picture.pressed(Qt::LeftButton, QPointF(500.2, 170));  // where sodium has none
    press(f, "clearButton");
    tick(f, "sodiumBox");
    // A single mark on the line makes the second record, this time judged right.
    emit picture.pressed(Qt::LeftButton, QPointF(588.6, 170));
    press(f, "clearButton");
    press(f, "clearButton");  // nothing marked: nothing recorded

    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].work, QStringLiteral("lab7"));
    EXPECT_EQ(r[0].right, false);
    // The mark at 589.4 is listed rounded to whole nanometres, as 589.
    EXPECT_TRUE(r[0].details.startsWith(QStringLiteral("Газы: Na. Отмечены линии: 589 нм"))) << r[0].details.toStdString();
    EXPECT_TRUE(r[0].details.contains(QStringLiteral("— верно; 500 нм"))) << r[0].details.toStdString();
    EXPECT_TRUE(r[0].details.endsWith(QStringLiteral("— неверно")));
    EXPECT_EQ(r[1].right, true);

    // The demonstration leaves no marks and records nothing.
    GasSpectraWindow& demo = spectra(kDemonstration);
    tick(demo, "sodiumBox");
    emit picture.pressed(Qt::LeftButton, QPointF(589.4, 170));
    press(demo, "clearButton");
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(Recording, TheQuizRecordsTheGasesChosenWhenItEnds)
{
    services.scriptInput({QStringLiteral("Зоя")});
    GasSpectraWindow& f = spectra(kDemonstration);
    struct Quiz {
        std::vector<const char*> ticks;
        std::optional<bool> right;  // nothing when nothing was chosen
    };
    const Quiz quizzes[] = {
        {{"hydrogenBox", "heliumBox", "sodiumBox"}, true},
        {{"hydrogenBox", "neonBox"}, false},
        {{"mixtureBox"}, true},  // the mixture box stands for H, He and Na
        {{}, std::nullopt},
    };
    std::size_t expected = 0;
    for (const Quiz& quiz : quizzes) {
        // The same random value is scripted before every round, so each round draws the same
        // mixture.
        services.scriptRandom({0.65});  // mixture 7: H, He and Na
        press(f, "quizButton");
        services.advance(kPass);  // the mixture is drawn; ticks from now on are the pupil's
        for (const char* box : quiz.ticks)
            tick(f, box);
        services.advance(kPass);
        press(f, "startButton");  // "Стоп"
        drain(f);
        ASSERT_FALSE(f.displayRunning());
        const auto r = records();
        // In a round with nothing ticked, nothing is recorded, and the expected count stays where
        // it was.
        if (!quiz.right) {
            EXPECT_EQ(r.size(), expected);
            continue;
        }
        ASSERT_EQ(r.size(), ++expected);
        EXPECT_EQ(r.back().work, QStringLiteral("gas-mixture"));
        EXPECT_EQ(r.back().right, quiz.right);
        // The mixture is listed as Na, H, He in every round, whatever was ticked.
        EXPECT_TRUE(r.back().details.startsWith(QStringLiteral("Смесь: Na, H, He. Выбраны: ")))
            << r.back().details.toStdString();
    }
    // The second round's record, the one where H and Ne were chosen.
    EXPECT_EQ(records()[1].details, QStringLiteral("Смесь: Na, H, He. Выбраны: H, Ne"));
    // All four rounds share the single name given in the first one.
    EXPECT_EQ(namePrompts(), 1);
}

// A pass of a problem set runs from "Начать" to the next "Начать": every check in it, also
// after leaving for the main window and coming back, replaces its one record.
TEST_F(Recording, OnePassOfAProblemSetIsOneRecordHoldingItsLastCheck)
{
    const problems::ProblemBank& bank = problems::waveOpticsBank();
    passProblemSet<WaveOpticsProblems>(bank, QStringLiteral("Аня"));  // checked: 4
    WaveOpticsProblems& w = forms->get<WaveOpticsProblems>();
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records().front().mark, 4);

    // The answer to the additional problem 6, taken when the additional button is pressed.
    services.scriptInput({QString::fromUtf8(problems::expectedAnswer(bank, 1, 6))});
    named<Button>(w, "additionalButton").click();
    runQueuedCalls();
    named<Button>(w, "checkButton").click();  // 5
    // Leaving for the main window and coming back does not end the pass, so the next check
    // replaces the same record.
    named<Button>(w, "exitButton").click();
    w.showInFront();
    named<Button>(w, "checkButton").click();  // 5 again
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].mark, 5);
    EXPECT_TRUE(r[0].details.contains(QStringLiteral("6) 550 зелёный — верно"))) << r[0].details.toStdString();

    // A new start is a new pass.
    services.scriptInput({QStringLiteral("Аня"), QStringLiteral("2")});
    named<Button>(w, "startButton").click();
    runQueuedCalls();
    // Only problem 1 is answered, with "1", and the check gives the mark 1.
    services.scriptInput({QStringLiteral("1")});
    named<RadioButton>(w, "problem1Option").click();
    runQueuedCalls();
    named<Button>(w, "checkButton").click();
    r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].mark, 5);
    EXPECT_EQ(r[1].mark, 1);
    EXPECT_TRUE(r[1].details.startsWith(QStringLiteral("Вариант 2."))) << r[1].details.toStdString();
}

// A laboratory measurement checked again is one record holding the last check; other
// inputs, or opening the window again, make a new one.
TEST_F(Recording, ALabMeasurementCheckedAgainIsOneRecord)
{
    services.scriptInput({QStringLiteral("Гена")});
    navigator->openGratingLab({0.01, 27.3, 500.0, 1.0});
    GratingLab& lab = forms->get<GratingLab>();
    auto checkTyped = [&](const QString& um) {
        named<TextArea>(lab, "computedBox").setText(QString());
        named<TextField>(lab, "wavelengthBox").setText(um);
        named<Button>(lab, "startButton").click();
    };
    checkTyped(QStringLiteral("0.7"));
    // The same inputs checked again replace the record with "0,546", which is right, and the comma
    // is kept as typed.
    checkTyped(QStringLiteral("0,546"));
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].right, true);
    EXPECT_TRUE(r[0].details.contains(QStringLiteral("λ ученика = 0,546 мкм"))) << r[0].details.toStdString();

    // A changed b is another measurement, so the checks after it make a second record that holds
    // the last one, 0.7.
    named<TextField>(lab, "coordinateBBox").setText(QStringLiteral("33"));  // another line
    checkTyped(QStringLiteral("0.66"));
    checkTyped(QStringLiteral("0.7"));
    checkLab6(QStringLiteral("0.546"));  // the window opened again
    r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[1].details.contains(QStringLiteral("b = 33 мм"))) << r[1].details.toStdString();
    EXPECT_TRUE(r[1].details.contains(QStringLiteral("λ ученика = 0.7 мкм"))) << r[1].details.toStdString();
    EXPECT_EQ(r[2].right, true);

    // Lab 4: "Пуск" again with the same numbers replaces; other legs are a new construction.
    buildLab4(QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("27"));
    buildLab4(QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("27"));
    buildLab4(QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("20"));
    // Three records from lab 6 plus two from lab 4: the repeated identical "Пуск" replaces its
    // record, and the new legs add one more.
    EXPECT_EQ(records().size(), 5u);
    // The name asked once at the start serves every record in this test.
    EXPECT_EQ(namePrompts(), 1);
}

TEST_F(Recording, APupilIsToldOnceWhenTheJournalIsHeldAndEveryResultArrives)
{
    const journal::Result result{journal::Work::Lab4, QStringLiteral("Аня"), std::nullopt, true, QStringLiteral("n = 1,5")};
    // The first record makes the file, so that the lock below has a database to hold.
    services.recorder().record(result);  // the journal's file is made
    const QString localFile = services.journal().place().localFile;
    {
        // Holds the journal with an IMMEDIATE lock while three results are recorded, so each of
        // them has to wait.
        const journal_test::HeldLock held(localFile, "IMMEDIATE");
        ASSERT_TRUE(held.held());
        for (int i = 0; i < 3; ++i)
            services.recorder().record(result);
    }
    // Three waiting results still bring only one message to the pupil.
    EXPECT_EQ(services.messages, QStringList{journal::text::kResultWaits});
    // Once the lock is released, the next record writes the three waiting results before its own:
    // 1 + 3 + 1 gives the five records, and no further message is added.
    services.recorder().record(result);  // the journal is free again: the waiting ones go in first
    EXPECT_EQ(records().size(), 5u);
    EXPECT_EQ(services.messages.size(), 1);
}
