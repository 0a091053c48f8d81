// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/spectra.h"
#include "optics/gas_lines.h"

#include <gtest/gtest.h>

namespace {

int box(const char* symbol) { return spectra::checkBoxOf(*optics::gasElement(QString::fromLatin1(symbol))); }

TEST(SpectraModel, MixturesTickTheirGasesInOrder)
{
    const std::vector<std::vector<int>> expected{
        {box("H"), box("He"), box("Kr")},
        {box("Na"), box("Ne"), box("Mg")},
        {box("Hg"), box("H"), box("Ar")},
        {box("Ne"), box("Ar"), box("Ca")},
        {box("Na"), box("Mg"), box("Ar")},
        {box("H"), box("Ne"), box("Hg")},
        {4},
        {box("H"), box("He"), box("Na"), box("Ne"), box("Hg"), box("Ar")},
        {box("H"), box("He"), box("Na"), box("Ne"), box("Ca"), box("Kr")},
        {box("Na"), box("Hg"), box("Mg"), box("Kr")},
    };
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(spectra::mixtureCheckBoxes(n), expected[n - 1]) << "mixture " << n;
    EXPECT_TRUE(spectra::mixtureCheckBoxes(0).empty());
    EXPECT_TRUE(spectra::mixtureCheckBoxes(11).empty());
}

TEST(SpectraModel, MixtureNumberCoversOneToTenEvenly)
{
    const struct {
        double random;
        int number;
    } cases[] = {{0.0, 1}, {0.0999, 1}, {0.1, 2}, {0.65, 7}, {0.9, 10}, {0.99999, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(spectra::mixtureNumber(c.random), c.number) << c.random;
}

TEST(SpectraModel, CheckBoxesNameTheirGases)
{
    const struct {
        int box;
        const char* symbol;
    } cases[] = {{1, "H"}, {2, "He"}, {3, "Na"}, {5, "Ne"}, {6, "Hg"}, {7, "Ar"}, {8, "Ca"}, {9, "Mg"}, {10, "Kr"}};
    for (const auto& c : cases) {
        ASSERT_NE(spectra::gasOfCheckBox(c.box), nullptr) << c.box;
        EXPECT_EQ(spectra::gasOfCheckBox(c.box)->symbol, QString::fromLatin1(c.symbol));
    }
    EXPECT_EQ(spectra::gasOfCheckBox(4), nullptr);
}

TEST(SpectraModel, SlitCaptionShowsMillimetres)
{
    EXPECT_EQ(spectra::slitCaption(3), QStringLiteral("Ширина щели коллиматора 0,3 мм"));
    EXPECT_EQ(spectra::slitCaption(1), QStringLiteral("Ширина щели коллиматора 0,1 мм"));
    EXPECT_EQ(spectra::slitCaption(10), QStringLiteral("Ширина щели коллиматора 1 мм"));
}

TEST(SpectraModel, ReadoutOfAClick)
{
    EXPECT_EQ(spectra::clickedWavelength(589.6), 589.0f);
    EXPECT_EQ(spectra::clickedWavelength(651.0), 651.0f);
    EXPECT_EQ(spectra::clickedWavelength(-3.7), 3.0f);
    EXPECT_EQ(spectra::readout(589.0f, QStringLiteral(" жёлтый")),
              QStringLiteral("     589 нм   0,589 мкм.  Цвет  жёлтый"));
    EXPECT_EQ(spectra::readout(700.0f, QStringLiteral(" красный")),
              QStringLiteral("     700 нм   0,7 мкм.  Цвет  красный"));
}

}  // namespace
