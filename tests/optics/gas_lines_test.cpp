// SPDX-License-Identifier: GPL-3.0-or-later
// The gas line table against the reference wavelengths a textbook gives (NIST Atomic
// Spectra Database, air wavelengths), at the 1 nm resolution of the pictures.
#include "labs/model/spectra.h"
#include "optics/gas_lines.h"
#include "optics/spectral_colour.h"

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
    {"He", {447.148, 471.314, 492.193, 501.568, 587.562, 667.815, 706.519, 728.135}},
    {"Hg", {404.656, 435.833, 546.074, 576.960, 579.066}},
    {"Mg", {516.732, 517.268, 518.360, 470.299, 552.841}},
    {"Ar", {696.543, 706.722, 738.398, 750.387, 751.465, 420.068, 427.217, 430.010}},
    {"Kr", {557.029, 587.092, 427.397, 431.958, 436.264, 445.392}},
    {"Ne", {585.249, 588.190, 597.553, 609.616, 616.359, 630.479, 640.225, 671.704, 692.947, 703.241, 724.517,
            540.056}},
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
            EXPECT_TRUE(std::any_of(e->lines.begin(), e->lines.end(),
                                    [whole](const optics::GasLine& l) { return l.nm == whole; }))
                << r.symbol << " " << nm;
        }
    }
}

TEST(GasLines, EachVisibleLineOnce)
{
    ASSERT_EQ(optics::gasElements().size(), std::size(kReference));
    for (const optics::GasElement& e : optics::gasElements()) {
        ASSERT_FALSE(e.lines.empty()) << e.symbol.toStdString();
        EXPECT_LE(e.lines.size(), 50u) << e.symbol.toStdString();  // the window keeps up to 50 line colours
        std::vector<int> sorted;
        for (const optics::GasLine& l : e.lines)
            sorted.push_back(l.nm);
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
            for (const optics::GasLine& l : spectra::gasOfCheckBox(box)->lines)
                drawn.push_back(l.nm);
        for (const optics::GasElement& gas : optics::gasElements()) {
            if (std::find(boxes.begin(), boxes.end(), spectra::checkBoxOf(gas)) != boxes.end())
                continue;
            const bool adds = std::any_of(gas.lines.begin(), gas.lines.end(), [&](const optics::GasLine& l) {
                return std::none_of(drawn.begin(), drawn.end(), [&l](int d) { return std::abs(d - l.nm) < 2; });
            });
            EXPECT_TRUE(adds) << "mixture " << n << ", " << gas.symbol.toStdString();
        }
    }
}

namespace {

optics::Brightness brightnessOf(const char* symbol, int nm)
{
    for (const optics::GasLine& l : optics::gasElement(QString::fromLatin1(symbol))->lines)
        if (l.nm == nm)
            return l.brightness;
    ADD_FAILURE() << symbol << " has no line at " << nm;
    return optics::Brightness::Bright;
}

int brightestChannel(const QColor& c) { return std::max({c.red(), c.green(), c.blue()}); }

}  // namespace

// Lines are drawn as bright as the tables list them, in three steps: mercury's green line
// bright, its 491.6 nm line and helium's 402.6 nm faint; neon's four red lines 692.9,
// 703.2, 717.4 and 724.5 nm bright, its 585.2 and 640.2 nm lines under a quarter of
// 692.9 nm, medium.
TEST(GasLines, BrightnessFollowsTheTables)
{
    using optics::Brightness;
    const struct {
        const char* symbol;
        int nm;
        Brightness brightness;
    } steps[] = {
        {"Hg", 546, Brightness::Bright}, {"Hg", 492, Brightness::Faint},  {"He", 403, Brightness::Faint},
        {"He", 588, Brightness::Bright}, {"H", 656, Brightness::Bright},   {"H", 434, Brightness::Medium},
        {"Ne", 693, Brightness::Bright}, {"Ne", 703, Brightness::Bright},  {"Ne", 717, Brightness::Bright},
        {"Ne", 725, Brightness::Bright}, {"Ne", 585, Brightness::Medium},  {"Ne", 640, Brightness::Medium},
    };
    for (const auto& step : steps)
        EXPECT_EQ(brightnessOf(step.symbol, step.nm), step.brightness) << step.symbol << " " << step.nm;

    const QColor green = optics::spectralColour(546);
    const QColor bright = optics::lineColour(green, Brightness::Bright);
    const QColor medium = optics::lineColour(green, Brightness::Medium);
    const QColor faint = optics::lineColour(green, Brightness::Faint);
    EXPECT_EQ(bright, green);
    EXPECT_GT(brightestChannel(bright), brightestChannel(medium));
    EXPECT_GT(brightestChannel(medium), brightestChannel(faint));
    EXPECT_EQ(faint.hsvHue(), green.hsvHue());  // dimmer, not another colour
}

// Every listed line stays visible on a projector: its brightest channel is at least 64,
// also at the dim ends of the spectrum.
TEST(GasLines, NoLineFainterThanTheProjectorShows)
{
    for (const optics::GasElement& e : optics::gasElements())
        for (const optics::GasLine& l : e.lines) {
            const QColor shown = optics::lineColour(optics::spectralColour(l.nm), l.brightness);
            EXPECT_GE(brightestChannel(shown), optics::kFaintestChannel) << e.symbol.toStdString() << " " << l.nm;
        }
    EXPECT_EQ(brightestChannel(optics::lineColour(QColor(100, 0, 180), optics::Brightness::Faint)), 64);
}
