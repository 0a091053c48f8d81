// SPDX-License-Identifier: GPL-3.0-or-later
// Every spectrum picture is drawn from the one colour model, and the colour at each
// wavelength looks like the name the colour table gives it: 577 nm yellow, 607 nm
// orange, 656 nm red, both ends still visible.
#include "optics/colour_model.h"
#include "resources/gas_spectra_picture.h"
#include "resources/grating_spectrum.h"
#include "resources/pictures.h"
#include "resources/rainbow_strip.h"
#include "resources/spectrum_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace resources;
using optics::ColourBand;

namespace {

// The hues (HSV, degrees) in which a pupil names a saturated colour as the band does.
struct HueRange {
    ColourBand band;
    int from, to;  // [from, to); red wraps round 360
};
constexpr HueRange kHues[] = {
    {ColourBand::Violet, 255, 330}, {ColourBand::Blue, 215, 255},  {ColourBand::LightBlue, 165, 215},
    {ColourBand::Green, 70, 165},   {ColourBand::Yellow, 45, 70},  {ColourBand::Orange, 15, 45},
};

bool looksLike(const QColor& c, ColourBand band)
{
    const int hue = c.hsvHue();
    if (hue < 0)
        return false;
    if (band == ColourBand::Red)
        return hue < 15 || hue >= 330;
    for (const HueRange& h : kHues)
        if (h.band == band)
            return hue >= h.from && hue < h.to;
    return false;
}

// Walks 380..760 nm in 1 nm steps and checks the inner part of each band, a fifth of its
// width (at least 2 nm) away from either edge, where any name would be a matter of taste.
void eachBandLooksLikeItsName(const std::function<QColor(int)>& colourAt, const char* picture)
{
    for (const optics::BandRange& b : optics::colourBands()) {
        const double margin = std::max(2.0, 0.2 * (b.toNm - b.fromNm));
        for (int nm = 380; nm <= 760; ++nm) {
            if (nm < b.fromNm + margin || nm > b.toNm - margin)
                continue;
            const QColor c = colourAt(nm);
            EXPECT_TRUE(looksLike(c, b.band)) << picture << ": " << nm << " nm should look " << b.name << ", hue "
                                              << c.hsvHue();
        }
    }
}

// The pixel that stands for a wavelength in a picture whose columns run from `left` to
// `right` nm (or rows, top to bottom).
QColor columnPixel(const QImage& picture, int row, double left, double right, double nm)
{
    const int column = static_cast<int>(std::floor((nm - left) / (right - left) * picture.width()));
    return QColor(picture.pixel(column, row));
}
QColor rowPixel(const QImage& picture, double top, double bottom, double nm)
{
    const int row = static_cast<int>(std::floor((nm - top) / (bottom - top) * picture.height()));
    return QColor(picture.pixel(picture.width() / 2, row));
}

}  // namespace

TEST(SpectrumColours, EveryPictureShowsEachBandInItsHue)
{
    eachBandLooksLikeItsName([](int nm) { return spectralColour(nm); }, "colour model");
    eachBandLooksLikeItsName(
        [](int nm) { return columnPixel(gasSpectraPicture().design(), 10, kGasSpectraLeftNm, kGasSpectraRightNm, nm); },
        "gas spectra");
    eachBandLooksLikeItsName(
        [](int nm) { return columnPixel(gratingSpectrum().design(), 10, kGratingNmLeft, kGratingNmRight, nm); }, "Lab 6");
    eachBandLooksLikeItsName(
        [](int nm) { return columnPixel(mainSpectrum().design(), 10, kMainSpectrumLeftNm, kMainSpectrumRightNm, nm); },
        "main strip");
    eachBandLooksLikeItsName([](int nm) { return rowPixel(upperStrip().design(), 761, 381, nm); }, "upper strip");
    eachBandLooksLikeItsName([](int nm) { return rowPixel(lowerStrip().design(), 381, 761, nm); }, "lower strip");
    eachBandLooksLikeItsName([](int nm) { return columnPixel(scrollBarStrip().design(), 15, 380, 760, nm); }, "scroll strip");
}

TEST(SpectrumColours, LinesPupilsKnowLookLikeTheirNames)
{
    const struct {
        double nm;
        ColourBand band;
    } lines[] = {
        {577, ColourBand::Yellow},  // mercury's yellow doublet
        {589, ColourBand::Yellow},  // sodium
        {607, ColourBand::Orange},
        {656, ColourBand::Red},     // Hα
        {486, ColourBand::LightBlue},  // Hβ
        {436, ColourBand::Violet},  // mercury
        {546, ColourBand::Green},   // mercury
    };
    for (const auto& l : lines) {
        EXPECT_TRUE(looksLike(spectralColour(l.nm), l.band)) << l.nm;
        EXPECT_EQ(optics::colourBand(l.nm), l.band) << l.nm;
    }
}

TEST(SpectrumColours, GreenFadesStepByStepFromYellowToRed)
{
    // No plateau of pure red in the orange: every nanometre from 572 to 635 loses some green.
    for (int nm = 572; nm <= 635; ++nm) {
        EXPECT_GT(spectralColour(nm).green(), 0) << nm;
        EXPECT_LT(spectralColour(nm).green(), spectralColour(nm - 1).green()) << nm;
    }
    EXPECT_EQ(spectralColour(636), QColor(255, 0, 0));
}

TEST(SpectrumColours, EndsAreDimmedButVisible)
{
    for (double nm : {380.0, 390.0, 760.0, 780.0}) {
        const QColor c = spectralColour(nm);
        EXPECT_GE(std::max({c.red(), c.green(), c.blue()}), 90) << nm;
        EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 255) << nm;
    }
    EXPECT_TRUE(looksLike(spectralColour(380), ColourBand::Violet));
    EXPECT_TRUE(looksLike(spectralColour(780), ColourBand::Red));
    EXPECT_EQ(spectralColour(370), spectralColour(380));
    EXPECT_EQ(spectralColour(800), spectralColour(780));
}

// The main strip spans the colour-code ruler, 380..760 nm, so the ruler's mark for a
// wavelength lies over that wavelength's colour.
TEST(SpectrumColours, MainStripUnderTheRulerShowsTheRulersWavelength)
{
    const QImage strip = mainSpectrum().design();
    ASSERT_EQ(strip.size(), QSize(577, 382));
    for (double nm : {400.0, 500.0, 589.0, 620.0, 700.0, 755.0}) {
        const int column = static_cast<int>(std::floor((nm - 380) / 380 * strip.width()));
        const double centre = 380 + (column + 0.5) * 380 / strip.width();
        EXPECT_EQ(QColor(strip.pixel(column, 191)), spectralColour(centre)) << nm;
    }
}

// Lab 4's rainbow strip runs from violet through the spectrum to red, no magenta.
TEST(SpectrumColours, RainbowStripFollowsTheColourModel)
{
    const QImage strip = rainbowStrip().design();
    ASSERT_EQ(strip.size(), QSize(599, 80));
    EXPECT_TRUE(looksLike(QColor(strip.pixel(0, 5)), ColourBand::Violet));
    EXPECT_TRUE(looksLike(QColor(strip.pixel(430, 5)), ColourBand::Red));
    EXPECT_TRUE(looksLike(QColor(strip.pixel(598, 5)), ColourBand::Red));
    const ColourBand order[] = {ColourBand::Violet, ColourBand::Blue,   ColourBand::LightBlue, ColourBand::Green,
                                ColourBand::Yellow, ColourBand::Orange, ColourBand::Red};
    std::size_t next = 0;
    for (int x = 0; x < strip.width() && next < std::size(order); ++x)
        if (looksLike(QColor(strip.pixel(x, 5)), order[next]))
            ++next;
    EXPECT_EQ(next, std::size(order));
}
