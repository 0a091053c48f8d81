// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/model/problem_set.h"

#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

namespace problems {

namespace {

// Starts allowed per variant and program run.
constexpr int kStartsPerVariant = 2;

// The variant as a number, when the typed text is wholly one.
std::optional<double> typedVariant(const QString& typed)
{
    const num::TypedNumber variant = num::readTyped(typed);
    return variant.complete ? std::optional<double>(variant.value) : std::nullopt;
}

// A power of ten as the keys write it, "7*Е-36": the mantissa and the exponent.
const QRegularExpression& powerForm()
{
    static const QRegularExpression form(QStringLiteral("^([^*]+)\\*[ЕEеe]([+-]?\\d+)$"));
    return form;
}

// A key's number written with its digits: "0.08", "1324".
bool isKeyNumber(const QString& key)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return digits.match(key).hasMatch();
}

// The pupil's number is the key's number: comma or point, blanks and trailing zeros do
// not count, a different last digit does ("1,80" is 1.8, "1.76" is not).
bool sameNumber(const QString& given, const QString& key)
{
    const num::TypedNumber typed = num::readTyped(given);
    return typed.complete && typed.value == num::readTyped(key).value;
}

// Words are the same whatever their case; "е" stands for "ё", as in ordinary print.
QString plainWord(const QString& word) { return word.toLower().replace(QStringLiteral("ё"), QStringLiteral("е")); }

// Words of one meaning, blank-separated: a pupil may answer with any of them. The keys are
// Russian words whatever the language shown; the English words of the English interface
// mean the same.
constexpr const char* kSameMeaning[] = {
    "увеличивается увеличится растёт вырастет возрастает возрастёт increases increase grows rises",
    "уменьшается уменьшится убывает decreases decrease",
    "фиолетовый violet", "синий blue", "голубой cyan", "зелёный green", "жёлтый yellow", "оранжевый orange",
    "красный red",
};

// The first word of the word's meaning, or the plain word itself.
QString meaningOf(const QString& word)
{
    const QString plain = plainWord(word);
    for (const char* group : kSameMeaning) {
        const QStringList words = plainWord(QString::fromUtf8(group)).split(QLatin1Char(' '));
        if (words.contains(plain))
            return words.first();
    }
    return plain;
}

// Other ways pupils write a unit, blank-separated; the unit as the key names it is always
// right. Units compare with their case: "Мм/с" and "мм/с" differ by a factor of 10⁹.
struct UnitSpellings {
    const char* unit;
    const char* others;
};
constexpr UnitSpellings kUnitSpellings[] = {
    {"°", "º град. град градусов градуса градус deg degrees"},
    // The symbols of the English interface.
    {"мкм", "µm μm um"}, {"нм", "nm"}, {"ТГц", "THz"}, {"эВ", "eV"}, {"В", "V"}, {"км/с", "km/s"},
    {"Мм/с", "Mm/s"}, {"кг", "kg"},
};

QStringList spellingsOf(const QString& unit)
{
    QStringList spellings{unit};
    for (const UnitSpellings& u : kUnitSpellings)
        if (unit == QString::fromUtf8(u.unit))
            spellings << QString::fromUtf8(u.others).split(QLatin1Char(' '));
    return spellings;
}

// The text without the unit that ends it, joined or after blanks ("1,8В", "1,8 В"); the
// text as it is when it does not end in one of the unit's spellings.
QString withoutUnit(const QString& text, const QString& unit)
{
    if (unit.isEmpty())
        return text;
    const QString trimmed = text.trimmed();
    for (const QString& spelling : spellingsOf(unit))
        if (trimmed.size() > spelling.size() && trimmed.endsWith(spelling))
            return trimmed.chopped(spelling.size());
    return text;
}

bool isNumberPart(const QString& keyPart) { return isKeyNumber(keyPart) || powerForm().match(keyPart).hasMatch(); }

bool samePart(const QString& given, const QString& key)
{
    if (isKeyNumber(key))
        return sameNumber(given, key);
    if (const QRegularExpressionMatch power = powerForm().match(key); power.hasMatch()) {
        const QRegularExpressionMatch typed = powerForm().match(given);
        return typed.hasMatch() && sameNumber(typed.captured(1), power.captured(1)) &&
               typed.captured(2).toInt() == power.captured(2).toInt();
    }
    return meaningOf(given) == meaningOf(key);
}

// An answer of several parts: part by part, each number followed by its unit or not.
bool sameParts(const QStringList& given, const QStringList& keyParts, const QStringList& units)
{
    qsizetype at = 0;
    qsizetype unitIndex = 0;
    for (const QString& keyPart : keyParts) {
        if (at >= given.size())
            return false;
        QString part = given.at(at++);
        if (isNumberPart(keyPart)) {
            const QString unit = units.value(unitIndex++);
            if (!unit.isEmpty() && at < given.size() && spellingsOf(unit).contains(given.at(at)))
                ++at;
            else
                part = withoutUnit(part, unit);
        }
        if (!samePart(part, keyPart))
            return false;
    }
    return at == given.size();
}

bool matchesKey(const QString& given, const QString& key, const QStringList& units)
{
    if (isKeyNumber(key))
        return sameNumber(withoutUnit(given, units.value(0)), key);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // "7 * Е-36" as the problem texts write powers of ten is "7*Е-36".
    static const QRegularExpression spacedTimes(QStringLiteral("\\s*\\*\\s*"));
    const QString joined = QString(given).replace(spacedTimes, QStringLiteral("*"));
    return sameParts(joined.split(blanks, Qt::SkipEmptyParts), key.split(blanks, Qt::SkipEmptyParts), units);
}

}  // namespace

bool isRightAnswer(const QString& given, const AnswerKey& key)
{
    const QStringList units = key.units.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return matchesKey(given, key.answer, units) || (!key.otherAnswer.isEmpty() && matchesKey(given, key.otherAnswer, units));
}

VariantChoice chooseVariant(ProblemSetState& state, const QString& typed)
{
    state.variantText = typed;
    const std::optional<double> variant = typedVariant(typed);
    if (!variant)
        return VariantChoice::NotANumber;
    if (*variant == 1) {
        ++state.variant1Starts;
        if (state.variant1Starts > kStartsPerVariant)
            return VariantChoice::Refused;
    } else if (*variant == 2) {
        // A 16-bit counter: stop at its top instead of wrapping to a negative count
        // that would allow starts again.
        if (state.variant2Starts < std::numeric_limits<std::int16_t>::max())
            ++state.variant2Starts;
        if (state.variant2Starts > kStartsPerVariant)
            return VariantChoice::Refused;
    }
    if (*variant >= 3)
        return VariantChoice::DayOver;
    std::fill(state.givenAnswers.begin(), state.givenAnswers.end(), QString());
    return VariantChoice::Accepted;
}

int askedVariant(const ProblemSetState& state, const ProblemBank& bank, int problem)
{
    const std::optional<double> variant = typedVariant(state.variantText);
    if (variant && *variant == 1)
        return 1;
    // Whatever else was typed, or before any start, such a problem is variant 2's.
    if (problem == 1 && bank.problem1FallsBackToVariant2)
        return 2;
    return variant && *variant == 2 ? 2 : 0;
}

int checkedVariant(const ProblemSetState& state) { return num::textEqualsNumber(state.variantText, 1) ? 1 : 2; }

const char* problemText(const ProblemBank& bank, int variant, int problem)
{
    return bank.variants[variant == 1 ? 0 : 1].problemTexts.at(problem - 1);
}

const char* expectedAnswer(const ProblemBank& bank, int variant, int problem)
{
    return bank.variants[variant == 1 ? 0 : 1].expectedAnswers.at(problem - 1);
}

AnswerKey answerKey(const ProblemBank& bank, int variant, int problem)
{
    const Variant& v = bank.variants[variant == 1 ? 0 : 1];
    const auto at = static_cast<std::size_t>(problem - 1);
    auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    return {text(v.expectedAnswers.at(at)), text(v.answerUnits.at(at)), text(v.otherRightAnswers.at(at))};
}

std::vector<bool> checkedAnswers(const ProblemSetState& state, const ProblemBank& bank)
{
    const int variant = checkedVariant(state);
    // A pass answers at most the six problems of the bank.
    const int last = std::min(state.answeredCount, kProblems);
    std::vector<bool> judged;
    for (int i = 1; i <= last; ++i)
        judged.push_back(isRightAnswer(state.givenAnswers[i], answerKey(bank, variant, i)));
    return judged;
}

void countAnswers(ProblemSetState& state, const ProblemBank& bank)
{
    const std::vector<bool> judged = checkedAnswers(state, bank);
    state.rightCount = static_cast<int>(std::count(judged.begin(), judged.end(), true));
    state.wrongCount = static_cast<int>(judged.size()) - state.rightCount;
}

QString markCaption(int right, int wrong)
{
    return QCoreApplication::translate("ProblemSetWindow", "Оценка %1; ошибок — %2").arg(num::toText(right), num::toText(wrong));
}

QString markText(const QString& pupilName, int right, int wrong)
{
    return pupilName + QLatin1Char(' ') + markCaption(right, wrong);
}

QString variantCaption(const QString& typed)
{
    const std::optional<double> variant = typedVariant(typed);
    if (!variant)
        return QCoreApplication::translate("ProblemSetWindow", "Вариант");
    return QCoreApplication::translate("ProblemSetWindow", "Вариант %1").arg(num::toText(*variant));
}

}  // namespace problems
