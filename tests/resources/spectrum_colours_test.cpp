// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum pictures must look like the colour names the windows give their
// wavelengths: sodium's 589 nm yellow, orange before red, both ends still visible.
#include "resources/gas_spectra_picture.h"
#include "resources/grating_spectrum.h"
#include "resources/pictures.h"
#include "resources/spectrum_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace resources;

namespace {

// The colour word a pupil would use for a saturated colour, by its hue in degrees.
std::string hueName(const QColor& c)
{
    const int hue = c.hsvHue();
    if (hue < 0)
        return "grey";
    if (hue < 10 || hue >= 330)
        return "red";
    if (hue < 40)
        return "orange";
    if (hue < 70)
        return "yellow";
    if (hue < 170)
        return "green";
    if (hue < 205)
        return "light blue";
    if (hue < 250)
        return "blue";
    return "violet";
}

struct Named {
    double nm;
    const char* name;
};
// Away from the edges of the colour bands, where any name is a matter of taste.
constexpr Named kNamed[] = {
    {400, "violet"}, {420, "violet"}, {455, "blue"},   {470, "blue"},   {490, "light blue"},
    {530, "green"},  {555, "green"},  {585, "yellow"}, {589, "yellow"}, {620, "orange"},
    {630, "orange"}, {660, "red"},    {680, "red"},    {720, "red"},    {750, "red"},
};

// The pixel of a picture's spectrum band that stands for a wavelength, for a band
// drawn over [left, right] nm across the picture's width.
QColor bandPixel(const QImage& picture, int row, double left, double right, double nm)
{
    const int column = static_cast<int>(std::floor((nm - left) / (right - left) * picture.width()));
    return QColor(picture.pixel(column, row));
}

}  // namespace

TEST(SpectrumColours, EachWavelengthLooksLikeItsName)
{
    for (const Named& n : kNamed)
        EXPECT_EQ(hueName(spectralColour(n.nm)), n.name) << n.nm << " nm";
}

TEST(SpectrumColours, GreenFadesStepByStepFromYellowToRed)
{
    // No plateau of pure red in the orange: every nanometre from 580 to 644 loses some green.
    for (int nm = 581; nm <= 644; ++nm) {
        EXPECT_GT(spectralColour(nm).green(), 0) << nm;
        EXPECT_LT(spectralColour(nm).green(), spectralColour(nm - 1).green()) << nm;
    }
    EXPECT_EQ(spectralColour(645), QColor(255, 0, 0));
}

TEST(SpectrumColours, EndsAreDimmedButVisible)
{
    for (double nm : {380.0, 390.0, 760.0, 780.0}) {
        const QColor c = spectralColour(nm);
        EXPECT_GE(std::max({c.red(), c.green(), c.blue()}), 90) << nm;
        EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 255) << nm;
    }
    EXPECT_EQ(hueName(spectralColour(380)), "violet");
    EXPECT_EQ(hueName(spectralColour(780)), "red");
    EXPECT_EQ(spectralColour(370), spectralColour(380));
    EXPECT_EQ(spectralColour(800), spectralColour(780));
}

// The main strip spans the colour-code ruler, 380..760 nm, so the ruler's mark for a
// wavelength lies over that wavelength's colour.
TEST(SpectrumColours, MainStripUnderTheRulerShowsTheRulersWavelength)
{
    const QImage& strip = mainSpectrum();
    ASSERT_EQ(strip.size(), QSize(577, 382));
    for (double nm : {400.0, 500.0, 589.0, 620.0, 700.0, 755.0}) {
        const int column = static_cast<int>(std::floor((nm - 380) / 380 * strip.width()));
        const double centre = 380 + (column + 0.5) * 380 / strip.width();
        EXPECT_EQ(QColor(strip.pixel(column, 191)), spectralColour(centre)) << nm;
    }
}

TEST(SpectrumColours, WindowPicturesNameTheirColoursRight)
{
    const QImage& gas = gasSpectraPicture();
    const QImage& grating = gratingSpectrum();
    const QImage& strip = mainSpectrum();
    for (const Named& n : kNamed) {
        EXPECT_EQ(hueName(bandPixel(gas, 10, kGasSpectraLeftNm, kGasSpectraRightNm, n.nm)), n.name) << n.nm;
        EXPECT_EQ(hueName(bandPixel(grating, 10, kGratingNmLeft, kGratingNmRight, n.nm)), n.name) << n.nm;
        EXPECT_EQ(hueName(bandPixel(strip, 10, kMainSpectrumLeftNm, kMainSpectrumRightNm, n.nm)), n.name) << n.nm;
    }
}
