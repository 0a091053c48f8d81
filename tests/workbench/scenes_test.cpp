// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's scenes on bare surfaces, without their window: what each draws and
// erases, and what the research scene reads out from a pick.

#include "optics/colour_model.h"
#include "resources/pictures.h"
#include "workbench/model/grating.h"
#include "workbench/model/scene_layout.h"
#include "workbench/scenes/diffraction_scene.h"
#include "workbench/scenes/interference_scene.h"
#include "workbench/scenes/research_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace workbench;

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        upper.setPicture(resources::upperStrip());
        lower.setPicture(resources::lowerStrip());
        // As the workbench loads them.
        upper.setUserRect(500, 381, 550, 761);
        lower.setUserRect(500, 761, 550, 381);
    }
    int count(QRgb c) const
    {
        int n = 0;
        for (int y = 0; y < drawing.pixelSize().height(); ++y)
            for (int x = 0; x < drawing.pixelSize().width(); ++x)
                n += drawing.pixel(x, y) == c;
        return n;
    }
    QRgb at(double x, double y) const { return drawing.colourAt(x, y); }

    Surface drawing{QSize(745, 457), scene::kBackground};
    Surface upper{QSize(33, 109)};
    Surface lower{QSize(31, 109)};
    SharedSceneState shared;
};

// 500 nm lies in the light-blue band; the waves take its palette colour.
const QRgb kLightBlue = optics::bandColour(optics::ColourBand::LightBlue);
// d = 0.01 mm, X = 500 mm, k = 1 as typed; and the same in the second order.
const MeasurementFields kFirstOrder{0.01, 500, 1, false};
const MeasurementFields kSecondOrder{0.01, 500, 2, true};

}  // namespace

TEST_F(SceneTest, InterferenceFrameAndEraseLeaveTheBackground)
{
    InterferenceScene scene(drawing, shared);
    scene.start();
    scene.drawFrame(500);
    EXPECT_EQ(shared.drawColour(), kLightBlue);
    EXPECT_GT(count(kLightBlue), 1000);
    EXPECT_EQ(at(800, -100), kLightBlue);  // first-order maximum at λ/5

    scene.erase(500, true);  // paused: everything stays
    EXPECT_GT(count(kLightBlue), 1000);
    scene.erase(500, false);
    // The incident wave left of the barrier stays until the next frame covers it.
    EXPECT_EQ(at(800, -100), scene::kBackground);
    EXPECT_EQ(at(100, 40), kLightBlue);
    const double front = 200 + 10 * interferenceGeometry(500, 3.1415).waveStep;
    EXPECT_EQ(at(front, -20), scene::kBackground);
    EXPECT_EQ(at(front, 20), scene::kBackground);
    EXPECT_LT(count(kLightBlue), count(scene::kBackground) / 100);
}

TEST_F(SceneTest, DiffractionMarksTakeTheStripColourAndCanStay)
{
    DiffractionScene scene(drawing, upper, shared);
    scene.start();
    scene.drawFrame(600);
    const QRgb colour = upper.colourAt(510, 602);
    ASSERT_NE(colour, kNoColour);
    EXPECT_EQ(shared.drawColour(), colour);
    EXPECT_EQ(shared.readoutColour(), colour);
    const double mark = diffractionMarkY(600);
    EXPECT_EQ(at(750, -mark), colour);
    EXPECT_EQ(at(750, mark), colour);

    scene.erase(600, false, true);  // keeping the marks
    EXPECT_EQ(at(750, mark), colour);
    scene.erase(600, false, false);
    EXPECT_EQ(at(750, mark), scene::kBackground);
    EXPECT_EQ(at(750, -mark), scene::kBackground);
}

TEST_F(SceneTest, ResearchStripPickReadsOutAndDrawsItsRays)
{
    ResearchScene scene(drawing, {upper, lower}, shared);
    scene.setGratingPeriod(0.01);
    scene.start();
    // A click on the 600 nm row, reported under the rectangle of loading, upside down.
    scene.pickOnLowerStrip(510, 381 + 761 - 600);
    const QRgb picked = lower.colourAt(510, 600);  // read under the pick's rectangle
    const ResearchReadouts shown = scene.drawFrame(kFirstOrder);
    ASSERT_TRUE(shown.measurement && shown.leg);
    EXPECT_EQ(shown.measurement->text, QStringLiteral("600 нм оранжевый"));
    EXPECT_EQ(shown.measurement->colour, picked);
    EXPECT_EQ(*shown.leg, QStringLiteral("30"));
    EXPECT_EQ(at(750, 150), picked);  // Y = 30 mm, 5 units a millimetre
    EXPECT_EQ(at(750, -150), picked);
    EXPECT_EQ(at(720, 0), kWhite);  // the central maximum
    scene.erase();
    // In the second order the rays move out to Y = 60 mm, where the field says.
    EXPECT_EQ(*scene.drawFrame(kSecondOrder).leg, QStringLiteral("60"));
    EXPECT_EQ(at(750, kEdgeY), picked);  // 300 units: beyond the drawing, at its edge

    scene.erase();
    EXPECT_EQ(at(720, 0), scene::kBackground);
    scene.forgetPicks();
    EXPECT_FALSE(scene.drawFrame(kFirstOrder).measurement);
}

TEST_F(SceneTest, ResearchDrawingPickCountsAfterThePass)
{
    ResearchScene scene(drawing, {upper, lower}, shared);
    scene.setGratingPeriod(0.01);
    shared.takeWavelength(759);
    scene.drawSpectrumPass();
    EXPECT_EQ(shared.wavelength(), 758);
    const QRgb colour = at(750, 125);
    ASSERT_NE(colour, scene::kBackground);

    const Readout first = scene.pickOnDrawing(750, 125);
    EXPECT_EQ(first.text, QStringLiteral("0,5 мкм"));
    EXPECT_EQ(first.colour, colour);
    EXPECT_EQ(*scene.drawFrame(kFirstOrder).leg, QStringLiteral("25"));
    // The pass is over: a press on the grey background does not count.
    EXPECT_EQ(scene.pickOnDrawing(400, 150).text, QStringLiteral("Выберите цвет"));
}
