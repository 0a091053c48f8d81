// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/conversions.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace num;

// A number as a pupil reads it: a leading zero, the decimal comma, a minus only when
// negative, at most 15 (double) or 7 (float) significant digits, or exactly the decimals asked.
TEST(Conversions, NumbersAsPupilsWriteThem)
{
    setDecimalSeparator(QLatin1Char(','));
    const struct {
        double value;
        Digits digits;
        const char* text;
    } cases[] = {
        {0, {}, "0"},
        {-0.0, {}, "0"},
        {0.01, {}, "0,01"},
        {0.562, {}, "0,562"},
        {1.48, {}, "1,48"},
        {-0.5, {}, "-0,5"},
        {-2.25, {}, "-2,25"},
        {1500, {}, "1500"},
        {1.0 / 3.0, {}, "0,333333333333333"},
        {0.1 + 0.2, {}, "0,3"},  // 0.30000000000000004 at 15 digits
        {123456789012345.0, {}, "123456789012345"},
        {1e15, {}, "1E+15"},
        {6.63e-34, {}, "6,63E-34"},
        {0.0001, {}, "0,0001"},
        {0.00002, {}, "2E-05"},
        {-1.5e20, {}, "-1,5E+20"},
        {1.4678, significantDigits(3), "1,47"},
        {0.0005678, significantDigits(2), "0,00057"},
        {656.28, decimalPlaces(1), "656,3"},
        {434.0, decimalPlaces(1), "434,0"},
        {-13.6, decimalPlaces(2), "-13,60"},
        {-0.04, decimalPlaces(1), "0,0"},
        {2.5, decimalPlaces(0), "3"},
        {std::numeric_limits<double>::quiet_NaN(), {}, "0"},
        {std::numeric_limits<double>::infinity(), {}, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toText(c.value, c.digits), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(toText(1.0f / 3.0f), QStringLiteral("0,3333333"));
    EXPECT_EQ(toText(0.55f), QStringLiteral("0,55"));
    EXPECT_EQ(toText(546.0f), QStringLiteral("546"));
    EXPECT_EQ(toText(7), QStringLiteral("7"));
    EXPECT_EQ(toText(-7), QStringLiteral("-7"));
    // Another language brings its own separator; the leading zero stays.
    setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(toText(-0.759), QStringLiteral("-0.759"));
    setDecimalSeparator(QLatin1Char(','));
}

// Whatever toText writes reads back as the number it was made from (fields come pre-filled).
TEST(Conversions, WrittenNumbersReadBack)
{
    setDecimalSeparator(QLatin1Char(','));
    for (double value : {0.01, -0.5, 1.0 / 3.0, 6.63e-34, -1.5e20, 123456.789, 1e-300}) {
        const TypedNumber typed = readTyped(toText(value));
        EXPECT_TRUE(typed.complete) << toText(value).toStdString();
        EXPECT_NEAR(typed.value, value, std::abs(value) * 1e-14) << toText(value).toStdString();
    }
}

// Labels of a scale line up whether or not a number has a minus sign.
TEST(Conversions, PictureLabels)
{
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(labelText(20) + QStringLiteral("мм"), QStringLiteral(" 20 мм"));
    EXPECT_EQ(labelText(-1.5), QStringLiteral("-1,5 "));
    EXPECT_EQ(labelText(0.5f), QStringLiteral(" 0,5 "));
}

TEST(Conversions, LeadingNumber)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0},       {",", 0},     {"0.45", 0.45}, {"0,45", 0},     {" 1 500", 1500}, {"2,5", 2},
        {"abc", 0},    {"-3.5x", -3.5}, {"1E3", 1000}, {"2.5D-1", 0.25}, {" \t-\n7", -7}, {".5", 0.5},
        {"1e", 1},     {"+4", 4},
    };
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(text)), value) << text;
}

// The largest doubles are written with 15 digits as ±1.79769313486232E+308, just beyond
// the double range: what the program writes must read back, and larger texts stay no number.
TEST(Conversions, TheLargestDoublesReadBack)
{
    setDecimalSeparator(QLatin1Char(','));
    constexpr double largest = std::numeric_limits<double>::max();
    for (double value : {largest, -largest})
        EXPECT_EQ(readTyped(toText(value)).value, value) << toText(value).toStdString();
    EXPECT_EQ(leadingNumber(QStringLiteral("1.79769313486233E+308")), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e309")), 0.0);
    EXPECT_FALSE(readTyped(QStringLiteral("-1e400")).complete);
    EXPECT_EQ(readTyped(QStringLiteral("-1e400")).value, 0.0);
}

// What a pupil or a teacher types: a comma or a point separates the fraction, whatever the
// regional separator; anything else reads as Val reads it.
TEST(Conversions, TypedNumbers)
{
    const struct {
        const char* text;
        double value;
        bool complete;
    } cases[] = {
        {"0,02", 0.02, true},      {"0.02", 0.02, true},     {",5", 0.5, true},       {"3,", 3, true},
        {"1,5.2", 1.5, false},     {"1.5,2", 1.5, false},    {"1,5,2", 1.5, false},   {" 0 , 55 ", 0.55, true},
        {"1 500", 1500, true},     {"\t-2,5\n", -2.5, true}, {"+4,25", 4.25, true},   {"- 7", -7, true},
        {"--7", 0, false},         {"2,5e3", 2500, true},    {"2,5E-1", 0.25, true},  {"1,5D2", 150, true},
        {"1e", 1, false},          {"1,5e+", 1.5, false},    {"12abc", 12, false},    {"0,08 В", 0.08, false},
        {"abc", 0, false},         {"", 0, false},           {",", 0, false},         {"e5", 0, false},
        {"1e400", 0, false},       {"٣", 0, false},
    };
    for (const auto& c : cases) {
        const TypedNumber typed = readTyped(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(typed.value, c.value) << c.text;
        EXPECT_EQ(typed.complete, c.complete) << c.text;
        EXPECT_DOUBLE_EQ(typedNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // Only the comma is new: Val still stops at it.
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("0,02")), 0.0);
}

TEST(Conversions, TextAgainstNumber)
{
    for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        setDecimalSeparator(separator);
        EXPECT_TRUE(textEqualsNumber(QStringLiteral("7"), 7));
        EXPECT_TRUE(textEqualsNumber(QStringLiteral(" 7 "), 7));
        EXPECT_FALSE(textEqualsNumber(QStringLiteral("7a"), 7));
        EXPECT_FALSE(textEqualsNumber(QString(), 0));
        EXPECT_TRUE(textEqualsNumber(QStringLiteral("0,5"), 0.5));
        EXPECT_TRUE(textEqualsNumber(QStringLiteral("0.5"), 0.5));
        EXPECT_TRUE(textEqualsNumber(toText(-0.759), -0.759));
    }
    setDecimalSeparator(QLatin1Char(','));
}

// A reading handed between windows: a number only when the field holds one and nothing more,
// and back into a field as the program writes numbers.
TEST(Conversions, FieldReadings)
{
    setDecimalSeparator(QLatin1Char(','));
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {" 25", 25.0},      {"0,5", 0.5},         {"0.5", 0.5},         {"-3", -3.0},
    };
    for (auto [text, number] : cases)
        EXPECT_EQ(wholeNumber(QString::fromUtf8(text)), number) << text;
    EXPECT_EQ(toText(std::optional<double>()), QString());
    EXPECT_EQ(toText(std::optional<double>(0.5)), QStringLiteral("0,5"));
}

TEST(Conversions, RoundingHalfToEven)
{
    const std::pair<double, int> rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
                                               {-0.6, -1}};
    for (auto [value, expected] : rounding)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}
