// SPDX-License-Identifier: GPL-3.0-or-later
// The refraction lab's scenes without their window: the construction with its stored
// results, and the prism that reads its colours from the rainbow strip.

#include "labs/model/prism_scene.h"
#include "labs/model/refraction_scene.h"
#include "resources/rainbow_strip.h"
#include "support/lab_pixels.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// A picture the size of the window's construction box (497 × 497 pixels).
Surface constructionPicture() { return Surface(QSize(497, 497), kWhite); }

TEST(RefractionScene, StepsStoreTheConstructionAndOnlyStartStoresARow)
{
    Surface s = constructionPicture();
    RefractionScene scene(s);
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
        Surface s = constructionPicture();
        RefractionScene scene(s);
        scene.load();
        EXPECT_EQ(scene.build(c.radius, c.upper, c.lower).outcome, c.outcome);
        EXPECT_EQ(scene.measureCount(), 0);
        EXPECT_TRUE(scene.comparisonReady());  // every "Пуск" allows a chart
        EXPECT_TRUE(std::isfinite(scene.refractiveIndex()));
    }
}

TEST(RefractionScene, SeventhMeasurementReplacesTheSixth)
{
    Surface s = constructionPicture();
    RefractionScene scene(s);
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
    Surface s = constructionPicture();
    RefractionScene scene(s);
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
    Surface s = constructionPicture();
    RefractionScene scene(s);
    scene.load();
    scene.build(60, 50, 34);
    scene.handOverToPrism();
    EXPECT_FALSE(scene.comparisonReady());
    scene.build(60, 45, 30);
    EXPECT_EQ(scene.measureCount(), 2);
    EXPECT_DOUBLE_EQ(scene.results()[1].n, 1.5);
}

TEST(PrismScene, ColoursRunFromRedToVioletAndRepeat)
{
    Surface picture = constructionPicture();
    Surface strip(QSize(497, 33), kWhite);
    strip.setPicture(resources::rainbowStrip());
    PrismScene prism(picture, strip);
    prism.prepare();
    prism.startPen();
    EXPECT_EQ(picture.BackColor(), lab4::kGlass);
    prism.drawFrame();
    EXPECT_EQ(prism.frameCounter(), 2);
    const QColor first = toQColor(prism.rayColour());
    EXPECT_GT(first.red(), 200);
    EXPECT_LT(first.green(), 100);
    while (prism.frameCounter() < 349)
        prism.drawFrame();
    const QColor last = toQColor(prism.rayColour());
    EXPECT_GT(last.blue(), last.green());  // the violet end of the strip
    // The fan on the screen: red bent least, violet most.
    const QColor top = toQColor(picture.Point(220, -49.5));
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 100);
    EXPECT_TRUE(colourIn(picture, 200, 41, 240, 45, fromQColor(last)));
    prism.drawFrame();
    EXPECT_EQ(prism.frameCounter(), 2);
    EXPECT_EQ(prism.rayColour(), fromQColor(first));
}

}  // namespace
