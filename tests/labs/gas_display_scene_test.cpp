// SPDX-License-Identifier: GPL-3.0-or-later
// The gas spectra picture without its window: lines in the colour of their wavelength,
// marks kept and shown again in their own colour, erasing leaves the background; what the
// scene says is under a point is what it paints there.

#include "labs/model/gas_display_scene.h"
#include "optics/spectral_colour.h"
#include "resources/gas_spectra_picture.h"
#include "support/scene_image.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBandY = -100;      // the continuous spectrum
constexpr double kEmissionY = 150;   // the black part, below any mark's redraw
constexpr double kFreshMarkY = 70;   // only a fresh mark reaches this high

SceneImage painted(const GasDisplayScene& scene)
{
    return SceneImage(scene, resources::gasSpectraPicture().designSize());
}

TEST(GasDisplayScene, ElementLinesTakeTheirColourAndCutABlackAbsorptionLine)
{
    GasDisplayScene scene;
    const QRgb yellow = optics::spectralColour(589).rgb();
    scene.setSlitWidth(3);
    scene.drawElement(optics::gasElement(QStringLiteral("Na"))->lines, true);
    EXPECT_EQ(painted(scene).at(589, kEmissionY), yellow);
    EXPECT_EQ(painted(scene).at(589, kBandY), kBlack);
    EXPECT_EQ(scene.colourAt(589, kEmissionY), yellow);
    EXPECT_EQ(scene.colourAt(589, kBandY), kBlack);

    // Without absorption the band stays.
    GasDisplayScene bare;
    bare.drawElement(optics::gasElement(QStringLiteral("Na"))->lines, false);
    EXPECT_NE(painted(bare).at(589, kBandY), kBlack);
    EXPECT_NE(bare.colourAt(589, kBandY), kBlack);
}

TEST(GasDisplayScene, MarksAreShownAgainInTheirOwnColoursAfterAnErase)
{
    GasDisplayScene scene;
    const QRgb red = qRgb(230, 20, 30);
    const QRgb violet = qRgb(120, 30, 200);
    ASSERT_TRUE(scene.addMark(450, violet));
    ASSERT_TRUE(scene.addMark(700, red));
    EXPECT_EQ(painted(scene).at(700, kFreshMarkY), red);
    scene.erase();
    EXPECT_EQ(painted(scene).at(700, kEmissionY), kBlack);  // the background came back
    scene.redrawMarks();
    const SceneImage again = painted(scene);
    EXPECT_EQ(again.at(450, kEmissionY), violet);
    EXPECT_EQ(again.at(700, kEmissionY), red);
    EXPECT_EQ(again.at(700, kFreshMarkY), kBlack);  // marks shown again are shorter
    EXPECT_EQ(scene.colourAt(700, kFreshMarkY), kBlack);
    EXPECT_EQ(scene.markCount(), 2);
    scene.clearMarks();
    scene.redrawMarks();
    EXPECT_EQ(painted(scene).at(700, kEmissionY), kBlack);
}

TEST(GasDisplayScene, MarksStopAtTheLimit)
{
    GasDisplayScene scene;
    for (int i = 0; i < spectra::kMaxMarks; ++i)
        ASSERT_TRUE(scene.addMark(400 + i, kWhite)) << i;
    EXPECT_FALSE(scene.addMark(760, qRgb(255, 0, 0)));
    EXPECT_EQ(scene.markCount(), spectra::kMaxMarks);
    EXPECT_EQ(painted(scene).at(760, kEmissionY), kBlack);
}

// The colour the scene gives for a point is the colour it paints there, over the whole
// picture: band, ruler, black part, lines and marks.
TEST(GasDisplayScene, ColourAtAgreesWithThePicture)
{
    GasDisplayScene scene;
    scene.setSlitWidth(5);
    scene.drawElement(optics::gasElement(QStringLiteral("Hg"))->lines, true);
    scene.addMark(600, qRgb(10, 200, 30));
    const SceneImage image = painted(scene);
    int compared = 0;
    for (double nm = 380; nm < 769; nm += 3.7)
        for (double y : {-150.0, -60.0, 60.0, 120.0, 190.0}) {
            const QRgb painted = image.at(nm, y);
            const QRgb said = scene.colourAt(nm, y);
            // The band's raster and the model may differ in the last bit of a channel.
            EXPECT_LE(std::abs(qRed(painted) - qRed(said)) + std::abs(qGreen(painted) - qGreen(said)) +
                          std::abs(qBlue(painted) - qBlue(said)),
                      12)
                << nm << " " << y;
            ++compared;
        }
    EXPECT_GT(compared, 400);
}

}  // namespace
