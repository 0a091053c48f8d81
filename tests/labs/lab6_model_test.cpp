// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab6.h"
#include "labs/model/lab_colours.h"
#include "optics/colour_model.h"
#include "platform/model/conversions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using lab6::ScaleCase;

TEST(Lab6Model, ComputedWavelengthCutsDownInDoublePrecision)
{
    struct Case {
        double d, b, k, a;
        double nm;
    };
    const Case cases[] = {
        {0.01, 27.3, 1, 500, 546},   // green, first order
        {0.01, 54.6, 2, 500, 546},   // the same line in the second order
        {0.01, 38.6, 1, 500, 772},   // the red end of the white scale
        {0.0067, 40.7, 1, 500, 545},  // 545.38 is cut down, not rounded
        {0.01, 27.35, 1, 500, 547},
    };
    for (const Case& c : cases) {
        const auto nm = lab6::computedNm(c.d, c.b, c.k, c.a);
        ASSERT_TRUE(nm.has_value()) << c.b;
        EXPECT_EQ(*nm, c.nm) << "d " << c.d << " b " << c.b << " k " << c.k;
    }
}

TEST(Lab6Model, NoWavelengthWithoutOrderOrDistance)
{
    EXPECT_FALSE(lab6::computedNm(0.01, 27.3, 0, 500));
    EXPECT_FALSE(lab6::computedNm(0.01, 27.3, 1, 0));
    EXPECT_FALSE(lab6::computedNm(1e300, 1e300, 1, 500));  // overflows to infinity
    EXPECT_EQ(lab6::computedNm(0, 27.3, 1, 500), 0.0);      // d = 0 divides nothing
}

TEST(Lab6Model, ToleranceIsAQuarterOfAHundredthMicrometreInclusive)
{
    // The pupil's values as typed, read the way the window reads them, against 546 nm.
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"0.546", true},  {"0,55", true},    {"0.571", true},  {"0,521", true},  {"0.521", true},
        {"0.52", false},  {"0.572", false},  {"0.5209", false}, {"0.5711", false}, {" ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lab6::accepted(num::typedNumber(QString::fromUtf8(c.typed)) * 1000, 546), c.accepted) << c.typed;
}

// Both bounds, typed in micrometres as the pupil types them, are accepted for every whole
// wavelength the program can compute on the spectrum; a nanometre beyond is not.
TEST(Lab6Model, BothBoundsHoldForEveryWavelength)
{
    for (int nm = 380; nm <= 770; ++nm) {
        auto typed = [](int pupilNm) { return num::typedNumber(QString::number(pupilNm / 1000.0, 'f', 3)) * 1000; };
        EXPECT_TRUE(lab6::accepted(typed(nm - 25), nm)) << nm;
        EXPECT_TRUE(lab6::accepted(typed(nm + 25), nm)) << nm;
        EXPECT_FALSE(lab6::accepted(typed(nm - 26), nm)) << nm;
        EXPECT_FALSE(lab6::accepted(typed(nm + 26), nm)) << nm;
    }
}

TEST(Lab6Model, SignReadsFromThePupilsValueToTheProgramsValue)
{
    struct Case {
        double computedUm, pupilNm;
        const char* sign;
    };
    const Case cases[] = {
        {0.546, 550, " >"}, {0.546, 520, " <"}, {0.546, 546, " ="}, {1, 0, " <"}, {1, 1200, " >"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lab6::comparisonSign(c.computedUm, c.pupilNm), QString::fromUtf8(c.sign)) << c.pupilNm;
}

TEST(Lab6Model, DrawnCaseComparesPeriodAsNumberAndOrderAsText)
{
    struct Case {
        const char* period;
        const char* order;
        ScaleCase expected;
    };
    const Case cases[] = {
        {"0.01", "1", ScaleCase::A},    {"0.010", "1", ScaleCase::A},   {".01", "2", ScaleCase::B},
        {"0.0067", "1", ScaleCase::C},  {"0.0067", "2", ScaleCase::D},  {"0.01", "12", ScaleCase::None},
        {"0.01", " 1", ScaleCase::None}, {"0.01", "", ScaleCase::None},  {"0.02", "1", ScaleCase::None},
        {"abc", "1", ScaleCase::None},  {"0,01", "1", ScaleCase::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lab6::drawnCase(num::leadingNumber(QString::fromUtf8(c.period)), QString::fromUtf8(c.order)), c.expected)
            << c.period << " / " << c.order;
}

TEST(Lab6Model, ReadingBReadsTheTypedPeriodAndCutsToATenth)
{
    struct Case {
        const char* period;
        const char* order;
        double x;
        std::optional<QString> written;
    };
    const Case cases[] = {
        {"0.01", "1", 27.35, QStringLiteral("27,3")},
        {"0.01", "2", 27.35, QStringLiteral("54,6")},
        {"0.01", "1", 19.04, QStringLiteral("19")},
        {"0.0067", "1", 40.79, QStringLiteral("40,7")},
        {"0.0067", "2", 81.55, QStringLiteral("81,5")},
        {"0.010", "1", 27.35, QStringLiteral("27,3")},  // the d of scale A, written otherwise
        {".01", "1", 27.35, QStringLiteral("27,3")},
        {"0,01", "1", 27.35, QStringLiteral("27,3")},
        {"0,0067", "2", 81.55, QStringLiteral("81,5")},
        {"0.02", "1", 27.35, std::nullopt},
        {"0.01", "3", 27.35, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto b = lab6::readingB(lab6::readingCase(QString::fromUtf8(c.period), QString::fromUtf8(c.order)), c.x);
        ASSERT_EQ(b.has_value(), c.written.has_value()) << c.period << " / " << c.order;
        if (b) {
            EXPECT_EQ(num::toText(*b), *c.written);
        }
    }
}

// Found by fuzzing: a position no number of the scale can hold read as nan or inf.
TEST(Lab6Model, ReadingOfAPositionOffEveryScaleIsNothing)
{
    const double positions[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), 1e300, -1e39, 3.4e38};
    for (ScaleCase c : {ScaleCase::A, ScaleCase::B, ScaleCase::C, ScaleCase::D})
        for (double x : positions)
            EXPECT_FALSE(lab6::readingB(c, x).has_value()) << x;
    for (ScaleCase c : {ScaleCase::A, ScaleCase::B})
        EXPECT_TRUE(std::isfinite(*lab6::readingB(c, 1e30)));
}

TEST(Lab6Model, FourScalesHaveTheirCoordinatesAndLabels)
{
    struct Case {
        ScaleCase which;
        UserRect rect;
        int labels;
        const char* first;
        const char* last;
        bool majorTicks;
        int minorTicks;
    };
    // The scales span the spectrum picture's 378..772 nm: b = λ·k·a/d, a = 500 mm (case B
    // halved, its labels doubled). Labels and ticks off that span are left out.
    const Case cases[] = {
        {ScaleCase::A, {18.9, 0, 38.6, 20}, 19, " 20 мм", " 38 мм", true, 99},
        {ScaleCase::B, {18.9, 0, 38.6, 20}, 19, " 40 мм", " 76 мм", false, 99},
        {ScaleCase::C, {28.209, 0, 57.612, 20}, 29, " 29 ", " 57 ", false, 59},
        {ScaleCase::D, {56.418, 0, 115.224, 20}, 29, " 58 ", " 114 ", false, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.which));
        const UserRect rect = lab6::scaleRect(c.which);
        EXPECT_NEAR(rect.x1, c.rect.x1, 1e-3);
        EXPECT_NEAR(rect.x2, c.rect.x2, 1e-3);
        EXPECT_EQ(rect.y1, c.rect.y1);
        EXPECT_EQ(rect.y2, c.rect.y2);
        const auto labels = lab6::scaleLabels(c.which);
        ASSERT_EQ(static_cast<int>(labels.size()), c.labels);
        EXPECT_EQ(labels.front().text, QString::fromUtf8(c.first));
        EXPECT_EQ(labels.back().text, QString::fromUtf8(c.last));
        EXPECT_EQ(labels.front().majorTick, c.majorTicks);
        const auto ticks = lab6::minorTicks(c.which);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.minorTicks);
        for (const lab6::Tick& t : ticks)
            EXPECT_TRUE(t.x >= rect.x1 && t.x <= rect.x2) << t.x;
    }
    EXPECT_TRUE(lab6::scaleLabels(ScaleCase::None).empty());
    EXPECT_TRUE(lab6::minorTicks(ScaleCase::None).empty());
}

TEST(Lab6Model, LongMinorTicksStandExactlyAtEvenMillimetres)
{
    struct Case {
        ScaleCase which;
        double longY2, shortY1, shortY2;
        std::vector<double> longAt;
    };
    const Case cases[] = {
        {ScaleCase::A, 6, 3, 5, {38, 36, 34, 32, 30, 28, 26, 24, 22, 20}},
        {ScaleCase::B, 7, 2, 4, {38, 36, 34, 32, 30, 28, 26, 24, 22, 20}},
        {ScaleCase::C, 8, 3, 5, {56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34, 32, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.which));
        std::vector<double> longAt;
        for (const lab6::Tick& t : lab6::minorTicks(c.which)) {
            if (t.y2 == c.longY2)
                longAt.push_back(t.x);
            else
                EXPECT_TRUE(t.y1 == c.shortY1 && t.y2 == c.shortY2) << t.x;
        }
        EXPECT_EQ(longAt, c.longAt);  // exact: 20.0, not 19.999999
    }
}

TEST(Lab6Model, ClickedColourBandsAndReadout)
{
    struct Case {
        float nm;
        const char* name;
        bool white;
    };
    // The one colour table; on a mid grey, where both read, the text is the one meant
    // over the band: white over violet, blue and red, black over the bright middle.
    const Case cases[] = {
        {380, " фиолетовый", true}, {450, " фиолетовый", true}, {451, " синий", true},    {480, " синий", true},
        {481, " голубой", false},   {500, " голубой", false},   {501, " зелёный", false}, {546, " зелёный", false},
        {566, " жёлтый", false},    {589, " жёлтый", false},    {590, " жёлтый", false},  {591, " оранжевый", false},
        {625, " оранжевый", false}, {626, " красный", true},    {656, " красный", true},  {760, " красный", true},
        {379, "(before)", true},    {772, "(before)", true},
    };
    const QRgb grey = qRgb(128, 128, 128);
    for (const Case& c : cases) {
        // Outside the bands the name shown before stays.
        EXPECT_EQ(lab_colours::colourName(c.nm, QStringLiteral("(before)")), QString::fromUtf8(c.name)) << c.nm;
        EXPECT_EQ(lab_colours::readoutTextColour(c.nm, grey), c.white ? kWhite : kBlack) << c.nm;
    }
    EXPECT_EQ(lab6::readoutText(546, lab_colours::colourName(546, {})),
              QStringLiteral("546 нм   0,546 мкм.  Цвет  зелёный"));
}

TEST(LabColours, ReadoutTextKeepsItsColourWhereItReadsAndTurnsLightOnDarkLines)
{
    const QRgb yellow = qRgb(255, 230, 0);
    const QRgb darkRed = qRgb(150, 0, 0);
    const QRgb violet = qRgb(60, 0, 110);
    const struct {
        double nm;
        QRgb background;
        QRgb text;
    } cases[] = {
        {589, yellow, kBlack},   // the usual black on the bright middle
        {700, darkRed, kWhite},  // the usual white on the dark red end
        {420, violet, kWhite},
        {589, kBlack, kWhite},   // a black line in the middle: black on black no more
        {546, kBlack, kWhite},
        {700, kWhite, kBlack},   // white on white no more
    };
    for (const auto& c : cases) {
        const QRgb text = lab_colours::readoutTextColour(c.nm, c.background);
        EXPECT_EQ(text, c.text) << c.nm;
        EXPECT_GE(optics::contrastRatio(text, c.background), 3.0) << c.nm;
    }
}

TEST(Lab6Model, SlitWidthText)
{
    EXPECT_EQ(lab6::slitWidthText(3), QStringLiteral("Ширина щели коллиматора 0,3 мм"));
    EXPECT_EQ(lab6::slitWidthText(10), QStringLiteral("Ширина щели коллиматора 1 мм"));
    EXPECT_EQ(lab6::slitWidthText(7), QStringLiteral("Ширина щели коллиматора 0,7 мм"));
}
