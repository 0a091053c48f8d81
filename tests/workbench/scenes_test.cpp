// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's model and its drawing without the window: what each scene paints for a
// state of the model, what stays while paused or while marks are kept, and what the
// research scene reads out from a pick.

#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "support/scene_image.h"
#include "workbench/model/bench_model.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/workbench_scenes.h"

#include <gtest/gtest.h>

namespace {

using namespace workbench;

// The drawing's design size, pixels.
constexpr QSize kDrawing(745, 457);
constexpr QRgb kBack = scene::kBackground;
const QRgb kLightBlue = optics::bandColour(optics::ColourBand::LightBlue);
const QRgb kOrange = optics::bandColour(optics::ColourBand::Orange);
const QRgb kRed = optics::bandColour(optics::ColourBand::Red);

QRgb spectral(double nm) { return optics::spectralColour(nm).rgb(); }

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { model.setFields({0.01, 500, 1}); }
    SceneImage shown() const { return SceneImage(drawing, kDrawing); }

    BenchModel model;
    DrawingScene drawing{model};
};

}  // namespace

TEST_F(SceneTest, ClearedFrameIsTheEmptySetUp)
{
    model.clear();
    const SceneImage image = shown();
    EXPECT_EQ(image.at(200, 150), kBlack);   // the grating's line
    EXPECT_EQ(image.at(700, -150), kBlack);  // the screen's line
    EXPECT_EQ(image.at(950, 0), kBlack);     // the axis
    EXPECT_EQ(image.at(400, -3), kBlack);    // a tick
    EXPECT_EQ(image.at(450, 100), kBack);
}

TEST_F(SceneTest, InterferenceWavesTakeTheBandColour)
{
    struct Case {
        int nm;
        QRgb colour;
    };
    model.startInterference();
    for (const Case c : {Case{625, kOrange}, Case{626, kRed}, Case{700, kRed}, Case{500, kLightBlue}}) {
        model.setWavelength(c.nm);
        const SceneImage image = shown();
        const InterferenceGeometry g = interferenceGeometry(c.nm, 3.1415);
        EXPECT_TRUE(image.near(200 + 10 * g.waveStep, -20, c.colour)) << c.nm;  // a front of the upper slit
        EXPECT_TRUE(image.near(200 + 10 * g.waveStep, 20, c.colour)) << c.nm;   // and of the lower one
        EXPECT_EQ(image.at(100, 40), c.colour) << c.nm;                         // the incident wave
        // The first-order maxima at ±λ/5 and the central one, on the screen at 700 + λ/10.
        EXPECT_EQ(image.at(g.screenX + 50, -g.firstOrderY), c.colour) << c.nm;
        EXPECT_EQ(image.at(g.screenX + 50, g.firstOrderY), c.colour) << c.nm;
        EXPECT_EQ(image.at(g.screenX + 50, 0), c.colour) << c.nm;
    }
    // The slit lies between λ/40 and 20 on each side of the axis; the wall goes on beyond.
    model.setWavelength(381);
    EXPECT_EQ(shown().at(200, 5), kBlack);
    EXPECT_EQ(shown().at(200, 15), kBack);
    EXPECT_EQ(shown().at(200, -15), kBack);
    EXPECT_EQ(shown().at(200, 70), kBlack);
    model.setWavelength(759);
    EXPECT_EQ(shown().at(200, 15), kBlack);
}

TEST_F(SceneTest, OnlyTheCurrentWavelengthShowsUnlessPaused)
{
    model.startInterference();
    model.setWavelength(500);
    ASSERT_GT(shown().count(kLightBlue), 1000);
    model.setWavelength(600);
    EXPECT_EQ(shown().count(kLightBlue), 0);
    EXPECT_GT(shown().count(kOrange), 1000);

    // While paused every wavelength shown stays; a new start forgets them.
    model.togglePause();
    model.setWavelength(500);
    model.setWavelength(700);
    const SceneImage paused = shown();
    EXPECT_GT(paused.count(kOrange), 1000);
    EXPECT_GT(paused.count(kLightBlue), 1000);
    EXPECT_EQ(paused.at(820, -120), kOrange);  // the first-order mark of 600 nm
    model.startInterference();
    EXPECT_EQ(shown().count(kLightBlue), 0);
}

TEST_F(SceneTest, DiffractionMarksLieAtTheGratingAngleInTheirColour)
{
    model.startDiffraction();
    for (int nm : {381, 500, 759}) {
        model.setWavelength(nm);
        const SceneImage image = shown();
        const double mark = diffractionMarkY(nm);
        EXPECT_EQ(image.at(750, -mark), spectral(nm)) << nm;
        EXPECT_EQ(image.at(750, mark), spectral(nm)) << nm;
        EXPECT_EQ(image.at(750, 0), kWhite);
        EXPECT_EQ(image.at(500, 150), kBlack);  // the lens
    }
}

TEST_F(SceneTest, DiffractionMarksStayWhileKeptAndWholeFramesWhilePaused)
{
    model.startDiffraction();
    const double mark500 = diffractionMarkY(500);
    const double ray500 = -(20 + 500 / 8.3);  // ray 1 halfway to the lens
    model.setWavelength(500);
    model.setWavelength(600);
    EXPECT_EQ(shown().at(750, -mark500), kBack);

    model.setKeepMarks(true);
    model.setWavelength(500);
    model.setWavelength(600);
    EXPECT_EQ(shown().at(750, -mark500), spectral(500));
    EXPECT_EQ(shown().at(750, mark500), spectral(500));
    EXPECT_FALSE(shown().covered(350, ray500, spectral(500), 2));  // the rays of 500 nm are gone

    model.togglePause();
    model.setWavelength(500);
    model.setWavelength(600);
    EXPECT_TRUE(shown().covered(350, ray500, spectral(500), 2));
}

TEST_F(SceneTest, StripPickReadsOutAndDrawsItsRays)
{
    model.startResearch();
    // Opened, before any pick: black rays from the slits to the axis, nothing to read out.
    EXPECT_FALSE(model.research().stripReadout());
    EXPECT_FALSE(model.research().legText(model.fields()));
    EXPECT_TRUE(shown().covered(450, -10, kBlack));
    EXPECT_EQ(shown().at(720, 0), kWhite);  // the central maximum

    const Readout readout = model.pickOnStrip(Strip::Lower, 600);
    EXPECT_EQ(readout.text, QStringLiteral("600 нм оранжевый"));
    EXPECT_EQ(readout.colour, spectral(600));
    EXPECT_EQ(model.research().legText(model.fields()), QStringLiteral("30"));
    // The rays end where the leg Y of 30 mm lies on the ruler, 5 units a millimetre.
    EXPECT_EQ(shown().at(750, 150), spectral(600));
    EXPECT_EQ(shown().at(750, -150), spectral(600));
    EXPECT_EQ(model.colourAt(750, 150), spectral(600));
    EXPECT_EQ(model.colourAt(450, (20 + 150) / 2.0), spectral(600));  // on the ray

    // In the second order the leg doubles and the rays move out to the drawing's edge.
    model.setFields({0.01, 500, 2});
    EXPECT_EQ(model.research().legText(model.fields()), QStringLiteral("60"));
    EXPECT_EQ(shown().at(750, kEdgeY), spectral(600));
    EXPECT_EQ(shown().at(790, -150), kBack);  // no mark left where the first order was

    // The upper strip: the same readout rules; the scroll bar then forgets the pick.
    model.setFields({0.01, 500, 1});
    EXPECT_EQ(model.pickOnStrip(Strip::Upper, 523.6).text, QStringLiteral("523 нм зелёный"));
    EXPECT_EQ(model.research().legText(model.fields()), QStringLiteral("26,15"));
    model.setWavelength(500);
    EXPECT_FALSE(model.research().rays(model.fields()));
    EXPECT_FALSE(model.research().legText(model.fields()));
    EXPECT_EQ(shown().at(750, 5 * 26.15), kBack);
}

TEST_F(SceneTest, ReadoutNamesOnlyTheBandOfItsOwnWavelength)
{
    model.startResearch();
    EXPECT_EQ(model.pickOnStrip(Strip::Lower, 761).text, QStringLiteral("761 нм"));
    // No period: the strip still reads, but no leg gives the wavelength back; the rays
    // go to the drawing's edge.
    model.setFields({0, 500, 1});
    EXPECT_EQ(model.pickOnStrip(Strip::Lower, 600).text, QStringLiteral("600 нм оранжевый"));
    EXPECT_EQ(model.research().legText(model.fields()), QString());
    EXPECT_EQ(shown().at(750, kEdgeY), spectral(600));
}

TEST_F(SceneTest, SpectrumPassRunsRedOutsideVioletInsideAndTakesPicks)
{
    model.startResearch();
    model.runSpectrumPass();
    EXPECT_FALSE(model.running());
    const SceneImage pass = shown();
    auto reddish = [](QRgb c) { return qRed(c) > 100 && qGreen(c) < 60 && qBlue(c) < 60; };
    auto violet = [](QRgb c) { return qBlue(c) > 100 && qGreen(c) < 60; };
    for (const double sign : {-1.0, 1.0}) {
        EXPECT_TRUE(reddish(pass.at(750, sign * 187)));
        EXPECT_TRUE(violet(pass.at(750, sign * 100)));
    }
    EXPECT_EQ(pass.at(750, 0), kWhite);

    // Right after the pass a press on it counts: 125 units, 25 mm, 0.5 µm, in the
    // colour of the line pressed, which is the colour of that wavelength.
    const std::optional<QRgb> line = model.colourAt(750, 125);
    ASSERT_TRUE(line);
    // The line nearest the press; the pixel shows it or one of its neighbours, a nanometre away.
    EXPECT_LE(std::abs(qRed(*line) - qRed(pass.at(750, 125))) + std::abs(qGreen(*line) - qGreen(pass.at(750, 125))) +
                  std::abs(qBlue(*line) - qBlue(pass.at(750, 125))),
              30);
    const Readout first = model.pickOnDrawing(750, 125);
    EXPECT_EQ(first.text, QStringLiteral("0,5 мкм"));
    EXPECT_EQ(first.colour, *line);
    EXPECT_EQ(model.research().legText(model.fields()), QStringLiteral("25"));
    EXPECT_EQ(shown().at(750, 125), *line);  // the rays end at the picked height, in its colour
    EXPECT_EQ(shown().at(750, -125), *line);
    // The pass is over: a press on the grey background does not count, nor one on a colour
    // that was never picked on a strip.
    EXPECT_EQ(model.pickOnDrawing(400, 150).text, QStringLiteral("Выберите цвет"));

    // A press on the rays of a strip pick counts.
    model.pickOnStrip(Strip::Lower, 600);
    EXPECT_EQ(model.pickOnDrawing(750, 150).text, QStringLiteral("0,6 мкм"));
}

TEST_F(SceneTest, ClearEndsEveryScene)
{
    for (auto start : {&BenchModel::startInterference, &BenchModel::startDiffraction, &BenchModel::startResearch}) {
        (model.*start)();
        EXPECT_TRUE(model.running());
        model.clear();
        EXPECT_FALSE(model.running());
        EXPECT_EQ(model.scene(), SceneKind::Cleared);
        EXPECT_EQ(shown().at(720, 0), kBlack);  // the axis, no central maximum
    }
}
