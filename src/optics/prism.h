// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Refraction of a ray by a glass prism: Snell's law n₁·sin θ₁ = n₂·sin θ₂ at each face,
// with the index of the glass from Cauchy's formula. Both prism pictures (the first
// slide and Lab 4's animation) trace their rays here. Plane geometry in the picture's
// own coordinates; the y axis may point either way.

#include <QPointF>
#include <optional>

namespace optics {

// Cauchy's dispersion formula n(λ) = A + B / λ², λ in micrometres.
struct CauchyGlass {
    double a = 1;
    double b = 0;  // µm²

    constexpr double index(double nm) const
    {
        const double um = nm / 1000.0;
        return a + b / (um * um);
    }
    // The same glass with its dispersion B multiplied by `factor`, A moved so that the
    // index at `aboutNm` stays as it was.
    constexpr CauchyGlass dispersionTimes(double factor, double aboutNm) const
    {
        const double um = aboutNm / 1000.0;
        return {a + b * (1 - factor) / (um * um), b * factor};
    }
};

// The sodium D line, where a glass's index is usually quoted, nm.
inline constexpr double kSodiumDNm = 589.3;

// Ordinary crown glass (borosilicate crown): n = 1.5167 at 589.3 nm, 1.5144 at the red
// hydrogen line 656.3 nm, 1.5224 at the blue-green 486.1 nm and 1.5302 at the violet
// mercury line 404.7 nm — the catalogue values of this glass to four decimals.
inline constexpr CauchyGlass kCrownGlass{1.5046, 0.00420};

// The glass the prism pictures show: crown glass with its dispersion six times larger,
// so that the colours fan out visibly across a school picture a few hundred pixels wide
// (in a 60° prism real crown glass spreads the red 656 nm and the violet 405 nm by about
// 1.4°, this one by about 9°). The index at the sodium line is that of crown glass.
inline constexpr double kPictureDispersionFactor = 6;
inline constexpr CauchyGlass kPictureGlass = kCrownGlass.dispersionTimes(kPictureDispersionFactor, kSodiumDNm);

// Snell's law in vector form. `direction` is the unit direction of the incident ray,
// `normal` the unit normal of the surface on the side the light comes from (so that
// direction · normal < 0); n1 is the index on that side, n2 on the other. The refracted
// unit direction, or none when the light is totally reflected.
std::optional<QPointF> refract(QPointF direction, QPointF normal, double n1, double n2);

// A triangular prism: the light enters by the face apex–entryCorner and leaves by the
// face apex–exitCorner; the base joins the two corners.
struct Prism {
    QPointF apex;
    QPointF entryCorner;
    QPointF exitCorner;
};

// The unit normal of face a–b that points out of the prism, away from its third corner.
QPointF outwardNormal(QPointF a, QPointF b, QPointF thirdCorner);

// A ray through the prism.
struct PrismRay {
    QPointF entry;    // on the entry face
    QPointF inside;   // unit direction in the glass
    QPointF exit;     // on the exit face
    QPointF outside;  // unit direction after the exit face
};

// The ray that meets the entry face at `entry` going in the unit `direction`, through
// glass of index n. None when it is totally reflected or does not reach the exit face.
std::optional<PrismRay> traceThroughPrism(const Prism& prism, QPointF entry, QPointF direction, double n);

// The direction of the light that crosses the glass of index n parallel to the base —
// the symmetric passage of least deviation.
QPointF leastDeviationDirection(const Prism& prism, double n);

// Where a ray from `from` in `direction` meets the vertical line x = screenX.
QPointF pointAtX(QPointF from, QPointF direction, double screenX);

}  // namespace optics
