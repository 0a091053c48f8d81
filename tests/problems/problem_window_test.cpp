// SPDX-License-Identifier: GPL-3.0-or-later
// The problem-set windows driven through their controls, every input box scripted.
#include "app/main_window.h"
#include "app/text_windows.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "problems/problem_windows.h"
#include "support/controls_by_name.h"
#include "support/window_fixture.h"

#include <QTest>

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The start instruction names the window's own start button.
QString startText(const problems::ProblemBank& bank)
{
    // The instruction shown after a start. It differs from the one shown at load (checked in the
    // load test) by the words "№ варианта, ", and it names the bank's own start caption.
    return QStringLiteral("При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, "
                          "введите ответ в требуемых единицах без наименования, затем смотрите результат.")
        .arg(QString::fromUtf8(bank.startCaption));
}
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);

// Reads the palette's Text role, the colour the box paints its text with, so it can be compared
// with kRedText and kBlackText.
QColor textColour(const TextArea* box) { return box->palette().color(QPalette::Text); }
// Compared against programFont(n).pixelSize(), so the checks follow the program's own font scaling
// rather than fixed pixels.
int textPixels(const TextArea* box) { return box->font().pixelSize(); }
// The bank's printed key; typing it must always be judged right.
QString answer(const problems::ProblemBank& bank, int variant, int problem)
{
    return QString::fromUtf8(problems::expectedAnswer(bank, variant, problem));
}

// The controls of a problem-set window, found by their role names.
struct ProblemControls {
    explicit ProblemControls(ProblemSetWindow& w)
        : window(&w),
          text(&named<TextArea>(w, "problemText")),
          start(&named<Button>(w, "startButton")),
          check(&named<Button>(w, "checkButton")),
          additional(&named<Button>(w, "additionalButton")),
          help(&named<Button>(w, "helpButton")),
          exit(&named<Button>(w, "exitButton")),
          resultHeading(&named<Label>(w, "resultHeadingLabel")),
          result(&named<Label>(w, "resultLabel")),
          variant(&named<Label>(w, "variantLabel")),
          constants(&named<Label>(w, "constantsLabel")),
          frame(&named<GroupBox>(w, "problemsFrame")),
          badge(&named<ImageView>(w, "badge"))
    {
        // Only problems 1 to 5 have options; problem 6 is reached through the additional-problem
        // button.
        for (int k = 1; k <= 5; ++k)
            options.push_back(&named<RadioButton>(w, QStringLiteral("problem%1Option").arg(k).toLatin1().constData()));
    }
    // The members are non-owning pointers to the window's controls. Copies of this struct, as
    // all() and the tests make, share the same controls.
    ProblemSetWindow* window;
    TextArea* text;
    Button* start;
    Button* check;
    Button* additional;
    Button* help;
    Button* exit;
    Label* resultHeading;
    Label* result;
    Label* variant;
    Label* constants;
    GroupBox* frame;
    ImageView* badge;
    std::vector<RadioButton*> options;
};

// A problem-set window with the bank it runs.
struct OpenSet {
    ProblemSetWindow* window;
    const problems::ProblemBank* bank;
};

class ProblemWindowTest : public WindowTest {
protected:
    // Every test of this fixture runs with a decimal comma as the program's separator, so typed
    // variants and answers are read that way.
    ProblemWindowTest() { num::setDecimalSeparator(QLatin1Char(',')); }

    template <class W>
    ProblemControls open()
    {
        // forms->get returns the same window on each call, as the exit test asserts. Opening a
        // window again therefore keeps its state, and a test that needs a fresh one calls
        // restartWindows first.
        W& w = forms->get<W>();
        w.showInFront();
        return ProblemControls(w);
    }

    // Every problem-set window with its bank, for tests that hold for all three.
    std::vector<std::pair<ProblemControls, const problems::ProblemBank*>> all()
    {
        // The order must match the expected-captions table of the load test, which is indexed in
        // parallel.
        return {{open<WaveOpticsProblems>(), &problems::waveOpticsBank()},
                {open<QuantumProblems>(), &problems::quantumBank()},
                {open<RefractionProblems>(), &problems::refractionBank()}};
    }

    // nameAndVariants answers the input boxes the start opens, in order: the name, then the
    // variant, then any further variant boxes after a refusal. Running out of entries, or a null
    // entry, acts as a cancelled box, as the cancelling test relies on.
    void start(const ProblemControls& w, const QStringList& nameAndVariants)
    {
        services.scriptInput(nameAndVariants);
        w.start->click();
        // The queued calls are run before returning, so the next line reads the window after the
        // start has finished.
        runQueuedCalls();
    }

    // Chooses a problem through its option.
    static void choose(const ProblemControls& w, int problem)
    {
        // options is 0-based while problem numbers start at 1.
        w.options[problem - 1]->click();
        runQueuedCalls();
    }

    // Chooses a problem and answers its input box.
    void solve(const ProblemControls& w, int problem, const QString& typed)
    {
        // The answer is scripted before the click, because choosing the option is what opens the
        // answer box.
        services.scriptInput({typed});
        choose(w, problem);
    }

    // Every text the problem text box showed, in order.
    void recordTexts(const ProblemControls& w)
    {
        // The list is shared with the slot, so it stays alive for as long as the connection
        // appends to it. Texts that are replaced before the test can read the box, such as a
        // refusal, are still caught.
        auto texts = std::make_shared<QStringList>();
        QObject::connect(w.text, &TextArea::textChanged, w.text, [texts, box = w.text] {
            texts->append(box->text());
        });
        recorded_ = texts;
    }
    // Returns an empty list until recordTexts has been called.
    QStringList recorded() const { return recorded_ ? *recorded_ : QStringList{}; }

private:
    std::shared_ptr<QStringList> recorded_;
};

// Used in SCOPED_TRACE so a failure names the window it came from.
std::string titleOf(const ProblemControls& w) { return w.window->windowTitle().toStdString(); }

}  // namespace

TEST_F(ProblemWindowTest, LoadStateAndCaptionsOfEachWindow)
{
    struct Expected {
        const char* title;
        const char* start;
        const char* constantsAfterLoad;
    };
    // Only the refraction window's constants label starts with a blank, and the check is exact.
    const Expected expected[] = {
        {"Задачи: волновая оптика", "Начать", "Константы, кликай мышкой"},
        {"Задачи: квантовая физика", "Начало", "Константы, кликай мышкой"},
        {"Задачи: преломление света", "Начало", " Константы, кликай мышкой"},
    };
    const auto sets = all();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const ProblemControls& w = sets[i].first;
        const Expected& c = expected[i];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.start->caption(), QString::fromUtf8(c.start));
        EXPECT_EQ(w.constants->text(), QString::fromUtf8(c.constantsAfterLoad));
        EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант"));
        // At load the variant label is red and shows the bare word, which is the same caption
        // variantCaption gives for text that is not a number.
        EXPECT_EQ(w.variant->textColor(), qRgb(255, 0, 0));
        EXPECT_EQ(w.exit->caption(), QStringLiteral("Выход"));
        EXPECT_EQ(w.check->caption(), QStringLiteral("Проверить"));
        EXPECT_EQ(w.additional->caption(), QStringLiteral("Дополнительная задача"));
        EXPECT_EQ(w.help->caption(), QStringLiteral("Справка"));
        // Before any start, the check and additional buttons are hidden while the problem options
        // are shown.
        EXPECT_TRUE(w.check->isHidden());
        EXPECT_TRUE(w.additional->isHidden());
        EXPECT_FALSE(w.options[0]->isHidden());
        EXPECT_EQ(w.text->text(),
                  QStringLiteral("При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, "
                                 "введите ответ в требуемых единицах без наименования, затем смотрите результат.")
                      .arg(QString::fromUtf8(c.start)));
        // The instruction is shown in the 14-point program font; a mark is shown at 28 (see the
        // whole-pass test).
        EXPECT_EQ(textPixels(w.text), programFont(14).pixelSize());
        EXPECT_EQ(w.resultHeading->text(), QStringLiteral("Результат ответа"));
        EXPECT_EQ(w.frame->title(), QStringLiteral("Задачи"));
    }
}

TEST_F(ProblemWindowTest, ConstantsLabelAlternatesItsTwoTexts)
{
    for (const auto& [w, bank] : all()) {
        const QString first = QString::fromUtf8(bank->constantsTexts[0]);
        const QString second = QString::fromUtf8(bank->constantsTexts[1]);
        // Each click on the constants label switches to the other text. The first click shows text
        // 0, replacing the load caption, then 1, then 0 again.
        for (const QString& expected : {first, second, first}) {
            QTest::mouseClick(w.constants, Qt::LeftButton);
            EXPECT_EQ(w.constants->text(), expected) << titleOf(w);
        }
        // The variant label is no constants label.
        QTest::mouseClick(w.variant, Qt::LeftButton);
        // A click on another label leaves the constants label on the text of its last click.
        EXPECT_EQ(w.constants->text(), first);
    }
    // The wave-optics window is opened again without a restart, so its label still shows the first
    // text from the loop above. This pins that text and shows that opening a window does not reset
    // it.
    EXPECT_EQ(open<WaveOpticsProblems>().constants->text(),
              QStringLiteral("Модуль заряда электрона e = 1,6 * Е-19 Кл. Константы, кликай мышкой"));
    EXPECT_TRUE(open<QuantumProblems>().constants->text().startsWith(QStringLiteral("Постоянная Планка")));
}

TEST_F(ProblemWindowTest, WholePassWithCheckAndAdditionalProblem)
{
    for (const auto& [w, bankPointer] : all()) {
        SCOPED_TRACE(titleOf(w));
        const problems::ProblemBank& bank = *bankPointer;
        // Clearing the prompts makes the prompt check below cover this pass only.
        services.prompts.clear();
        start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
        EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант 1"));
        EXPECT_EQ(w.text->text(), startText(bank));
        // While fewer than five answers have been given, each right answer shows a red "Верно!"
        // and the check button stays hidden.
        for (int k = 1; k <= 4; ++k) {
            solve(w, k, answer(bank, 1, k));
            EXPECT_EQ(w.text->text(), QString::fromUtf8(problems::problemText(bank, 1, k)));
            EXPECT_EQ(w.result->text(), QStringLiteral("Верно!"));
            EXPECT_EQ(w.result->textColor(), qRgb(255, 0, 0));
            EXPECT_TRUE(w.check->isHidden()) << k;
        }
        // Appending a digit turns the key into another number, so problem 5 is answered wrong.
        solve(w, 5, answer(bank, 1, 5) + QLatin1Char('1'));
        EXPECT_EQ(w.result->text(), QStringLiteral("Ошибка"));
        EXPECT_EQ(w.result->textColor(), kBlack);
        // The fifth answer of the pass reveals the check button, and by then every answered option
        // has been hidden.
        EXPECT_FALSE(w.check->isHidden());
        for (RadioButton* o : w.options)
            EXPECT_TRUE(o->isHidden());
        // Exactly one prompt per box: the name, the variant, and one answer box per chosen
        // problem, in the order asked.
        EXPECT_EQ(services.prompts,
                  QStringList({QStringLiteral("Ваше имя?"), QStringLiteral("выберите № варианта (1 или 2) или введите 3"),
                               QStringLiteral("Ответ к задаче № 1"), QStringLiteral("Ответ к задаче № 2"),
                               QStringLiteral("Ответ к задаче № 3"), QStringLiteral("Ответ к задаче № 4"),
                               QStringLiteral("Ответ к задаче № 5")}));

        // With 4 right and 1 wrong the mark is below five. The result label shows the caption, the
        // text box shows it after the name in red at 28, and the additional button appears.
        w.check->click();
        EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 4; ошибок — 1"));
        EXPECT_EQ(w.result->textColor(), qRgb(255, 0, 0));
        EXPECT_EQ(w.text->text(), QStringLiteral("Аня Оценка 4; ошибок — 1"));
        EXPECT_EQ(textColour(w.text), kRedText);
        EXPECT_EQ(textPixels(w.text), programFont(28).pixelSize());
        EXPECT_FALSE(w.additional->isHidden());

        // As with solve, the answer is scripted before the click that opens its box.
        services.scriptInput({answer(bank, 1, 6)});
        w.additional->click();
        runQueuedCalls();
        EXPECT_EQ(services.prompts.last(), QStringLiteral("Ответ к задаче № 6"));
        EXPECT_EQ(w.text->text(), QString::fromUtf8(problems::problemText(bank, 1, 6)));
        // Showing a problem returns the text box to black at 14.
        EXPECT_EQ(textColour(w.text), kBlackText);
        EXPECT_EQ(textPixels(w.text), programFont(14).pixelSize());
        EXPECT_EQ(w.result->text(), QStringLiteral("Верно!"));
        // Once the additional problem is answered its button hides again.
        EXPECT_TRUE(w.additional->isHidden());

        // The right sixth answer adds a right slot: 5 right and 1 wrong give mark 5, and with a
        // five the button stays hidden.
        w.check->click();
        EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 5; ошибок — 1"));
        EXPECT_TRUE(w.additional->isHidden());
    }
}

TEST_F(ProblemWindowTest, AdditionalProblemCanBeAnsweredAgainWhileTheMarkIsBelowFive)
{
    const ProblemControls w = open<RefractionProblems>();
    // Refraction variant 2. "123967", "50,6" (the other right answer of 2-2) and "Увеличивается"
    // are right, while "25.5" and "1.6" are wrong, giving 3 right and 2 wrong.
    start(w, {QStringLiteral("Петя"), QStringLiteral("2")});
    // A decimal comma and a capital letter are right; 25.5 and 1.6 are not.
    const QString answers[] = {QStringLiteral("123967"), QStringLiteral("50,6"), QStringLiteral("25.5"),
                               QStringLiteral("Увеличивается"), QStringLiteral("1.6")};
    for (int k = 1; k <= 5; ++k)
        solve(w, k, answers[k - 1]);
    w.check->click();
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 3; ошибок — 2"));
    // Both additional answers go to slot 6. "39" keeps the mark below five, so the button is there
    // for "37". Only the last answer is counted, giving 4 right with the 2 wrong answers
    // unchanged.
    for (const char* additional : {"39", "37"}) {
        services.scriptInput({QString::fromUtf8(additional)});
        w.additional->click();
        runQueuedCalls();
        w.check->click();
    }
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 4; ошибок — 2"));
    EXPECT_EQ(w.text->text(), QStringLiteral("Петя Оценка 4; ошибок — 2"));
    EXPECT_FALSE(w.additional->isHidden());
}

TEST_F(ProblemWindowTest, ThirdStartOfAVariantIsRefusedAndAskedAgain)
{
    const ProblemControls w = open<QuantumProblems>();
    // Two starts use up both allowed passes of variant 1.
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    recordTexts(w);
    services.prompts.clear();
    // The third "1" is refused and the variant box opens again, where "2" is accepted. That makes
    // three prompts with no second name box.
    start(w, {QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(services.prompts, QStringList({QStringLiteral("Ваше имя?"),
                                             QStringLiteral("выберите № варианта (1 или 2) или введите 3"),
                                             QStringLiteral("выберите № варианта (1 или 2) или введите 3")}));
    // The refusal is replaced by the start instruction before this line, so only the recorder has
    // seen it.
    EXPECT_TRUE(recorded().contains(QStringLiteral("Вы использовали все попытки для варианта 1")));
    EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант 2"));
    // The new pass shows the options again.
    EXPECT_FALSE(w.options[2]->isHidden());
    // The two-part key of quantum 2-2, typed with the Cyrillic Е.
    solve(w, 2, QStringLiteral("965 7*\u0415-36"));
    EXPECT_EQ(w.result->text(), QStringLiteral("Верно!"));

    // Variant 2 typed with a leading space counts as variant 2; the refusal quotes it as typed.
    start(w, {QStringLiteral("Аня"), QStringLiteral(" 2")});
    // Variant 2 was started at the refusal above and with " 2" just before. This third start is
    // refused, quoting " 2" with its blank, and "3" then ends the day.
    start(w, {QStringLiteral("Аня"), QStringLiteral(" 2"), QStringLiteral("3")});
    EXPECT_TRUE(recorded().contains(QStringLiteral("Вы использовали все попытки для варианта  2")));
    EXPECT_EQ(w.text->text(), QStringLiteral("На сегодня всё! Жми «Выход»"));
    // Both variants stay refused for the rest of the run.
    services.prompts.clear();
    // With both variants used up, "1" and "2" are each refused and asked again until "3": the name
    // box plus three variant boxes make 4 prompts.
    start(w, {QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(services.prompts.size(), 4);
    EXPECT_EQ(recorded().mid(recorded().size() - 3),
              QStringList({QStringLiteral("Вы использовали все попытки для варианта 1"),
                           QStringLiteral("Вы использовали все попытки для варианта 2"),
                           QStringLiteral("На сегодня всё! Жми «Выход»")}));
}

TEST_F(ProblemWindowTest, CancellingTheVariantAlwaysLetsThePupilOut)
{
    for (const auto& [w, bank] : all()) {
        SCOPED_TRACE(titleOf(w));
        // The message names the window's own start caption, like the instruction does.
        const QString notAVariant =
            QStringLiteral("Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.").arg(w.start->caption());
        start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
        // A wrong answer to problem 1 is enough to hide its option before the cancelled start.
        solve(w, 1, QStringLiteral("0"));
        // A cancelled variant box: nothing starts, the options stay as they are.
        start(w, {QStringLiteral("Аня")});
        EXPECT_EQ(w.text->text(), notAVariant);
        // A cancelled start shows the bare caption and does not bring back option 1.
        EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант"));
        EXPECT_TRUE(w.options[0]->isHidden());
        EXPECT_FALSE(w.options[1]->isHidden());
        // ... and the remaining problems ask nothing until a variant is started.
        services.prompts.clear();
        // A problem chosen now asks nothing, but its option still hides and the message stays.
        choose(w, 2);
        EXPECT_TRUE(services.prompts.isEmpty());
        EXPECT_TRUE(w.options[1]->isHidden());
        EXPECT_EQ(w.text->text(), notAVariant);

        // Cancelling inside the refusal loop ends the start too.
        start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
        services.prompts.clear();
        // This start is the third of variant 1, so the first "1" is refused and the repeated "1"
        // is refused again. The null entry then cancels the box: name plus three variant boxes
        // make 4 prompts.
        start(w, {QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("1"), QString()});
        EXPECT_EQ(services.prompts.size(), 4);
        EXPECT_EQ(w.text->text(), notAVariant);
    }
}

TEST_F(ProblemWindowTest, WithoutAnAcceptedVariantOnlyWaveOpticsProblemOneAsks)
{
    enum class Set { WaveOptics, Quantum, Refraction };
    struct Case {
        Set set;
        // start holds the name and variant texts given to the start; an empty list means no start
        // is made.
        QStringList start;  // empty: no start at all
        int problem;
        bool asks;
    };
    const Case cases[] = {
        // The wave-optics problem 1 is variant 2's whenever the variant is not 1, also
        // before any start and after variant 3; every other problem asks nothing then.
        {Set::WaveOptics, {}, 1, true},
        {Set::WaveOptics, {}, 3, false},
        {Set::Quantum, {}, 1, false},
        {Set::Refraction, {}, 1, false},
        {Set::WaveOptics, {QStringLiteral("Аня"), QStringLiteral("3")}, 1, true},
        {Set::WaveOptics, {QStringLiteral("Аня"), QStringLiteral("3")}, 2, false},
        {Set::Quantum, {QStringLiteral("Аня"), QStringLiteral("3")}, 1, false},
        {Set::Refraction, {QStringLiteral("Аня"), QStringLiteral("3")}, 4, false},
        // Numbers below 3 other than 1 and 2 start a pass; only the wave-optics problem 1 asks then.
        {Set::WaveOptics, {QStringLiteral("Аня"), QStringLiteral("0")}, 1, true},
        {Set::WaveOptics, {QStringLiteral("Аня"), QStringLiteral("0")}, 2, false},
        {Set::Quantum, {QStringLiteral("Аня"), QStringLiteral("0")}, 1, false},
        {Set::Refraction, {QStringLiteral("Аня"), QStringLiteral("-1")}, 1, false},
    };
    for (const Case& c : cases) {
        // Each case needs a freshly loaded window, since open returns the same window every time.
        restartWindows();
        const ProblemControls w = c.set == Set::WaveOptics ? open<WaveOpticsProblems>()
                                  : c.set == Set::Quantum  ? open<QuantumProblems>()
                                                           : open<RefractionProblems>();
        const problems::ProblemBank& bank = c.set == Set::WaveOptics ? problems::waveOpticsBank()
                                            : c.set == Set::Quantum  ? problems::quantumBank()
                                                                     : problems::refractionBank();
        SCOPED_TRACE(titleOf(w) + " " + std::to_string(c.problem));
        if (!c.start.isEmpty())
            start(w, c.start);
        const QString before = w.text->text();
        services.prompts.clear();
        // Only the asking cases script an answer: the bank's variant-2 key, which askedVariant
        // gives for wave-optics problem 1 when the variant is neither 1 nor 2.
        if (c.asks)
            solve(w, c.problem, answer(bank, 2, c.problem));
        else
            choose(w, c.problem);
        EXPECT_EQ(services.prompts.size(), c.asks ? 1 : 0);
        EXPECT_EQ(w.result->text(), c.asks ? QStringLiteral("Верно!") : QString());
        // A problem that asks nothing leaves the text box exactly as it was before the choice.
        EXPECT_EQ(w.text->text(), c.asks ? QString::fromUtf8(problems::problemText(bank, 2, 1)) : before);
        // Choosing problem 1 hides its option whether or not it asks anything.
        EXPECT_TRUE(w.options[0]->isHidden() || c.problem != 1);
        EXPECT_TRUE(w.check->isHidden());
    }
}

TEST_F(ProblemWindowTest, VariantThreeAtTheFirstStartKeepsTheOptions)
{
    const ProblemControls w = open<WaveOpticsProblems>();
    // "3" on the first start ends the day at once.
    start(w, {QStringLiteral("Аня"), QStringLiteral("3")});
    EXPECT_EQ(w.text->text(), QStringLiteral("На сегодня всё! Жми «Выход»"));
    EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант 3"));
    // Unlike a pass that ends after answers, ending the day this way leaves every option shown.
    for (RadioButton* o : w.options)
        EXPECT_FALSE(o->isHidden());
}

TEST_F(ProblemWindowTest, SecondPassKeepsTheCheckButtonAndCountsBySlot)
{
    const ProblemControls w = open<WaveOpticsProblems>();
    const problems::ProblemBank& bank = problems::waveOpticsBank();
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    for (int k = 1; k <= 5; ++k)
        solve(w, k, answer(bank, 1, k));
    w.check->click();
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 5; ошибок — 0"));
    EXPECT_TRUE(w.additional->isHidden());

    // The second allowed start of variant 1 shows all options again, unchecked, but keeps the
    // check button and the previous mark.
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    for (RadioButton* o : w.options)
        EXPECT_FALSE(o->isHidden() || o->isChecked());
    EXPECT_FALSE(w.check->isHidden());
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 5; ошибок — 0"));  // the start leaves it
    // The start set the answered count back to zero, so checking now gives 0 and 0.
    w.check->click();
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 0; ошибок — 0"));
    // The answers to problems 3 and 5 land in slots 1 and 2 and are compared with the keys of
    // problems 1 and 2. Both count as wrong even though each is the key of its own problem.
    solve(w, 3, answer(bank, 1, 3));
    solve(w, 5, answer(bank, 1, 5));
    w.check->click();
    EXPECT_EQ(w.result->text(), QStringLiteral("Оценка 0; ошибок — 2"));
}

TEST_F(ProblemWindowTest, ExitHelpAndAbout)
{
    const ProblemControls w = open<QuantumProblems>();
    const problems::ProblemBank& bank = problems::quantumBank();
    start(w, {QStringLiteral("Аня"), QStringLiteral("2")});
    // Quantum 2-1 answered with its key, which the final mark of 5 with no errors bears out.
    solve(w, 1, QStringLiteral("0.6"));

    w.help->click();
    EXPECT_EQ(w.text->text(),
              QStringLiteral("Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!"));

    // The badge opens the about window without hiding the problem window.
    QTest::mouseClick(w.badge, Qt::LeftButton);
    EXPECT_TRUE(forms->get<AboutWindow>().isVisible());
    EXPECT_TRUE(w.window->isVisible());

    // Exit hides the problem window and shows the main window.
    w.exit->click();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_TRUE(forms->get<MainWindow>().isVisible());

    // Back again: nothing was reset. The pass goes on from its first answer, under the
    // same name, and the check appears with the fifth answer of the pass.
    const ProblemControls again = open<QuantumProblems>();
    // Reopening returns the very same window object, with its state intact.
    EXPECT_EQ(again.window, w.window);
    EXPECT_TRUE(w.options[0]->isHidden());
    EXPECT_EQ(w.variant->text(), QStringLiteral("Вариант 2"));
    // The pass continues from one answer. The check button stays hidden through the answers to
    // problems 2 to 4 and appears only after the fifth answer of the pass.
    for (int k = 2; k <= 5; ++k) {
        EXPECT_TRUE(w.check->isHidden()) << k;
        solve(w, k, answer(bank, 2, k));
    }
    EXPECT_FALSE(w.check->isHidden());
    w.check->click();
    // The name given before the exit is still used.
    EXPECT_EQ(w.text->text(), QStringLiteral("Аня Оценка 5; ошибок — 0"));
}

// A pupil's decimal comma is judged as the point: 0,08 answers quantum problem 1-4, in
// each of the two passes a variant allows.
TEST_F(ProblemWindowTest, ADecimalCommaAnswersLikeAPoint)
{
    const ProblemControls w = open<QuantumProblems>();
    // Variant 1 allows two passes, so each spelling gets its own accepted start. Problem 4 is the
    // fourth answer of each pass.
    for (const char* given : {"0.08", "0,08"}) {
        start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
        solve(w, 4, QString::fromUtf8(given));
        EXPECT_EQ(w.result->text(), QStringLiteral("Верно!")) << given;
    }
}
