// SPDX-License-Identifier: GPL-3.0-or-later
// The refraction lab's scenes without their window: the construction with its stored
// results, and the prism that reads its colours from the rainbow strip.

#include "labs/model/prism_scene.h"
#include "labs/model/refraction_scene.h"
#include "optics/colour_model.h"
#include "resources/rainbow_strip.h"
#include "support/scene_image.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// The size of the window's construction box, pixels.
constexpr QSize kConstructionBox(497, 497);

TEST(RefractionScene, StepsStoreTheConstructionAndOnlyStartStoresARow)
{
    RefractionScene scene;
    scene.load();
    EXPECT_TRUE(scene.missingInput());
    scene.circleStep(60);
    ASSERT_TRUE(scene.incidentStep(50));
    const RefractionScene::TwoRays rays = scene.twoRayStep(50, 34);
    EXPECT_FALSE(rays.legTooLong);
    ASSERT_TRUE(rays.n.has_value());
    EXPECT_DOUBLE_EQ(*rays.n, 1.47);
    EXPECT_DOUBLE_EQ(scene.refractiveIndex(), 1.47);
    EXPECT_FALSE(scene.missingInput());
    EXPECT_EQ(scene.measureCount(), 0);

    const RefractionScene::Built built = scene.build(60, 50, 34);
    EXPECT_EQ(built.outcome, RefractionScene::Outcome::Built);
    EXPECT_EQ(scene.measureCount(), 1);
    EXPECT_DOUBLE_EQ(scene.results()[0].n, 1.47);
    EXPECT_DOUBLE_EQ(scene.results()[0].dn, 0.15);
    EXPECT_DOUBLE_EQ(scene.relativeError(), 0.1);
    EXPECT_TRUE(scene.comparisonReady());
}

TEST(RefractionScene, StartWithoutAUsableValueStoresNothing)
{
    struct Case {
        const char* name;
        double radius, upper, lower;
        RefractionScene::Outcome outcome;
    };
    const Case cases[] = {
        {"no radius", 0, 50, 34, RefractionScene::Outcome::MissingInput},
        {"no lower leg", 60, 50, 0, RefractionScene::Outcome::MissingInput},
        {"upper leg too long", 60, 70, 34, RefractionScene::Outcome::LegTooLong},
        {"negative lower leg too long", 60, 50, -61, RefractionScene::Outcome::LegTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefractionScene scene;
        scene.load();
        EXPECT_EQ(scene.build(c.radius, c.upper, c.lower).outcome, c.outcome);
        EXPECT_EQ(scene.measureCount(), 0);
        EXPECT_TRUE(scene.comparisonReady());  // every "Пуск" allows a chart
        EXPECT_TRUE(std::isfinite(scene.refractiveIndex()));
    }
}

TEST(RefractionScene, SeventhMeasurementReplacesTheSixth)
{
    RefractionScene scene;
    scene.load();
    for (int i = 0; i < 6; ++i)
        scene.build(60, 50, 34);
    scene.build(60, 34, 50);
    EXPECT_EQ(scene.measureCount(), 6);
    EXPECT_DOUBLE_EQ(scene.results()[5].n, 0.68);
    EXPECT_DOUBLE_EQ(scene.results()[4].n, 1.47);
}

TEST(RefractionScene, MouseRayKeepsItsColourOnTheNormalAndClearingResets)
{
    RefractionScene scene;
    scene.load();
    const RefractionScene::MouseRay ray = scene.mouseRay(50, -30);
    EXPECT_DOUBLE_EQ(ray.n, 1.5);  // the first ray after loading
    EXPECT_EQ(scene.rayColour(), lab4::kRightRay);
    scene.mouseRay(-40, 30);
    EXPECT_EQ(scene.rayColour(), lab4::kLeftRay);
    scene.mouseRay(0, -50);
    EXPECT_EQ(scene.rayColour(), lab4::kLeftRay);
    scene.keepRayColour(hexColour(0x00FF00));
    scene.mouseRay(0, -50);
    EXPECT_EQ(scene.rayColour(), hexColour(0x00FF00));

    scene.build(60, 50, 34);
    scene.clear();
    EXPECT_EQ(scene.measureCount(), 0);
    EXPECT_DOUBLE_EQ(scene.results()[0].n, 0);
    EXPECT_FALSE(scene.comparisonReady());
    EXPECT_DOUBLE_EQ(scene.refractiveIndex(), 1.5);
}

TEST(RefractionScene, PrismHandOverMakesTheNextRowTheSecond)
{
    RefractionScene scene;
    scene.load();
    scene.build(60, 50, 34);
    scene.handOverToPrism();
    EXPECT_FALSE(scene.comparisonReady());
    scene.build(60, 45, 30);
    EXPECT_EQ(scene.measureCount(), 2);
    EXPECT_DOUBLE_EQ(scene.results()[1].n, 1.5);
}

// The prism on the construction picture, in the colours of the rainbow strip.
class PrismSceneTest : public ::testing::Test {
protected:
    PrismSceneTest() { prism.prepare(); }
    SceneImage picture() const { return SceneImage(prism, kConstructionBox); }
    PrismScene prism;
};

TEST_F(PrismSceneTest, ColoursRunFromRedToVioletAndRepeat)
{
    EXPECT_EQ(prism.background(), lab4::kGlass);
    prism.advance();
    EXPECT_EQ(prism.frameCounter(), 2);
    const QColor first = QColor(prism.rayColour());
    EXPECT_GT(first.red(), 200);
    EXPECT_LT(first.green(), 100);
    EXPECT_GT(prism.rayNm(), 640);  // the strip's red
    while (prism.frameCounter() < 349)
        prism.advance();
    const QColor last = QColor(prism.rayColour());
    EXPECT_GT(last.blue(), last.green());  // the violet end of the strip
    EXPECT_LT(prism.rayNm(), 420);
    prism.advance();
    EXPECT_EQ(prism.frameCounter(), 2);
    EXPECT_EQ(prism.rayColour(), first.rgb());
}

// Each colour lands on the screen where Snell's law at both faces sends it, red highest
// and violet lowest, nearest the base; the white light shows on the grey glass colour.
TEST_F(PrismSceneTest, FanOnTheScreenFollowsTheRefractedRays)
{
    const double nearScreen = PrismScene::kScreenX - 8;
    double previousY = -300;
    for (int frame = 2; frame <= 349; ++frame) {
        prism.advance();
        if (frame % 60 != 0 && frame != 349)
            continue;
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", " << prism.rayNm() << " nm");
        const double n = optics::kPictureGlass.index(prism.rayNm());
        const auto ray = optics::traceThroughPrism(PrismScene::kPrism, PrismScene::entryPoint(),
                                                   PrismScene::whiteLightDirection(), n);
        ASSERT_TRUE(ray.has_value());
        // Inside the glass and after the second face, the frame's colour lies on its ray.
        const QPointF inGlass = (ray->entry + ray->exit) / 2;
        const QPointF beyond = optics::pointAtX(ray->exit, ray->outside, nearScreen);
        const SceneImage shown = picture();
        EXPECT_TRUE(shown.near(inGlass.x(), inGlass.y(), prism.rayColour(), 2));
        EXPECT_TRUE(shown.near(beyond.x(), beyond.y(), prism.rayColour(), 2));
        EXPECT_GT(beyond.y(), previousY);  // later colours, shorter waves, land lower
        previousY = beyond.y();
    }

    const QPointF from = optics::pointAtX(PrismScene::entryPoint(), PrismScene::whiteLightDirection(),
                                          PrismScene::kLightFromX);
    const QPointF middle = (from + PrismScene::entryPoint()) / 2;
    const SceneImage shown = picture();
    EXPECT_TRUE(shown.near(middle.x(), middle.y(), kWhite));
    // Just beside the white light, above and below it, a dark edge that reads on the grey.
    for (double side : {-4.0, 4.0}) {
        const QRgb edge = shown.at(middle.x(), middle.y() + side);
        EXPECT_GE(optics::contrastRatio(edge, lab4::kGlass), 3.0) << side;
    }
}

}  // namespace
