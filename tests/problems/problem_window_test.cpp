// The problem-set windows driven through their controls, every input box scripted.
#include "app/main_window.h"
#include "app/text_windows.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "problems/problem_windows.h"
#include "support/window_fixture.h"

#include <QTest>

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QString kStartText = QStringLiteral(
    "При нажатии кнопки 'Начать', введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в "
    "требуемых единицах без наименования, затем смотрите результат.");
const QColor kRedText(255, 0, 0);
const QColor kBlackText(0, 0, 0);

QColor textColour(const MultiLineTextBox* box) { return box->palette().color(QPalette::Text); }
int textPixels(const MultiLineTextBox* box) { return box->font().pixelSize(); }
QString answer(const problems::ProblemBank& bank, int variant, int problem)
{
    return QString::fromUtf8(problems::expectedAnswer(bank, variant, problem));
}

class ProblemWindowTest : public WindowTest {
protected:
    ProblemWindowTest() { num::setDecimalSeparator(QLatin1Char(',')); }

    template <class W>
    W& open()
    {
        W& w = forms->get<W>();
        w.Show();
        return w;
    }

    // Every problem-set window, for tests that hold for all three.
    std::vector<ProblemSetWindow*> all()
    {
        return {&open<Form4>(), &open<Form13>(), &open<Form14>()};
    }

    void start(ProblemSetWindow& w, const QStringList& nameAndVariants)
    {
        services.scriptInput(nameAndVariants);
        w.Command1->click();
    }

    // Chooses a problem through its option.
    static void choose(ProblemSetWindow& w, int problem)
    {
        OptionButton* options[] = {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5};
        options[problem - 1]->click();
    }

    // Chooses a problem and answers its input box.
    void solve(ProblemSetWindow& w, int problem, const QString& typed)
    {
        services.scriptInput({typed});
        choose(w, problem);
    }

    // Every text Text1 showed, in order.
    void recordTexts(ProblemSetWindow& w)
    {
        auto texts = std::make_shared<QStringList>();
        QObject::connect(w.Text1, &MultiLineTextBox::Change, w.Text1, [texts, box = w.Text1] {
            texts->append(box->text());
        });
        recorded_ = texts;
    }
    QStringList recorded() const { return recorded_ ? *recorded_ : QStringList{}; }

private:
    std::shared_ptr<QStringList> recorded_;
};

}  // namespace

TEST_F(ProblemWindowTest, LoadStateAndCaptionsOfEachWindow)
{
    struct Expected {
        ProblemSetWindow* window;
        const char* title;
        Label* variantLabel;
        const char* start;
        const char* constantsAfterLoad;
    };
    Form4& f4 = open<Form4>();
    Form13& f13 = open<Form13>();
    Form14& f14 = open<Form14>();
    const Expected cases[] = {
        {&f4, "Form4", f4.Label3, "Начать", "Константы, кликай мышкой"},
        {&f13, "Form13", f13.Label4, "Начало", "Константы, кликай мышкой"},
        {&f14, "Form14", f14.Label4, "Начало", " Константы, кликай мышкой"},
    };
    for (const Expected& c : cases) {
        ProblemSetWindow& w = *c.window;
        SCOPED_TRACE(c.title);
        EXPECT_EQ(w.caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.variantLabel(), c.variantLabel);
        EXPECT_EQ(w.Command1->caption(), QString::fromUtf8(c.start));
        EXPECT_EQ(w.constantsLabel()->caption(), QString::fromUtf8(c.constantsAfterLoad));
        EXPECT_EQ(w.variantLabel()->caption(), QStringLiteral("Вариант"));
        EXPECT_EQ(w.variantLabel()->foreColor(), rgbColour(255, 0, 0));
        EXPECT_TRUE(w.Command2->isHidden());
        EXPECT_TRUE(w.Command4->isHidden());
        EXPECT_FALSE(w.Option1->isHidden());
        EXPECT_EQ(w.Text1->text(),
                  QStringLiteral("При нажатии кнопки 'Начать', введите своё имя, выберите № задачи, решите её, "
                                 "введите ответ в требуемых единицах без наименования, затем смотрите результат."));
        EXPECT_EQ(textPixels(w.Text1), programFont(14).pixelSize());
        EXPECT_EQ(w.Label1->caption(), QStringLiteral("Результат ответа"));
        EXPECT_EQ(w.Frame1->title(), QStringLiteral("Задачи"));
    }
}

TEST_F(ProblemWindowTest, ConstantsLabelAlternatesItsTwoTexts)
{
    for (ProblemSetWindow* w : all()) {
        const QString first = QString::fromUtf8(w->bank().constantsText1);
        const QString second = QString::fromUtf8(w->bank().constantsText2);
        for (const QString& expected : {first, second, first}) {
            QTest::mouseClick(w->constantsLabel(), Qt::LeftButton);
            EXPECT_EQ(w->constantsLabel()->caption(), expected) << w->caption().toStdString();
        }
        // The variant label is no constants label.
        QTest::mouseClick(w->variantLabel(), Qt::LeftButton);
        EXPECT_EQ(w->constantsLabel()->caption(), first);
    }
    EXPECT_EQ(open<Form4>().Label4->caption(),
              QStringLiteral("Модуль заряда электрона=1.6*Е-19 Кл. Константы, кликай мышкой"));
    EXPECT_TRUE(open<Form13>().Label3->caption().startsWith(QStringLiteral("Постоянная Планка")));
}

TEST_F(ProblemWindowTest, WholePassWithCheckAndAdditionalProblem)
{
    for (ProblemSetWindow* w : all()) {
        SCOPED_TRACE(w->caption().toStdString());
        const problems::ProblemBank& bank = w->bank();
        services.prompts.clear();
        start(*w, {QStringLiteral("Аня"), QStringLiteral("1")});
        EXPECT_EQ(w->variantLabel()->caption(), QStringLiteral("Вариант 1"));
        EXPECT_EQ(w->Text1->text(), kStartText);
        for (int k = 1; k <= 4; ++k) {
            solve(*w, k, answer(bank, 1, k));
            EXPECT_EQ(w->Text1->text(), QString::fromUtf8(problems::problemText(bank, 1, k)));
            EXPECT_EQ(w->Label2->caption(), QStringLiteral("Верно!"));
            EXPECT_EQ(w->Label2->foreColor(), rgbColour(255, 0, 0));
            EXPECT_TRUE(w->Command2->isHidden()) << k;
        }
        solve(*w, 5, answer(bank, 1, 5) + QLatin1Char(' '));
        EXPECT_EQ(w->Label2->caption(), QStringLiteral("Ошибка"));
        EXPECT_EQ(w->Label2->foreColor(), kBlack);
        EXPECT_FALSE(w->Command2->isHidden());
        for (OptionButton* o : {w->Option1, w->Option2, w->Option3, w->Option4, w->Option5})
            EXPECT_TRUE(o->isHidden());
        EXPECT_EQ(services.prompts,
                  QStringList({QStringLiteral("Ваше имя?"), QStringLiteral("выберите № варианта (1 или 2) или введите 3"),
                               QStringLiteral("Ответ к задаче № 1"), QStringLiteral("Ответ к задаче № 2"),
                               QStringLiteral("Ответ к задаче № 3"), QStringLiteral("Ответ к задаче № 4"),
                               QStringLiteral("Ответ к задаче № 5")}));

        w->Command2->click();
        EXPECT_EQ(w->Label2->caption(), QStringLiteral("Оценка    4; ошибок -  1"));
        EXPECT_EQ(w->Label2->foreColor(), rgbColour(255, 0, 0));
        EXPECT_EQ(w->Text1->text(), QStringLiteral("Аня Оценка    4; ошибок -  1"));
        EXPECT_EQ(textColour(w->Text1), kRedText);
        EXPECT_EQ(textPixels(w->Text1), programFont(28).pixelSize());
        EXPECT_FALSE(w->Command4->isHidden());

        services.scriptInput({answer(bank, 1, 6)});
        w->Command4->click();
        EXPECT_EQ(services.prompts.last(), QStringLiteral("Ответ к задаче № 6"));
        EXPECT_EQ(w->Text1->text(), QString::fromUtf8(problems::problemText(bank, 1, 6)));
        EXPECT_EQ(textColour(w->Text1), kBlackText);
        EXPECT_EQ(textPixels(w->Text1), programFont(14).pixelSize());
        EXPECT_EQ(w->Label2->caption(), QStringLiteral("Верно!"));
        EXPECT_TRUE(w->Command4->isHidden());

        w->Command2->click();
        EXPECT_EQ(w->Label2->caption(), QStringLiteral("Оценка    5; ошибок -  1"));
        EXPECT_TRUE(w->Command4->isHidden());
    }
}

TEST_F(ProblemWindowTest, AdditionalProblemCanBeAnsweredAgainWhileTheMarkIsBelowFive)
{
    Form14& w = open<Form14>();
    start(w, {QStringLiteral("Петя"), QStringLiteral("2")});
    const QString answers[] = {QStringLiteral("123967"), QStringLiteral("50,6"), QStringLiteral("25.5"),
                               QStringLiteral("Увеличивается"), QStringLiteral("1.6")};
    for (int k = 1; k <= 5; ++k)
        solve(w, k, answers[k - 1]);
    w.Command2->click();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    3; ошибок -  2"));
    for (const char* additional : {"40", "39"}) {
        services.scriptInput({QString::fromUtf8(additional)});
        w.Command4->click();
        w.Command2->click();
    }
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    4; ошибок -  2"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Петя Оценка    4; ошибок -  2"));
    EXPECT_FALSE(w.Command4->isHidden());
}

TEST_F(ProblemWindowTest, ThirdStartOfAVariantIsRefusedAndAskedAgain)
{
    Form13& w = open<Form13>();
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    recordTexts(w);
    services.prompts.clear();
    start(w, {QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(services.prompts, QStringList({QStringLiteral("Ваше имя?"),
                                             QStringLiteral("выберите № варианта (1 или 2) или введите 3"),
                                             QStringLiteral("выберите № варианта (1 или 2) или введите 3")}));
    EXPECT_TRUE(recorded().contains(QStringLiteral("Вы использовали все попытки для варианта 1")));
    EXPECT_EQ(w.variantLabel()->caption(), QStringLiteral("Вариант 2"));
    EXPECT_FALSE(w.Option3->isHidden());
    solve(w, 2, QStringLiteral("965 7*\u0415-36"));
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Верно!"));

    // Variant 2 typed with a leading space counts as variant 2; the refusal quotes it as typed.
    start(w, {QStringLiteral("Аня"), QStringLiteral(" 2")});
    start(w, {QStringLiteral("Аня"), QStringLiteral(" 2"), QStringLiteral("3")});
    EXPECT_TRUE(recorded().contains(QStringLiteral("Вы использовали все попытки для варианта  2")));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("На сегодня всё! Жми 'Выход'"));
    EXPECT_EQ(w.state.variant1Starts, 3);
    EXPECT_EQ(w.state.variant2Starts, 3);
}

TEST_F(ProblemWindowTest, CancellingTheVariantAlwaysLetsThePupilOut)
{
    for (ProblemSetWindow* w : all()) {
        SCOPED_TRACE(w->caption().toStdString());
        const QString notAVariant = QStringLiteral("Номер варианта должен быть 1, 2 или 3. Нажмите '%1' ещё раз.")
                                        .arg(w->Command1->caption());
        start(*w, {QStringLiteral("Аня"), QStringLiteral("1")});
        solve(*w, 1, QStringLiteral("0"));
        // A cancelled variant box: nothing starts, the options stay as they are.
        start(*w, {QStringLiteral("Аня")});
        EXPECT_EQ(w->Text1->text(), notAVariant);
        EXPECT_EQ(w->variantLabel()->caption(), QStringLiteral("Вариант"));
        EXPECT_TRUE(w->Option1->isHidden());
        EXPECT_FALSE(w->Option2->isHidden());
        // ... and the remaining problems ask nothing until a variant is started.
        services.prompts.clear();
        choose(*w, 2);
        EXPECT_TRUE(services.prompts.isEmpty());
        EXPECT_TRUE(w->Option2->isHidden());
        EXPECT_EQ(w->Text1->text(), notAVariant);

        // Cancelling inside the refusal loop ends the start too.
        start(*w, {QStringLiteral("Аня"), QStringLiteral("1")});
        services.prompts.clear();
        start(*w, {QStringLiteral("Аня"), QStringLiteral("1"), QStringLiteral("1"), QString()});
        EXPECT_EQ(services.prompts.size(), 4);
        EXPECT_EQ(w->Text1->text(), notAVariant);
        EXPECT_EQ(w->state.answeredCount, 0);
    }
}

TEST_F(ProblemWindowTest, ProblemsAskNothingWithoutAnAcceptedVariant)
{
    struct Case {
        const char* window;
        QStringList start;  // empty: no start at all
        int problem;
        bool asks;
    };
    const Case cases[] = {
        {"Form4", {}, 1, false},
        {"Form4", {}, 3, false},
        {"Form13", {}, 1, false},
        {"Form4", {QStringLiteral("Аня"), QStringLiteral("3")}, 1, false},
        {"Form14", {QStringLiteral("Аня"), QStringLiteral("3")}, 4, false},
        // Numbers below 3 other than 1 and 2 start a pass; only Form4's problem 1 asks then.
        {"Form4", {QStringLiteral("Аня"), QStringLiteral("0")}, 1, true},
        {"Form4", {QStringLiteral("Аня"), QStringLiteral("0")}, 2, false},
        {"Form13", {QStringLiteral("Аня"), QStringLiteral("0")}, 1, false},
        {"Form14", {QStringLiteral("Аня"), QStringLiteral("-1")}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.problem));
        restartWindows();
        const QString which = QString::fromUtf8(c.window);
        ProblemSetWindow& w = which == QStringLiteral("Form4")    ? static_cast<ProblemSetWindow&>(open<Form4>())
                              : which == QStringLiteral("Form13") ? static_cast<ProblemSetWindow&>(open<Form13>())
                                                                  : static_cast<ProblemSetWindow&>(open<Form14>());
        if (!c.start.isEmpty())
            start(w, c.start);
        const QString before = w.Text1->text();
        services.prompts.clear();
        if (c.asks)
            solve(w, c.problem, answer(w.bank(), 2, c.problem));
        else
            choose(w, c.problem);
        EXPECT_EQ(services.prompts.size(), c.asks ? 1 : 0);
        EXPECT_EQ(w.state.answeredCount, c.asks ? 1 : 0);
        EXPECT_EQ(w.Label2->caption(), c.asks ? QStringLiteral("Верно!") : QString());
        EXPECT_EQ(w.Text1->text(), c.asks ? QString::fromUtf8(problems::problemText(w.bank(), 2, 1)) : before);
        EXPECT_TRUE(w.Option1->isHidden() || c.problem != 1);
        EXPECT_TRUE(w.Command2->isHidden());
    }
}

TEST_F(ProblemWindowTest, VariantThreeAtTheFirstStartKeepsTheOptions)
{
    Form4& w = open<Form4>();
    start(w, {QStringLiteral("Аня"), QStringLiteral("3")});
    EXPECT_EQ(w.Text1->text(), QStringLiteral("На сегодня всё! Жми 'Выход'"));
    EXPECT_EQ(w.variantLabel()->caption(), QStringLiteral("Вариант 3"));
    for (OptionButton* o : {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5})
        EXPECT_FALSE(o->isHidden());
}

TEST_F(ProblemWindowTest, SecondPassKeepsTheCheckButtonAndCountsBySlot)
{
    Form4& w = open<Form4>();
    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    for (int k = 1; k <= 5; ++k)
        solve(w, k, answer(w.bank(), 1, k));
    w.Command2->click();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    5; ошибок -  0"));
    EXPECT_TRUE(w.Command4->isHidden());

    start(w, {QStringLiteral("Аня"), QStringLiteral("1")});
    for (OptionButton* o : {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5})
        EXPECT_FALSE(o->isHidden() || o->isChecked());
    EXPECT_FALSE(w.Command2->isHidden());
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    5; ошибок -  0"));  // the start leaves it
    w.Command2->click();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    0; ошибок -  0"));
    solve(w, 3, answer(w.bank(), 1, 3));
    solve(w, 5, answer(w.bank(), 1, 5));
    w.Command2->click();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Оценка    0; ошибок -  2"));
}

TEST_F(ProblemWindowTest, ExitHelpAndAbout)
{
    Form13& w = open<Form13>();
    start(w, {QStringLiteral("Аня"), QStringLiteral("2")});
    solve(w, 1, QStringLiteral("0.6"));

    w.Command5->click();
    EXPECT_EQ(w.Text1->text(),
              QStringLiteral("Если нет специальных указаний, ответы вводить без пробелов. Желаю успехов!"));

    QTest::mouseClick(w.Image1, Qt::LeftButton);
    EXPECT_TRUE(forms->get<Form11>().isVisible());
    EXPECT_TRUE(w.isVisible());

    w.Command3->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(forms->get<Form3>().isVisible());

    // Back again: nothing was reset.
    Form13& again = open<Form13>();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.state.pupilName, QStringLiteral("Аня"));
    EXPECT_EQ(w.state.answeredCount, 1);
    EXPECT_EQ(w.state.givenAnswers[1], QStringLiteral("0.6"));
    EXPECT_TRUE(w.Option1->isHidden());
    EXPECT_EQ(w.variantLabel()->caption(), QStringLiteral("Вариант 2"));
}
