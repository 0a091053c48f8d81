// SPDX-License-Identifier: GPL-3.0-or-later
// The gas line table against the reference wavelengths a textbook gives (NIST Atomic
// Spectra Database, air wavelengths), at the 1 nm resolution of the pictures.
#include "labs/model/spectra.h"
#include "optics/gas_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Reference {
    const char* symbol;
    std::vector<double> nm;  // lines the table must show, each at its nearest whole nanometre
};

const Reference kReference[] = {
    {"Na", {588.995, 589.592}},
    {"H", {656.28, 486.13, 434.05, 410.17, 397.01}},
    {"He", {447.148, 471.314, 492.193, 501.568, 587.562, 667.815, 706.519}},
    {"Hg", {404.656, 435.833, 546.074, 576.960, 579.066}},
    {"Mg", {516.732, 517.268, 518.360, 470.299, 552.841}},
    {"Ar", {696.543, 706.722, 738.398, 750.387, 751.465, 420.068, 427.217, 430.010}},
    {"Kr", {557.029, 587.092, 427.397, 431.958, 436.264, 445.392}},
    {"Ne", {585.249, 588.190, 640.225, 692.947, 703.241, 724.517, 540.056}},
    {"Ca", {422.673, 445.478, 643.907, 646.257, 649.378, 393.366, 396.847}},
};

}  // namespace

TEST(GasLines, EveryElementShowsItsReferenceLines)
{
    for (const Reference& r : kReference) {
        const optics::GasElement* e = optics::gasElement(QString::fromLatin1(r.symbol));
        ASSERT_NE(e, nullptr) << r.symbol;
        for (double nm : r.nm) {
            const int whole = static_cast<int>(std::lround(nm));
            EXPECT_NE(std::find(e->nm.begin(), e->nm.end(), whole), e->nm.end()) << r.symbol << " " << nm;
        }
    }
}

TEST(GasLines, EachVisibleLineOnce)
{
    ASSERT_EQ(optics::gasElements().size(), std::size(kReference));
    for (const optics::GasElement& e : optics::gasElements()) {
        ASSERT_FALSE(e.nm.empty()) << e.symbol.toStdString();
        EXPECT_LE(e.nm.size(), 50u) << e.symbol.toStdString();  // the window keeps up to 50 line colours
        std::vector<int> sorted = e.nm;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << e.symbol.toStdString();
        EXPECT_GE(sorted.front(), 380) << e.symbol.toStdString();
        EXPECT_LE(sorted.back(), 760) << e.symbol.toStdString();
    }
}

// The gas-mixture quiz judges by eye: a gas that is not in the mixture must add a line at
// least 2 nm (four pixels of the spectra window) from every line already drawn.
TEST(GasLines, EveryWrongGasAddsALineToEveryMixture)
{
    for (int n = 1; n <= spectra::kMixtureCount; ++n) {
        std::vector<int> boxes = spectra::mixtureCheckBoxes(n);
        if (boxes == std::vector<int>{spectra::kMixtureBox})
            boxes = {1, 2, 3};  // the mixture box ticks H, He and Na
        std::vector<int> drawn;
        for (int box : boxes)
            for (int nm : spectra::gasOfCheckBox(box)->nm)
                drawn.push_back(nm);
        for (const optics::GasElement& gas : optics::gasElements()) {
            if (std::find(boxes.begin(), boxes.end(), spectra::checkBoxOf(gas)) != boxes.end())
                continue;
            const bool adds = std::any_of(gas.nm.begin(), gas.nm.end(), [&](int nm) {
                return std::none_of(drawn.begin(), drawn.end(), [nm](int d) { return std::abs(d - nm) < 2; });
            });
            EXPECT_TRUE(adds) << "mixture " << n << ", " << gas.symbol.toStdString();
        }
    }
}
