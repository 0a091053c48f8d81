// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the three problem banks recomputed from its formula with the set's own
// constants (the texts of its "Константы" label), rounded as its problem asks: a key can
// never again disagree with physics.
#include "optics/colour_model.h"
#include "problems/model/problem_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace problems;

namespace {

// The constants the sets give.
constexpr double h = 6.63e-34;     // J·s
constexpr double c = 3e8;          // m/s
constexpr double e = 1.6e-19;      // C
constexpr double me = 9.1e-31;     // kg
constexpr double nWater = 1.33;
constexpr double nGlass = 1.6;
constexpr double nDiamond = 2.42;

double sinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }
double cosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180); }
double asinDeg(double x) { return std::asin(x) * 180 / std::numbers::pi; }
double atanDeg(double x) { return std::atan(x) * 180 / std::numbers::pi; }

// A value written with as many decimals as the key has: "0.08", "1324".
QString like(double value, const QString& key)
{
    const qsizetype point = key.indexOf(QLatin1Char('.'));
    return QString::number(value, 'f', point < 0 ? 0 : int(key.size() - point - 1));
}

// The result of interference for a path difference: a whole number of wavelengths gives a
// maximum ("1"), a half-odd number a minimum ("0").
QString interference(double pathDifference, double wavelength)
{
    const double halfWaves = pathDifference / (wavelength / 2);
    EXPECT_NEAR(halfWaves, std::round(halfWaves), 1e-9);
    return std::lround(halfWaves) % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// The wavelength (nm) from the grating lab on paper, with its colour name.
QString gratingLab(double periodMm, double slitDistanceMm, double legMm, int order)
{
    const double nm = periodMm * legMm / (slitDistanceMm * order) * 1e6;
    return QString::number(std::lround(nm)) + QLatin1Char(' ') + optics::bandName(nm, QString()).trimmed();
}

// The same with the angle of the line from its tangent, not taken as its sine.
QString gratingLabWithSine(double periodMm, double slitDistanceMm, double legMm, int order)
{
    const double nm = periodMm * std::sin(std::atan(legMm / slitDistanceMm)) / order * 1e6;
    return QString::number(std::lround(nm)) + QLatin1Char(' ') + optics::bandName(nm, QString()).trimmed();
}

// A mass as "n*Е-NN": a whole mantissa and the power of ten.
QString powerOfTen(double value)
{
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    return QString::number(std::lround(value / std::pow(10.0, exponent))) + QStringLiteral("*Е") +
           QString::number(exponent);
}

struct KeyRow {
    const ProblemBank& (*bank)();
    int variant;
    int problem;
    std::function<QString(const QString& key)> answer;
};

}  // namespace

TEST(AnswerKeys, EveryKeyIsWhatPhysicsGives)
{
    const KeyRow rows[] = {
        // Wave optics.
        {waveOpticsBank, 1, 1, [](const QString&) { return interference(2.25e-6, 750e-9); }},
        {waveOpticsBank, 1, 2, [](const QString& k) { return like(c / 750e-9 / 1e12, k); }},
        {waveOpticsBank, 1, 3, [](const QString& k) { return like(1.35 / 3, k); }},
        {waveOpticsBank, 1, 4, [](const QString& k) { return like(1 / sinDeg(42), k); }},
        {waveOpticsBank, 1, 5, [](const QString& k) { return like(40, k); }},  // reflected as it falls
        {waveOpticsBank, 1, 6, [](const QString&) { return gratingLab(0.01, 500, 55, 2); }},
        {waveOpticsBank, 2, 1, [](const QString&) { return interference(1.5e-6, 750e-9); }},
        {waveOpticsBank, 2, 2, [](const QString& k) { return like(c / 655e-9 / 1e12, k); }},
        {waveOpticsBank, 2, 3, [](const QString& k) { return like(2.35 / 3, k); }},
        {waveOpticsBank, 2, 4, [](const QString& k) { return like(1 / sinDeg(48), k); }},
        {waveOpticsBank, 2, 5, [](const QString& k) { return like(46, k); }},
        {waveOpticsBank, 2, 6, [](const QString&) { return gratingLab(0.01, 500, 49, 2); }},
        // Quantum physics.
        {quantumBank, 1, 1, [](const QString& k) { return like(h * c / 3.6e-19 * 1e6, k); }},
        {quantumBank, 1, 2, [](const QString& k) { return like(h * c / 2.76e-7 / e, k); }},
        {quantumBank, 1, 3, [](const QString& k) { return like(h * c / e * (1 / 330e-9 - 1 / 620e-9), k); }},
        {quantumBank, 1, 4,
         [](const QString& k) { return like(h * c / (h * c / 0.35e-6 + me * 2e6 * 2e6 / 2) * 1e6, k); }},
        {quantumBank, 1, 5, [](const QString& k) { return like(0.033 * 100 * 600e-9 / (h * c) / 1e20, k); }},
        {quantumBank, 1, 6, [](const QString& k) { return like(2e-17 * 0.5e-6 * 1 / (h * c), k); }},
        {quantumBank, 2, 1, [](const QString& k) { return like(h * c / 3.3e-19 * 1e6, k); }},
        {quantumBank, 2, 2,
         [](const QString&) {
             const double energy = 6.4e-19;
             return QString::number(std::lround(energy / h / 1e12)) + QLatin1Char(' ') + powerOfTen(energy / (c * c));
         }},
        {quantumBank, 2, 3,
         [](const QString& k) { return like(std::sqrt(2 * (h * c / 100e-9 - 5.3 * e) / me) / 1e6, k); }},
        {quantumBank, 2, 4, [](const QString& k) { return like((6e14 + e * 3 / h) / 1e12, k); }},
        {quantumBank, 2, 5, [](const QString& k) { return like(h * c / (e * 200e-9) - 4.5, k); }},
        {quantumBank, 2, 6, [](const QString& k) { return like(56e17 * h * c / (0.05 * 40) * 1e9, k); }},
        // Refraction.
        {refractionBank, 1, 1, [](const QString& k) { return like(c / 2.25e8, k); }},
        {refractionBank, 1, 2, [](const QString& k) { return like(asinDeg(1.53 * sinDeg(30)), k); }},
        {refractionBank, 1, 3,
         [](const QString& k) { return like(asinDeg(nGlass * std::sin(std::asin(sinDeg(45) / nGlass))), k); }},
        {refractionBank, 1, 4, [](const QString& k) { return like(c / nDiamond / 1e3, k); }},
        {refractionBank, 1, 5, [](const QString& k) { return like(1 / sinDeg(40), k); }},
        {refractionBank, 1, 6, [](const QString& k) { return like(sinDeg(60) / sinDeg(36), k); }},
        {refractionBank, 2, 1, [](const QString& k) { return like(c / nDiamond / 1e3, k); }},
        {refractionBank, 2, 2,
         [](const QString& k) { return like(asinDeg(nGlass * sinDeg(asinDeg(sinDeg(40) / nWater))), k); }},
        {refractionBank, 2, 3, [](const QString& k) { return like(asinDeg(nWater * sinDeg(35) / nGlass), k); }},
        {refractionBank, 2, 4,
         [](const QString&) {
             // The limiting angle arcsin(1/n) of warmer water, whose n is a little smaller.
             return asinDeg(1 / (nWater - 0.01)) > asinDeg(1 / nWater) ? QStringLiteral("увеличивается")
                                                                       : QStringLiteral("уменьшается");
         }},
        {refractionBank, 2, 5, [](const QString& k) { return like(1 / sinDeg(34), k); }},
        // α − β = 10° with sin α = n·sin β: tg α = n·sin 10° / (n·cos 10° − 1).
        {refractionBank, 2, 6,
         [](const QString& k) { return like(atanDeg(nWater * sinDeg(10) / (nWater * cosDeg(10) - 1)), k); }},
    };
    ASSERT_EQ(std::size(rows), 3u * 2 * kProblems);
    for (const KeyRow& r : rows) {
        const QString key = QString::fromUtf8(expectedAnswer(r.bank(), r.variant, r.problem));
        EXPECT_EQ(r.answer(key), key) << r.variant << "-" << r.problem << ": "
                                      << QString::fromUtf8(problemText(r.bank(), r.variant, r.problem)).toStdString();
    }
}

// The other right answers come from a reasonable way of solving that the text does not rule
// out: every one of them recomputed, and no other problem has one.
TEST(AnswerKeys, OtherRightAnswersAreWhatTheOtherWayGives)
{
    const KeyRow rows[] = {
        {waveOpticsBank, 1, 6, [](const QString&) { return gratingLabWithSine(0.01, 500, 55, 2); }},
        {waveOpticsBank, 2, 6, [](const QString&) { return gratingLabWithSine(0.01, 500, 49, 2); }},
        // Sines taken to three places, as from a table.
        {refractionBank, 2, 2,
         [](const QString& k) {
             auto table = [](double x) { return std::round(x * 1000) / 1000; };
             return like(asinDeg(nGlass * table(sinDeg(40)) / nWater), k);
         }},
    };
    int others = 0;
    for (const ProblemBank& (*bank)() : {waveOpticsBank, quantumBank, refractionBank})
        for (int variant : {1, 2})
            for (int problem = 1; problem <= kProblems; ++problem)
                others += answerKey(bank(), variant, problem).otherAnswer.isEmpty() ? 0 : 1;
    EXPECT_EQ(others, static_cast<int>(std::size(rows)));
    for (const KeyRow& r : rows) {
        const AnswerKey key = answerKey(r.bank(), r.variant, r.problem);
        EXPECT_NE(key.otherAnswer, key.answer);
        EXPECT_EQ(r.answer(key.otherAnswer), key.otherAnswer) << r.variant << "-" << r.problem;
    }
}
