// SPDX-License-Identifier: GPL-3.0-or-later
// Judging, the start rules and the marks of the problem sets, on the banks themselves.
#include "platform/model/conversions.h"
#include "problems/model/problem_set.h"

#include <gtest/gtest.h>

using namespace problems;

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

struct Judged {
    const ProblemBank& (*bank)();
    int variant;
    int problem;
    const char* given;
    bool right;
};

}  // namespace

TEST(ProblemJudging, ExactTextOnly)
{
    const Judged cases[] = {
        // Every expected answer of the three banks, typed exactly.
        {waveOpticsBank, 1, 1, "1", true},
        {waveOpticsBank, 1, 2, "400", true},
        {waveOpticsBank, 1, 3, "0.45", true},
        {waveOpticsBank, 1, 4, "1.49", true},
        {waveOpticsBank, 1, 5, "40", true},
        {waveOpticsBank, 1, 6, "550 зелёный", true},
        {waveOpticsBank, 2, 1, "1", true},
        {waveOpticsBank, 2, 2, "458", true},
        {waveOpticsBank, 2, 3, "0.78", true},
        {waveOpticsBank, 2, 4, "1.35", true},
        {waveOpticsBank, 2, 5, "46", true},
        {waveOpticsBank, 2, 6, "490 голубой", true},
        {quantumBank, 1, 1, "0.55", true},
        {quantumBank, 1, 2, "4.5", true},
        {quantumBank, 1, 3, "0.6", true},
        {quantumBank, 1, 4, "0.19", true},
        {quantumBank, 1, 5, "0.4", true},
        {quantumBank, 1, 6, "50", true},
        {quantumBank, 2, 1, "0.6", true},
        {quantumBank, 2, 2, "965 7*\u0415-36", true},  // Cyrillic capital Е
        {quantumBank, 2, 3, "1.6", true},
        {quantumBank, 2, 4, "2524", true},
        {quantumBank, 2, 5, "57.7", true},
        {quantumBank, 2, 6, "557", true},
        {refractionBank, 1, 1, "1.33", true},
        {refractionBank, 1, 2, "50", true},
        {refractionBank, 1, 3, "45", true},
        {refractionBank, 1, 4, "123967", true},
        {refractionBank, 1, 5, "1.56", true},
        {refractionBank, 1, 6, "1.47", true},
        {refractionBank, 2, 1, "123967", true},
        {refractionBank, 2, 2, "50.6", true},
        {refractionBank, 2, 3, "25.5", true},
        {refractionBank, 2, 4, "увеличивается", true},
        {refractionBank, 2, 5, "1.6", true},
        {refractionBank, 2, 6, "39", true},
        // Near misses: spelling, spaces, separators, case, the Latin E.
        {waveOpticsBank, 1, 6, "550 зеленый", false},
        {waveOpticsBank, 1, 6, "550зелёный", false},
        {waveOpticsBank, 1, 6, "550  зелёный", false},
        {waveOpticsBank, 2, 3, "0,78", false},
        {waveOpticsBank, 1, 1, "максимум", false},
        {waveOpticsBank, 2, 1, "максимум", false},
        {waveOpticsBank, 1, 3, "", false},
        {quantumBank, 2, 2, "965 7*E-36", false},  // Latin E
        {quantumBank, 2, 2, "965  7*\u0415-36", false},
        {quantumBank, 2, 2, "965 7*\u0435-36", false},  // small е
        {quantumBank, 1, 3, ".6", false},
        {quantumBank, 2, 1, " 0.6", false},
        {refractionBank, 1, 1, "1,33", false},
        {refractionBank, 1, 1, "1.330", false},
        {refractionBank, 1, 1, "1.33 ", false},
        {refractionBank, 2, 4, "Увеличивается", false},
        {refractionBank, 2, 4, "увеличивается ", false},
        {refractionBank, 2, 2, "50,6", false},
        {refractionBank, 1, 4, "123 967", false},
    };
    for (const Judged& c : cases) {
        const QString given = QString::fromUtf8(c.given);
        EXPECT_EQ(isRightAnswer(given, QString::fromUtf8(expectedAnswer(c.bank(), c.variant, c.problem))), c.right)
            << c.variant << "/" << c.problem << " " << c.given;
    }
}

TEST(ProblemBanks, TextsKeepTheirLettersAndSpaces)
{
    const QString massFormat = QString::fromUtf8(problemText(quantumBank(), 2, 2));
    EXPECT_TRUE(massFormat.contains(QStringLiteral("n*E-NN")));  // the hint is written with a Latin E
    EXPECT_TRUE(massFormat.contains(QStringLiteral("6,4 *\u0415-19")));
    for (const ProblemBank* bank : {&waveOpticsBank(), &quantumBank(), &refractionBank()}) {
        for (int variant : {1, 2}) {
            for (int problem = 1; problem <= kProblems; ++problem) {
                const QString text = QString::fromUtf8(problemText(*bank, variant, problem));
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_FALSE(QString::fromUtf8(expectedAnswer(*bank, variant, problem)).isEmpty());
                // The additional problem announces itself with its number.
                EXPECT_EQ(text.startsWith(QStringLiteral("6. ")), problem == 6) << variant << "/" << problem;
            }
        }
    }
    EXPECT_TRUE(QString::fromUtf8(problemText(refractionBank(), 1, 1)).startsWith(QStringLiteral("   Во ")));
    EXPECT_TRUE(QString::fromUtf8(problemText(refractionBank(), 1, 2)).startsWith(QStringLiteral("  Свет")));
    EXPECT_TRUE(QString::fromUtf8(problemText(waveOpticsBank(), 2, 2)).startsWith(QStringLiteral(" Длина  электро")));
}

TEST(ProblemStart, TwoStartsPerVariantThenRefused)
{
    num::setDecimalSeparator(QLatin1Char(','));
    ProblemSetState state;
    const std::pair<const char*, VariantChoice> typed[] = {
        {"1", VariantChoice::Accepted},    {"1", VariantChoice::Accepted},   {"1", VariantChoice::Refused},
        {" 1 ", VariantChoice::Refused},   {" 2", VariantChoice::Accepted},  {"2", VariantChoice::Accepted},
        {"2", VariantChoice::Refused},     {"3", VariantChoice::DayOver},    {"7", VariantChoice::DayOver},
        {"0", VariantChoice::Accepted},    {"-1", VariantChoice::Accepted},  {"1,5", VariantChoice::Accepted},
        {"", VariantChoice::NotANumber},   {"один", VariantChoice::NotANumber}, {"1.5", VariantChoice::NotANumber},
    };
    for (auto [text, expected] : typed)
        EXPECT_EQ(chooseVariant(state, QString::fromUtf8(text)), expected) << text;
    EXPECT_EQ(state.variant1Starts, 4);  // refused choices count too
    EXPECT_EQ(state.variant2Starts, 3);
}

TEST(ProblemStart, OnlyAnAcceptedVariantClearsTheAnswers)
{
    ProblemSetState state;
    for (const char* text : {"3", "", "x"}) {
        state.givenAnswers[2] = QStringLiteral("400");
        chooseVariant(state, QString::fromUtf8(text));
        EXPECT_EQ(state.givenAnswers[2], QStringLiteral("400")) << text;
    }
    chooseVariant(state, QStringLiteral("1"));
    EXPECT_TRUE(state.givenAnswers[2].isEmpty());
}

TEST(ProblemStart, AskedVariantPerProblem)
{
    num::setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char* variantText;
        int problem;
        int waveOptics;
        int quantum;  // the refraction set asks the same
    };
    const Case cases[] = {
        {"1", 1, 1, 1}, {"1", 5, 1, 1},  {" 2", 1, 2, 2}, {"2", 4, 2, 2}, {"0", 1, 2, 0}, {"0", 2, 0, 0},
        {"-1", 1, 2, 0}, {"0,5", 3, 0, 0}, {"3", 1, 2, 0}, {"3", 2, 0, 0}, {"", 1, 2, 0}, {"", 5, 0, 0},
        {"abc", 1, 2, 0}, {"1,0", 1, 1, 1},
    };
    for (const Case& c : cases) {
        ProblemSetState state;
        state.variantText = QString::fromUtf8(c.variantText);
        EXPECT_EQ(askedVariant(state, waveOpticsBank(), c.problem), c.waveOptics) << c.variantText << c.problem;
        EXPECT_EQ(askedVariant(state, quantumBank(), c.problem), c.quantum) << c.variantText << c.problem;
        EXPECT_EQ(askedVariant(state, refractionBank(), c.problem), c.quantum) << c.variantText << c.problem;
    }
}

TEST(ProblemMarks, CountsBySlotAgainstTheCheckedVariant)
{
    struct Case {
        const char* variantText;
        int answeredCount;
        std::array<const char*, 6> answers;
        const char* caption;
    };
    const Case cases[] = {
        {"1", 5, {"1", "400", "0.45", "1.49", "40", ""}, "Оценка    5; ошибок -  0"},
        {"1", 5, {"1", "400", "0.45", "1.49", "41", ""}, "Оценка    4; ошибок -  1"},
        {"1", 6, {"1", "400", "0.45", "1.49", "41", "550 зелёный"}, "Оценка    5; ошибок -  1"},
        {"1", 6, {"1", "400", "0,45", "1.49", "41", "550 зелёный"}, "Оценка    4; ошибок -  2"},
        {"2", 5, {"1", "458", "0.78", "1.35", "46", ""}, "Оценка    5; ошибок -  0"},
        // Anything but variant 1 is checked against variant 2.
        {"0", 5, {"1", "458", "0.78", "1.35", "46", ""}, "Оценка    5; ошибок -  0"},
        {"1", 0, {"1", "400", "", "", "", ""}, "Оценка    0; ошибок -  0"},
        // Slots, not problems: answers to 3 and 5 with a count of 2 compare slots 1 and 2.
        {"1", 2, {"", "", "0.45", "", "40", ""}, "Оценка    0; ошибок -  2"},
    };
    for (const Case& c : cases) {
        ProblemSetState state;
        state.variantText = QString::fromUtf8(c.variantText);
        state.answeredCount = c.answeredCount;
        for (int i = 0; i < 6; ++i)
            state.givenAnswers[i + 1] = QString::fromUtf8(c.answers[i]);
        countAnswers(state, waveOpticsBank());
        EXPECT_EQ(markCaption(state.rightCount, state.wrongCount), QString::fromUtf8(c.caption)) << c.caption;
    }
    EXPECT_EQ(markText(QStringLiteral("Аня"), 4, 1), QStringLiteral("Аня Оценка    4; ошибок -  1"));
}

TEST(ProblemStart, VariantCaption)
{
    num::setDecimalSeparator(QLatin1Char(','));
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Вариант 1"}, {" 2", "Вариант 2"}, {"3", "Вариант 3"}, {"0,5", "Вариант .5"}, {"-1", "Вариант-1"},
        {"", "Вариант"},    {"два", "Вариант"},
    };
    for (auto [typed, caption] : cases)
        EXPECT_EQ(variantCaption(QString::fromUtf8(typed)), QString::fromUtf8(caption)) << typed;
}
