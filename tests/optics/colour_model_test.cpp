// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"
#include "platform/model/surface.h"
#include "resources/pictures.h"

#include <gtest/gtest.h>

using namespace optics;

namespace {
constexpr QRgb kOrange = qRgb(255, 128, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRedC = qRgb(255, 0, 0);
constexpr QRgb kLightBlue = qRgb(0, 255, 255);
constexpr QRgb kViolet = qRgb(255, 0, 255);
constexpr QRgb kPrevious = 12345;
}  // namespace

TEST(ColourModel, BandBoundaries)
{
    struct Case {
        double nm;
        QRgb palette;
        const char* workbench;
        const char* laboratory;
    };
    const Case cases[] = {
        {700, kOrange, " оранжевый", " красный"},  {701, kRedC, " красный", " красный"},
        {640, kYellow, " жёлтый", " оранжевый"},   {641, kYellow, " оранжевый", " оранжевый"},
        {650, kYellow, " оранжевый", " оранжевый"}, {651, kOrange, " оранжевый", " красный"},
        {530, kLightBlue, " голубой", " зелёный"}, {531, kLightBlue, " зелёный", " зелёный"},
        {760, kRedC, " красный", " красный"},      {380, kViolet, " фиолетовый", " фиолетовый"},
        {440, kViolet, " синий", " фиолетовый"},   {490, qRgb(0, 0, 255), " голубой", " голубой"},
        {772, kPrevious, "prev", " красный"},      {378, kPrevious, "prev", " фиолетовый"},
        {761, kPrevious, "prev", " красный"},      {379, kPrevious, "prev", " фиолетовый"},
        {377, kPrevious, "prev", "prev"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandColour(c.nm, kPrevious), c.palette) << c.nm;
        EXPECT_EQ(bandName(c.nm, NameTable::Workbench, QStringLiteral("prev")), QString::fromUtf8(c.workbench))
            << c.nm;
        EXPECT_EQ(bandName(c.nm, NameTable::Laboratory, QStringLiteral("prev")), QString::fromUtf8(c.laboratory))
            << c.nm;
    }
    for (int nm = 381; nm <= 759; ++nm) {
        EXPECT_NE(bandColour(nm, kPrevious), kPrevious) << nm;
        EXPECT_NE(bandName(nm, NameTable::Workbench, QString()), QString()) << nm;
        EXPECT_NE(bandName(nm, NameTable::Laboratory, QString()), QString()) << nm;
    }
}

TEST(ColourModel, UpperStripReadsTableColours)
{
    Surface strip(QSize(33, 109));
    strip.setPicture(resources::upperStrip());
    strip.setUserRect(500, 761, 550, 381);
    const std::pair<int, unsigned> table[] = {
        {400, 0x992094}, {440, 0x3E2B94}, {480, 0x0183CE}, {520, 0x02ABC8}, {560, 0x00A553},
        {600, 0x7EC440}, {640, 0xFEE902}, {680, 0xF7982A}, {720, 0xE82931}, {760, 0xE61B2F},
    };
    for (auto [nm, rgb] : table) {
        const QRgb c = stripColour(strip, 510, nm);
        const QRgb want = hexColour(rgb);
        EXPECT_NEAR(qRed(c), qRed(want), 12) << nm;
        EXPECT_NEAR(qGreen(c), qGreen(want), 12) << nm;
        EXPECT_NEAR(qBlue(c), qBlue(want), 12) << nm;
    }
    EXPECT_EQ(stripColour(strip, 510, 380), kNoColour);  // beyond the bottom edge
    EXPECT_EQ(stripColour(strip, 560, 500), kNoColour);
    // The lower strip is the same spectrum upside down.
    Surface lower(QSize(31, 109));
    lower.setPicture(resources::lowerStrip());
    lower.setUserRect(500, 381, 550, 761);
    EXPECT_EQ(stripColour(lower, 510, 600), stripColour(strip, 510, 600));
}

TEST(ColourModel, ContrastRatioFollowsTheWcagFormula)
{
    const struct {
        QRgb a, b;
        double ratio;
    } cases[] = {
        {kBlack, kWhite, 21.0},         {kWhite, kBlack, 21.0},         {kYellow, kYellow, 1.0},
        {kWhite, kYellow, 1.074},       {kRedC, kWhite, 3.998},         {kBlack, kRedC, 5.252},
        {qRgb(0, 0, 255), kBlack, 2.444},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.001) << c.a << " on " << c.b;
}

TEST(ColourModel, ReadableTextColourKeepsThePickOnlyWhereItReads)
{
    const QRgb kLime = qRgb(0, 255, 0);
    const QRgb kBlue = qRgb(0, 0, 255);
    const struct {
        const char* what;
        QRgb text, background, shown;
    } cases[] = {
        {"white on white", kWhite, kWhite, kBlack},
        {"black on black", kBlack, kBlack, kWhite},
        {"white on yellow (1.07:1)", kWhite, kYellow, kBlack},
        {"white on lime (1.37:1)", kWhite, kLime, kBlack},
        {"red on white (4.0:1) stays", kRedC, kWhite, kRedC},
        {"yellow on black stays", kYellow, kBlack, kYellow},
        {"grey 148 on white (3.03:1) stays", qRgb(148, 148, 148), kWhite, qRgb(148, 148, 148)},
        {"grey 149 on white (2.99:1)", qRgb(149, 149, 149), kWhite, kBlack},
        {"blue on black (2.4:1)", kBlue, kBlack, kWhite},
        {"red on blue (2.1:1): white reads better", kRedC, kBlue, kWhite},
        {"white on red (4.0:1) stays", kWhite, kRedC, kWhite},
        {"no colour on white", kNoColour, kWhite, kBlack},
        {"no colour on black", kNoColour, kBlack, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableTextColour(c.text, c.background), c.shown) << c.what;
}
