// SPDX-License-Identifier: GPL-3.0-or-later
// Judging, the start rules and the marks of the problem sets, on the banks themselves.
#include "platform/model/conversions.h"
#include "problems/model/problem_set.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace problems;

// Readable failure messages for texts.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Every key of the three banks is right as the pupil may write it: as printed, with a
// decimal comma, with blanks around it, with its unit after a one-number answer.
TEST(ProblemJudging, EveryKeyInEveryWayOfWritingIt)
{
    // Goes through both variants and problems 1 to kProblems of each of the three banks, so any
    // key added to a bank is judged here without a new table row.
    for (const ProblemBank* bank : {&waveOpticsBank(), &quantumBank(), &refractionBank()})
        for (int variant : {1, 2})
            for (int problem = 1; problem <= kProblems; ++problem) {
                const AnswerKey key = answerKey(*bank, variant, problem);
                // Three spellings of the key: as printed, with every point turned into a comma,
                // and padded with two blanks before and one after. For a key with no point the
                // first two spellings are the same text, which is harmless.
                QStringList ways{key.answer, QString(key.answer).replace(QLatin1Char('.'), QLatin1Char(',')),
                                 QStringLiteral("  ") + key.answer + QStringLiteral(" ")};
                // A unit is appended only to a one-part key whose unit string has no blank. A
                // two-part key such as "965 7*Е-36" with units "ТГц кг" puts each unit after its
                // own number, and the next test shows that a unit at the end of a two-part answer
                // is wrong.
                if (!key.units.isEmpty() && !key.units.contains(QLatin1Char(' ')) && !key.answer.contains(QLatin1Char(' ')))
                    ways << key.answer + key.units << key.answer + QLatin1Char(' ') + key.units;
                // The other right answer is tried only as printed, not in the comma or padded
                // spellings.
                if (!key.otherAnswer.isEmpty())
                    ways << key.otherAnswer;
                for (const QString& given : ways)
                    EXPECT_TRUE(isRightAnswer(given, key)) << variant << "-" << problem << ": " << given.toStdString();
            }
}

// Each row gives a key and its units, builds a key from them, and judges one typed text. The rows
// pin down the rules of isRightAnswer.
TEST(ProblemJudging, NumbersWithTheirUnitsWordsByMeaning)
{
    // key is the text as a bank prints it, units the problem's own unit string (empty when it asks
    // for none), given is what the pupil typed, and right is the expected verdict.
    const struct {
        const char* key;
        const char* units;
        const char* given;
        bool right;
    } cases[] = {
        // A number is the key's number: comma or point, blanks, trailing zeros ...
        {"0.08", "", "0,08", true},
        {"0.08", "", " 0.080 ", true},
        {"0.08", "", ".08", true},
        {"1.8", "", "1,80", true},
        {"1324", "", "1324,0", true},
        {"123967", "", "123 967", true},
        // ... to the precision the key is written with.
        {"1.8", "", "1.76", false},
        {"1.8", "", "1.8001", false},
        {"1.8", "", "2", false},
        {"0.08", "", "0.8", false},
        {"1324", "", "1323.98", false},
        {"0.08", "", "0,08.1", false},
        {"0.08", "", "", false},
        {"1", "", "максимум", false},
        // The problem's own unit may follow, joined or after blanks; another unit, or a unit
        // where the problem asks for none, is wrong.
        {"0.08", "мкм", "0,08 мкм", true},
        {"0.08", "мкм", "0,08мкм", true},
        {"0.08", "мкм", "0,08 нм", false},
        {"0.08", "мкм", "80 нм", false},
        {"0.08", "мкм", "0,08 мкм мкм", false},
        {"0.08", "мкм", "мкм", false},
        {"0.08", "", "0.08 мкм", false},
        {"1.8", "В", "1,8 В", true},
        {"1.8", "В", "1,8В", true},
        {"1.8", "В", "1,8 мВ", false},
        {"1.6", "Мм/с", "1,6 Мм/с", true},
        {"1.6", "Мм/с", "1,6 мм/с", false},  // millimetres, not megametres
        {"40", "°", "40°", true},
        {"40", "°", "40 °", true},
        {"40", "°", "40 градусов", true},
        {"40", "°", "40 град.", true},
        {"40", "°", "40 см", false},
        {"40", "°", "41°", false},
        {"123967", "км/с", "123 967 км/с", true},
        {"123967", "км/с", "123967 м/с", false},
        // Two parts: each judged as its kind, blanks between them as the pupil likes, a
        // number's unit right after it.
        {"550 зелёный", "нм", "550 зелёный", true},
        {"550 зелёный", "нм", "550,0   Зелёный", true},
        {"550 зелёный", "нм", "550 зеленый", true},  // е for ё, as in ordinary print
        {"550 зелёный", "нм", "550 нм зелёный", true},
        {"550 зелёный", "нм", "550нм зелёный", true},
        {"550 зелёный", "нм", "550 зелёный нм", false},
        {"550 зелёный", "нм", "550 мм зелёный", false},
        {"550 зелёный", "нм", "550зелёный", false},
        {"550 зелёный", "нм", "550 голубой", false},
        {"550 зелёный", "нм", "550", false},
        {"965 7*Е-36", "ТГц кг", "965 7*Е-36", true},  // Russian Е
        {"965 7*Е-36", "ТГц кг", "965 7*E-36", true},  // Latin E
        {"965 7*Е-36", "ТГц кг", "965,0  7*е-36", true},
        {"965 7*Е-36", "ТГц кг", "965 7 * Е-36", true},  // as the problem texts write powers
        {"965 7*Е-36", "ТГц кг", "965 7 *Е-36", true},
        {"965 7*Е-36", "ТГц кг", "965 ТГц 7* Е-36 кг", true},
        {"965 7*Е-36", "ТГц кг", "965 кг 7*Е-36 ТГц", false},
        {"965 7*Е-36", "ТГц кг", "965 7*Е-35", false},
        {"965 7*Е-36", "ТГц кг", "965 7,1*Е-36", false},
        {"965 7*Е-36", "ТГц кг", "965 7Е-36", false},
        {"965 7*Е-36", "ТГц кг", "966 7*Е-36", false},
        {"965 7*Е-36", "ТГц кг", "965 7 Е-36", false},
        // Words whatever their case and the blanks around them, and by meaning.
        {"увеличивается", "", " Увеличивается ", true},
        {"увеличивается", "", "УВЕЛИЧИВАЕТСЯ", true},
        {"увеличивается", "", "увеличится", true},
        {"увеличивается", "", "Растёт", true},
        {"увеличивается", "", "растет", true},
        {"увеличивается", "", "возрастает", true},
        {"увеличивается", "", "уменьшается", false},
        {"увеличивается", "", "уменьшится", false},
        {"увеличивается", "", "не изменяется", false},
    };
    // Builds an AnswerKey from the key and the units, with its last member left empty, so no other
    // right answer can make a row pass. The value must equal the key at the key's precision, not
    // just round to it. "1.76" would round to 1.8 yet is wrong, while "1,80" is right.
    for (const auto& c : cases)
        EXPECT_EQ(isRightAnswer(QString::fromUtf8(c.given), {QString::fromUtf8(c.key), QString::fromUtf8(c.units), {}}),
                  c.right)
            << c.key << " <- " << c.given;
}

// A key with another right answer accepts both, at the key's precision, and nothing between.
TEST(ProblemJudging, OtherRightAnswersOfTheBanks)
{
    // Unlike the previous table, these rows are judged against the bank's real key, so its other
    // answer takes part.
    const struct {
        const ProblemBank& (*bank)();
        int variant;
        int problem;
        const char* given;
        bool right;
    } cases[] = {
        {waveOpticsBank, 1, 6, "550 зелёный", true},  {waveOpticsBank, 1, 6, "547 зелёный", true},
        {waveOpticsBank, 1, 6, "547 нм зелёный", true}, {waveOpticsBank, 1, 6, "546,7 зелёный", false},
        {waveOpticsBank, 1, 6, "548 зелёный", false}, {waveOpticsBank, 1, 6, "547 голубой", false},
        {waveOpticsBank, 2, 6, "490 голубой", true},  {waveOpticsBank, 2, 6, "488 голубой", true},
        {waveOpticsBank, 2, 6, "489 голубой", false},
        {refractionBank, 2, 2, "50,6", true},         {refractionBank, 2, 2, "50,7°", true},
        {refractionBank, 2, 2, "50,65", false},       {refractionBank, 2, 2, "50,8", false},
        // The other right answer belongs to its own problem only.
        {refractionBank, 1, 2, "50,7", false},
    };
    // For wave optics 1-6 the key is 550 and the other answer is 547, both whole numbers. "546,7"
    // is therefore wrong even though it rounds to 547, and "548" lies between the two answers and
    // matches neither.
    for (const auto& c : cases)
        EXPECT_EQ(isRightAnswer(QString::fromUtf8(c.given), answerKey(c.bank(), c.variant, c.problem)), c.right)
            << c.variant << "-" << c.problem << " <- " << c.given;
}

TEST(ProblemBanks, TextsKeepTheirLettersAndSpaces)
{
    // Quantum 2-2 is the problem whose answer is a mass written as a power of ten.
    const QString massFormat = QString::fromUtf8(problemText(quantumBank(), 2, 2));
    // The hint is written with the Cyrillic Е it names ("Е — русская буква").
    EXPECT_TRUE(massFormat.contains(QStringLiteral("n*\u0415-NN")));
    // The power in the problem text is written with the same Cyrillic letter and with blanks
    // around the star. The judging table above accepts that spelling too.
    EXPECT_TRUE(massFormat.contains(QStringLiteral("6,4 * \u0415-19")));
    for (const ProblemBank* bank : {&waveOpticsBank(), &quantumBank(), &refractionBank()}) {
        for (int variant : {1, 2}) {
            for (int problem = 1; problem <= kProblems; ++problem) {
                const QString text = QString::fromUtf8(problemText(*bank, variant, problem));
                // Every text must be non-empty after trimming, and every slot must have a key.
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_FALSE(QString::fromUtf8(expectedAnswer(*bank, variant, problem)).isEmpty());
                // The additional problem announces itself with its number.
                EXPECT_EQ(text.startsWith(QStringLiteral("6. ")), problem == 6) << variant << "/" << problem;
            }
        }
    }
    // Leading blanks and double spaces stay exactly as the bank has them: three blanks before
    // "Во", two before "Свет", two between "Длина" and "электро". Trimming or collapsing the texts
    // would fail these checks.
    EXPECT_TRUE(QString::fromUtf8(problemText(refractionBank(), 1, 1)).startsWith(QStringLiteral("   Во ")));
    EXPECT_TRUE(QString::fromUtf8(problemText(refractionBank(), 1, 2)).startsWith(QStringLiteral("  Свет")));
    EXPECT_TRUE(QString::fromUtf8(problemText(waveOpticsBank(), 2, 2)).startsWith(QStringLiteral(" Длина  электро")));
}

TEST(ProblemStart, TwoStartsPerVariantThenRefused)
{
    // The decimal separator is set to a comma so that "1,5" reads as a number. "1.5" is accepted
    // as well in the table below.
    num::setDecimalSeparator(QLatin1Char(','));
    // A single state takes every typed text in turn, so the order of the rows matters. The third
    // "1" is refused because two starts came before it, and " 1 " after it is refused too, since
    // blanks do not make it another variant.
    ProblemSetState state;
    const std::pair<const char*, VariantChoice> typed[] = {
        {"1", VariantChoice::Accepted},    {"1", VariantChoice::Accepted},   {"1", VariantChoice::Refused},
        {" 1 ", VariantChoice::Refused},   {" 2", VariantChoice::Accepted},  {"2", VariantChoice::Accepted},
        {"2", VariantChoice::Refused},     {"3", VariantChoice::DayOver},    {"7", VariantChoice::DayOver},
        {"0", VariantChoice::Accepted},    {"-1", VariantChoice::Accepted},  {"1,5", VariantChoice::Accepted},
        {"", VariantChoice::NotANumber},   {"один", VariantChoice::NotANumber}, {"1.5", VariantChoice::Accepted},
    };
    for (auto [text, expected] : typed)
        EXPECT_EQ(chooseVariant(state, QString::fromUtf8(text)), expected) << text;
    EXPECT_EQ(state.variant1Starts, 4);  // refused choices count too
    // Only 1 and 2, with blanks around them or not, are counted. "0", "-1", "1,5" and "1.5" are
    // accepted yet add to neither counter. "3" and "7" end the day, and "" and "один" are not
    // numbers.
    EXPECT_EQ(state.variant2Starts, 3);
}

TEST(ProblemStart, OnlyAnAcceptedVariantClearsTheAnswers)
{
    ProblemSetState state;
    // Slot 2 is refilled before each text, so a clear made by any of the three rejected choices
    // would show.
    for (const char* text : {"3", "", "x"}) {
        state.givenAnswers[2] = QStringLiteral("400");
        chooseVariant(state, QString::fromUtf8(text));
        EXPECT_EQ(state.givenAnswers[2], QStringLiteral("400")) << text;
    }
    // An accepted "1" on a fresh state empties the slot.
    chooseVariant(state, QStringLiteral("1"));
    EXPECT_TRUE(state.givenAnswers[2].isEmpty());
}

TEST(ProblemStart, AskedVariantPerProblem)
{
    // With the comma as separator, "1,0" gives variant 1 like "1" does, so the number's value
    // decides, not its text.
    num::setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char* variantText;
        int problem;
        // Wave optics differs from the other two banks in one way: its problem 1 is asked from
        // variant 2 whenever the variant is not 1 or 2, including empty or non-numeric text. Every
        // other problem then gets 0.
        int waveOptics;
        int quantum;  // the refraction set asks the same
    };
    const Case cases[] = {
        {"1", 1, 1, 1}, {"1", 5, 1, 1},  {" 2", 1, 2, 2}, {"2", 4, 2, 2}, {"0", 1, 2, 0}, {"0", 2, 0, 0},
        {"-1", 1, 2, 0}, {"0,5", 3, 0, 0}, {"3", 1, 2, 0}, {"3", 2, 0, 0}, {"", 1, 2, 0}, {"", 5, 0, 0},
        {"abc", 1, 2, 0}, {"1,0", 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state with only the variant text set. askedVariant works from
        // that text, without any start having been counted.
        ProblemSetState state;
        state.variantText = QString::fromUtf8(c.variantText);
        EXPECT_EQ(askedVariant(state, waveOpticsBank(), c.problem), c.waveOptics) << c.variantText << c.problem;
        EXPECT_EQ(askedVariant(state, quantumBank(), c.problem), c.quantum) << c.variantText << c.problem;
        // The refraction bank is checked against the quantum column.
        EXPECT_EQ(askedVariant(state, refractionBank(), c.problem), c.quantum) << c.variantText << c.problem;
    }
}

TEST(ProblemMarks, CountsBySlotAgainstTheCheckedVariant)
{
    struct Case {
        const char* variantText;
        // answeredCount is the number of slots compared, counted from slot 1, whatever problems
        // the answers were typed for.
        int answeredCount;
        std::array<const char*, 6> answers;
        const char* caption;
    };
    // In every row the mark shown equals the number of right slots. For example, five right
    // answers plus a wrong sixth give 5 right and 1 wrong, hence "Оценка 5; ошибок — 1".
    const Case cases[] = {
        {"1", 5, {"1", "400", "0.45", "1.49", "40", ""}, "Оценка 5; ошибок — 0"},
        {"1", 5, {"1", "400", "0.45", "1.49", "41", ""}, "Оценка 4; ошибок — 1"},
        {"1", 6, {"1", "400", "0.45", "1.49", "41", "550 зелёный"}, "Оценка 5; ошибок — 1"},
        {"1", 6, {"1", "400", "0.46", "1.49", "41", "550 зелёный"}, "Оценка 4; ошибок — 2"},
        {"2", 5, {"1", "458", "0.78", "1.35", "46", ""}, "Оценка 5; ошибок — 0"},
        // Anything but variant 1 is checked against variant 2.
        {"0", 5, {"1", "458", "0.78", "1.35", "46", ""}, "Оценка 5; ошибок — 0"},
        {"1", 0, {"1", "400", "", "", "", ""}, "Оценка 0; ошибок — 0"},
        // Slots, not problems: answers to 3 and 5 with a count of 2 compare slots 1 and 2.
        {"1", 2, {"", "", "0.45", "", "40", ""}, "Оценка 0; ошибок — 2"},
    };
    for (const Case& c : cases) {
        ProblemSetState state;
        state.variantText = QString::fromUtf8(c.variantText);
        state.answeredCount = c.answeredCount;
        for (int i = 0; i < 6; ++i)
            state.givenAnswers[i + 1] = QString::fromUtf8(c.answers[i]);
        // countAnswers fills rightCount and wrongCount from the state, against wave optics.
        countAnswers(state, waveOpticsBank());
        EXPECT_EQ(markCaption(state.rightCount, state.wrongCount), QString::fromUtf8(c.caption)) << c.caption;
    }
    // markText puts the name and one blank before the same caption.
    EXPECT_EQ(markText(QStringLiteral("Аня"), 4, 1), QStringLiteral("Аня Оценка 4; ошибок — 1"));
}

TEST(ProblemStart, VariantCaption)
{
    num::setDecimalSeparator(QLatin1Char(','));
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Вариант 1"}, {" 2", "Вариант 2"}, {"3", "Вариант 3"}, {"0,5", "Вариант 0,5"}, {"-1", "Вариант -1"},
        {"", "Вариант"},    {"два", "Вариант"},
    };
    // A number is shown as typed but without its surrounding blanks, commas and signs included.
    // Text that is not a number leaves the bare word.
    for (auto [typed, caption] : cases)
        EXPECT_EQ(variantCaption(QString::fromUtf8(typed)), QString::fromUtf8(caption)) << typed;
}
