// SPDX-License-Identifier: GPL-3.0-or-later
// The prism that both prism pictures trace: crown glass by Cauchy's formula, and rays
// checked against Snell's law at both faces with angles measured here from the faces.
#include "optics/prism.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using optics::Prism;

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double length(QPointF v) { return std::hypot(v.x(), v.y()); }
double angleBetween(QPointF a, QPointF b) { return std::acos(std::clamp(dot(a, b) / length(a) / length(b), -1.0, 1.0)); }

// The normal of face a–b pointing away from the prism's centre, found without the code under test.
QPointF outward(QPointF a, QPointF b, const Prism& p)
{
    const QPointF centre = (p.apex + p.entryCorner + p.exitCorner) / 3;
    QPointF n(-(b - a).y(), (b - a).x());
    n /= length(n);
    return dot(n, (a + b) / 2 - centre) > 0 ? n : -n;
}

TEST(CrownGlass, CauchyIndexMatchesTheCatalogueLines)
{
    const struct {
        double nm;
        double index;
    } lines[] = {{404.7, 1.5302}, {486.1, 1.5224}, {589.3, 1.5167}, {656.3, 1.5143}};
    for (const auto& line : lines)
        EXPECT_NEAR(optics::kCrownGlass.index(line.nm), line.index, 2e-4) << line.nm << " nm";

    // The pictures' glass: the same index at the sodium line, six times the spread.
    const optics::CauchyGlass& shown = optics::kPictureGlass;
    EXPECT_NEAR(shown.index(optics::kSodiumDNm), optics::kCrownGlass.index(optics::kSodiumDNm), 1e-12);
    const double crownSpread = optics::kCrownGlass.index(404.7) - optics::kCrownGlass.index(656.3);
    EXPECT_NEAR(shown.index(404.7) - shown.index(656.3), 6 * crownSpread, 1e-12);
}

// An equilateral prism with its base down on a y-down picture (Lab 4, the slide) and the
// same prism on a y-up picture: the code must not depend on the direction of y.
const Prism kPrisms[] = {
    {{0, -107.8}, {-120, 100}, {120, 100}},
    {{0, 107.8}, {-120, -100}, {120, -100}},
};

TEST(Prism, RaysObeySnellsLawAtBothFacesAndBendTowardsTheBase)
{
    const optics::CauchyGlass& glass = optics::kPictureGlass;
    for (const Prism& prism : kPrisms) {
        const QPointF entry = (prism.apex + prism.entryCorner) / 2;
        const QPointF white = optics::leastDeviationDirection(prism, glass.index(optics::kSodiumDNm));
        const QPointF entryNormal = outward(prism.apex, prism.entryCorner, prism);
        const QPointF exitNormal = outward(prism.apex, prism.exitCorner, prism);
        const QPointF towardsBase = (prism.entryCorner + prism.exitCorner) / 2 - prism.apex;

        double previousDeviation = 0;
        for (double nm : {656.3, 546.1, 404.7}) {  // red, green, violet
            SCOPED_TRACE(testing::Message() << nm << " nm, apex y " << prism.apex.y());
            const double n = glass.index(nm);
            const std::optional<optics::PrismRay> ray = optics::traceThroughPrism(prism, entry, white, n);
            ASSERT_TRUE(ray.has_value());
            EXPECT_NEAR(length(ray->inside), 1, 1e-12);
            EXPECT_NEAR(length(ray->outside), 1, 1e-12);

            // Entry: sin θ₁ = n·sin θ₂, on the same side of the normal, bent towards it.
            const double sin1 = cross(white, entryNormal), sin2 = cross(ray->inside, entryNormal);
            EXPECT_NEAR(sin1, n * sin2, 1e-12);
            EXPECT_LT(std::abs(sin2), std::abs(sin1));
            EXPECT_LT(dot(ray->inside, entryNormal), 0) << "into the glass";

            // The exit lies on the exit face.
            EXPECT_NEAR(cross(ray->exit - prism.apex, prism.exitCorner - prism.apex), 0, 1e-9);
            EXPECT_GT(dot(ray->exit - prism.apex, prism.exitCorner - prism.apex), 0);
            EXPECT_LT(length(ray->exit - prism.apex), length(prism.exitCorner - prism.apex));

            // Exit: n·sin θ₃ = sin θ₄, on the same side of the normal, bent away from it.
            const double sin3 = cross(ray->inside, exitNormal), sin4 = cross(ray->outside, exitNormal);
            EXPECT_NEAR(n * sin3, sin4, 1e-12);
            EXPECT_GT(std::abs(sin4), std::abs(sin3));
            EXPECT_GT(dot(ray->outside, exitNormal), 0) << "out of the glass";

            // Deviated towards the base, the shorter wavelength more.
            EXPECT_GT(dot(ray->outside - white, towardsBase), 0);
            const double deviation = angleBetween(white, ray->outside);
            EXPECT_GT(deviation, previousDeviation);
            previousDeviation = deviation;
        }
    }
}

TEST(Prism, LeastDeviationPassageCrossesParallelToTheBase)
{
    // The textbook minimum deviation of a prism with apex angle A: D = 2·asin(n·sin(A/2)) − A.
    const Prism& prism = kPrisms[0];
    const double apexAngle = angleBetween(prism.entryCorner - prism.apex, prism.exitCorner - prism.apex);
    for (double n : {1.4, 1.5167, 1.6}) {
        const QPointF direction = optics::leastDeviationDirection(prism, n);
        const auto ray = optics::traceThroughPrism(prism, (prism.apex + prism.entryCorner) / 2, direction, n);
        ASSERT_TRUE(ray.has_value()) << n;
        EXPECT_NEAR(ray->inside.y(), 0, 1e-12) << n;
        const double expected = 2 * std::asin(n * std::sin(apexAngle / 2)) - apexAngle;
        EXPECT_NEAR(angleBetween(direction, ray->outside), expected, 1e-9) << n;
    }
}

TEST(Prism, TotalInternalReflectionGivesNoRay)
{
    // From glass (1.5) into air the critical angle is asin(1/1.5) = 41.8°.
    const QPointF normal(0, -1);  // the surface y = 0, light coming up from below (y > 0)
    auto direction = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(std::sin(a), -std::cos(a));
    };
    EXPECT_TRUE(optics::refract(direction(41), normal, 1.5, 1.0).has_value());
    EXPECT_FALSE(optics::refract(direction(43), normal, 1.5, 1.0).has_value());
    // A 90° prism of dense glass: a ray parallel to its base reaches the second face at
    // 64° and is reflected there; with an index of 1.1 it gets out.
    const Prism steep{{0, -100}, {-100, 0}, {100, 0}};
    EXPECT_FALSE(optics::traceThroughPrism(steep, {-25, -75}, {1, 0}, 1.6).has_value());
    EXPECT_TRUE(optics::traceThroughPrism(steep, {-25, -75}, {1, 0}, 1.1).has_value());
}

}  // namespace
