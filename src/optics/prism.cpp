// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/prism.h"

#include <cmath>

namespace optics {
namespace {

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// Where the ray from `from` in `direction` crosses the segment a–b ahead of it.
std::optional<QPointF> hitSegment(QPointF from, QPointF direction, QPointF a, QPointF b)
{
    const QPointF edge = b - a;
    const double denominator = cross(direction, edge);
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const QPointF toA = a - from;
    const double along = cross(toA, edge) / denominator;      // along the ray
    const double onEdge = cross(toA, direction) / denominator;  // 0 at a, 1 at b
    if (along <= 1e-9 || onEdge < 0 || onEdge > 1)
        return std::nullopt;
    return from + direction * along;
}

}  // namespace

std::optional<QPointF> refract(QPointF direction, QPointF normal, double n1, double n2)
{
    // t = r·d + (r·cos θ₁ − cos θ₂)·N with r = n₁/n₂: the tangential part of the direction
    // shrinks by r (Snell's law), the normal part makes the result a unit vector.
    const double ratio = n1 / n2;
    const double cosIncidence = -dot(normal, direction);
    const double sin2Refracted = ratio * ratio * (1 - cosIncidence * cosIncidence);
    if (sin2Refracted > 1)
        return std::nullopt;
    const double cosRefracted = std::sqrt(1 - sin2Refracted);
    return direction * ratio + normal * (ratio * cosIncidence - cosRefracted);
}

QPointF outwardNormal(QPointF a, QPointF b, QPointF thirdCorner)
{
    const QPointF edge = b - a;
    QPointF normal = unit(QPointF(-edge.y(), edge.x()));
    if (dot(normal, thirdCorner - a) > 0)
        normal = -normal;
    return normal;
}

std::optional<PrismRay> traceThroughPrism(const Prism& prism, QPointF entry, QPointF direction, double n)
{
    const QPointF entryNormal = outwardNormal(prism.apex, prism.entryCorner, prism.exitCorner);
    const std::optional<QPointF> inside = refract(direction, entryNormal, 1.0, n);
    if (!inside)
        return std::nullopt;
    const std::optional<QPointF> exit = hitSegment(entry, *inside, prism.apex, prism.exitCorner);
    if (!exit)
        return std::nullopt;
    // Inside the glass the light meets the exit face from within: the normal on its side points inwards.
    const QPointF exitNormal = -outwardNormal(prism.apex, prism.exitCorner, prism.entryCorner);
    const std::optional<QPointF> outside = refract(*inside, exitNormal, n, 1.0);
    if (!outside)
        return std::nullopt;
    return PrismRay{entry, *inside, *exit, *outside};
}

QPointF leastDeviationDirection(const Prism& prism, double n)
{
    // Followed backwards, the light parallel to the base leaves the glass by the entry face.
    const QPointF alongBase = unit(prism.exitCorner - prism.entryCorner);
    const QPointF inwardNormal = -outwardNormal(prism.apex, prism.entryCorner, prism.exitCorner);
    const std::optional<QPointF> back = refract(-alongBase, inwardNormal, n, 1.0);
    return back ? -*back : alongBase;
}

QPointF pointAtX(QPointF from, QPointF direction, double screenX)
{
    if (std::abs(direction.x()) < 1e-12)
        return from;
    return from + direction * ((screenX - from.x()) / direction.x());
}

}  // namespace optics
