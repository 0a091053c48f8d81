// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra picture without its window: lines take the colour under them, marks
// are kept and drawn again in their own colour, erasing leaves the background.

#include "labs/model/gas_display_scene.h"
#include "resources/gas_spectra_picture.h"

#include <gtest/gtest.h>

namespace {

// A picture the size of the window's picture box, with its background.
struct GasPicture {
    GasPicture() : surface(resources::gasSpectraPicture().designSize(), kBlack), scene(surface)
    {
        surface.setPicture(resources::gasSpectraPicture());
        scene.load();
    }
    Surface surface;
    GasDisplayScene scene;
};

constexpr double kBandY = -100;      // the continuous spectrum, where a line's colour is read
constexpr double kEmissionY = 150;   // the black part, below any mark's redraw
constexpr double kFreshMarkY = 70;   // only a fresh mark reaches this high

TEST(GasDisplayScene, ElementLinesTakeTheBandColourAndCutABlackAbsorptionLine)
{
    GasPicture p;
    const QRgb band = p.surface.colourAt(589, kBandY);
    ASSERT_NE(band, kBlack);
    p.scene.setSlitWidth(3);
    p.scene.drawElement({{589, optics::Brightness::Bright}}, true);
    EXPECT_EQ(p.surface.colourAt(589, kEmissionY), band);
    EXPECT_EQ(p.surface.colourAt(589, kBandY), kBlack);

    // Without absorption the band stays, and a second element reads the colour as it is then.
    GasPicture q;
    q.scene.drawElement({{656, optics::Brightness::Bright}}, false);
    EXPECT_EQ(q.surface.colourAt(656, kEmissionY), q.surface.colourAt(656, kBandY));
    EXPECT_NE(q.surface.colourAt(656, kBandY), kBlack);
}

TEST(GasDisplayScene, MarksAreRedrawnInTheirOwnColoursAfterAnErase)
{
    GasPicture p;
    const QRgb red = qRgb(230, 20, 30);
    const QRgb violet = qRgb(120, 30, 200);
    ASSERT_TRUE(p.scene.addMark(450, violet));
    ASSERT_TRUE(p.scene.addMark(700, red));
    EXPECT_EQ(p.surface.colourAt(700, kFreshMarkY), red);
    p.scene.erase();
    EXPECT_EQ(p.surface.colourAt(700, kEmissionY), kBlack);  // the background came back
    p.scene.redrawMarks();
    EXPECT_EQ(p.surface.colourAt(450, kEmissionY), violet);
    EXPECT_EQ(p.surface.colourAt(700, kEmissionY), red);
    EXPECT_EQ(p.surface.colourAt(700, kFreshMarkY), kBlack);  // redrawn marks are shorter
    EXPECT_EQ(p.scene.markCount(), 2);
    p.scene.clearMarks();
    p.scene.erase();
    p.scene.redrawMarks();
    EXPECT_EQ(p.surface.colourAt(700, kEmissionY), kBlack);
}

TEST(GasDisplayScene, MarksStopAtTheLimitAndAreNeverWrittenBeyondIt)
{
    GasPicture p;
    for (int i = 0; i < spectra::kMaxMarks; ++i)
        ASSERT_TRUE(p.scene.addMark(400 + i, kWhite)) << i;
    EXPECT_FALSE(p.scene.addMark(760, qRgb(255, 0, 0)));
    EXPECT_EQ(p.scene.markCount(), spectra::kMaxMarks);
    EXPECT_EQ(p.surface.colourAt(760, kEmissionY), kBlack);
}

}  // namespace
