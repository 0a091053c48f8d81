// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "resources/pictures.h"

#include <gtest/gtest.h>

using namespace optics;

namespace {
// A yellow reference colour for the contrast cases.
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRedC = qRgb(255, 0, 0);
// Any colour works here as the fallback; the functions must hand it back unchanged outside the
// bands.
constexpr QRgb kPrevious = 12345;
}  // namespace

// One table for every window: фиолетовый 380–450, синий 450–480, голубой 480–500, зелёный
// 500–565, жёлтый 565–590, оранжевый 590–625, красный 625–760 nm, each band (lower, upper].
TEST(ColourModel, BandBoundaries)
{
    // Each listed upper limit belongs to its own band, and the next whole nanometre belongs to the
    // next band. 380 and 760 are included; 379 and 760.5 fall outside.
    const struct {
        double nm;
        const char* name;
        ColourBand band;
    } cases[] = {
        {380, " фиолетовый", ColourBand::Violet}, {450, " фиолетовый", ColourBand::Violet},
        {451, " синий", ColourBand::Blue},        {480, " синий", ColourBand::Blue},
        {481, " голубой", ColourBand::LightBlue}, {500, " голубой", ColourBand::LightBlue},
        {501, " зелёный", ColourBand::Green},     {565, " зелёный", ColourBand::Green},
        {566, " жёлтый", ColourBand::Yellow},     {590, " жёлтый", ColourBand::Yellow},
        {591, " оранжевый", ColourBand::Orange},  {625, " оранжевый", ColourBand::Orange},
        {626, " красный", ColourBand::Red},       {656, " красный", ColourBand::Red},
        {760, " красный", ColourBand::Red},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bandName(c.nm, QStringLiteral("prev")), QString::fromUtf8(c.name)) << c.nm;
        EXPECT_EQ(colourBand(c.nm), c.band) << c.nm;
        // Asking by wavelength with a fallback gives the same colour as asking by band, whenever
        // the wavelength is in a band.
        EXPECT_EQ(bandColour(c.nm, kPrevious), bandColour(c.band)) << c.nm;
    }
    // Below 380 and above 760, zero included, name and colour are both the caller's fallback.
    for (double outside : {379.0, 760.5, 772.0, 0.0}) {
        EXPECT_EQ(bandName(outside, QStringLiteral("prev")), QStringLiteral("prev")) << outside;
        EXPECT_EQ(bandColour(outside, kPrevious), kPrevious) << outside;
    }
    // An empty fallback still gives a name for every whole nanometre from 381 to 759, so there are
    // no gaps between the bands.
    for (int nm = 381; nm <= 759; ++nm)
        EXPECT_NE(bandName(nm, QString()), QString()) << nm;
}

// The palette is the colour model at each band's typical wavelength: violet is no magenta,
// orange no pale peach.
TEST(ColourModel, PaletteColoursLookLikeTheirNames)
{
    // Hue is on QColor's 0 to 359 scale. Orange must lie between 15 and 45 at full saturation, and
    // violet between 255 and 300.
    EXPECT_EQ(bandColour(ColourBand::Red), kRedC);
    EXPECT_EQ(bandColour(ColourBand::Violet), spectralColour(415).rgb());
    EXPECT_NE(bandColour(ColourBand::Violet), qRgb(255, 0, 255));
    const QColor orange = QColor(bandColour(ColourBand::Orange));
    EXPECT_GT(orange.hsvHue(), 15);
    EXPECT_LT(orange.hsvHue(), 45);
    EXPECT_EQ(orange.hsvSaturation(), 255);
    const QColor violet = QColor(bandColour(ColourBand::Violet));
    EXPECT_GT(violet.hsvHue(), 255);
    EXPECT_LT(violet.hsvHue(), 300);
}

TEST(ColourModel, TextMeantOverEachBand)
{
    // White text over violet, blue, red and beyond 760 nm; black over light blue through orange,
    // 625 nm included.
    for (double nm : {380.0, 450.0, 470.0, 626.0, 700.0, 770.0})
        EXPECT_EQ(textColourOver(nm), kWhite) << nm;
    for (double nm : {481.0, 530.0, 577.0, 607.0, 625.0})
        EXPECT_EQ(textColourOver(nm), kBlack) << nm;
}

// The workbench strips are drawn from the colour model like every spectrum: the row that
// a wavelength reads is that wavelength's colour.
TEST(ColourModel, StripsShowTheColourModel)
{
    const QImage upper = resources::upperStrip(QSize(33, 109)).design();
    const QImage lower = resources::lowerStrip(QSize(31, 109)).design();
    for (int nm = 400; nm <= 740; nm += 20) {
        // A row covers 3.5 nm, red at the top of the upper strip; its colour is the model's
        // at the row's centre.
        const int row = static_cast<int>((761.0 - nm) / 380 * 109);
        const QRgb c = spectralColour(761.0 - (row + 0.5) * 380 / 109).rgb();
        EXPECT_EQ(upper.pixel(16, row), c) << nm;
        // The lower strip runs the other way, so row r of the upper strip is row 108 - r of the
        // lower one. Columns 16 and 15 are the middles of widths 33 and 31.
        EXPECT_EQ(lower.pixel(15, 108 - row), c) << nm;
    }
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
