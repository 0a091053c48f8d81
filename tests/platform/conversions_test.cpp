// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/conversions.h"

#include <gtest/gtest.h>
#include <limits>

using namespace num;

TEST(Conversions, StrSingleAndDouble)
{
    const std::pair<double, const char*> doubles[] = {
        {0, " 0"}, {0.01, " .01"}, {1.48, " 1.48"}, {1500, " 1500"}, {0.3, " .3"}, {-0.5, "-.5"}, {3, " 3"},
        {-2.25, "-2.25"}, {1.0 / 3.0, " .333333333333333"},
    };
    for (auto [value, text] : doubles)
        EXPECT_EQ(Str(value), QString::fromUtf8(text)) << value;
    EXPECT_EQ(Str(1.0f / 3.0f), QStringLiteral(" .3333333"));
    EXPECT_EQ(Str(0.1f), QStringLiteral(" .1"));
    EXPECT_EQ(Str(546.0f), QStringLiteral(" 546"));
    EXPECT_EQ(Str(7), QStringLiteral(" 7"));
    EXPECT_EQ(Str(-7), QStringLiteral("-7"));
}

TEST(Conversions, ImplicitTextUsesRegionalSeparator)
{
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(toText(0.759), QStringLiteral("0,759"));
    EXPECT_EQ(toText(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(toText(3.0), QStringLiteral("3"));
    EXPECT_EQ(toText(1.48f), QStringLiteral("1,48"));
    setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(toText(0.759), QStringLiteral("0.759"));
    setDecimalSeparator(QLatin1Char(','));
}

TEST(Conversions, Val)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0},       {",", 0},     {"0.45", 0.45}, {"0,45", 0},     {" 1 500", 1500}, {"2,5", 2},
        {"abc", 0},    {"-3.5x", -3.5}, {"1E3", 1000}, {"2.5D-1", 0.25}, {" \t-\n7", -7}, {".5", 0.5},
        {"1e", 1},     {"+4", 4},
    };
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(text)), value) << text;
}

// The largest doubles are written with 15 digits as ±1.79769313486232E+308, just beyond
// the double range: what the program writes must read back, and larger texts stay no number.
TEST(Conversions, TheLargestDoublesReadBack)
{
    setDecimalSeparator(QLatin1Char(','));
    constexpr double largest = std::numeric_limits<double>::max();
    for (double value : {largest, -largest}) {
        EXPECT_EQ(Val(Str(value)), value) << Str(value).toStdString();
        EXPECT_EQ(regionalNumber(toText(value)), value) << toText(value).toStdString();
    }
    EXPECT_EQ(Val(QStringLiteral("1.79769313486233E+308")), 0.0);
    EXPECT_EQ(Val(QStringLiteral("1e309")), 0.0);
    EXPECT_EQ(regionalNumber(QStringLiteral("-1e400")), std::nullopt);
}

TEST(Conversions, TextAgainstNumber)
{
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_TRUE(textEqualsNumber(QStringLiteral("7"), 7));
    EXPECT_TRUE(textEqualsNumber(QStringLiteral(" 7 "), 7));
    EXPECT_FALSE(textEqualsNumber(QStringLiteral("7a"), 7));
    EXPECT_FALSE(textEqualsNumber(QString(), 0));
    EXPECT_TRUE(textEqualsNumber(QStringLiteral("0,5"), 0.5));
    EXPECT_FALSE(textEqualsNumber(QStringLiteral("0.5"), 0.5));
    EXPECT_DOUBLE_EQ(regionalValue(QStringLiteral("2,5")), 2.5);
    EXPECT_DOUBLE_EQ(regionalValue(QStringLiteral("garbage")), 0.0);
}

TEST(Conversions, IntAndRounding)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.9), 2);
    const std::pair<double, int> rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
                                               {-0.6, -1}};
    for (auto [value, expected] : rounding)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}
