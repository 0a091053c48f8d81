// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/refraction_scene.h"

#include "platform/model/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// The construction in mm, and the chart: x the value of n, y downwards in bar units.
constexpr UserRect kConstruction{-100, -100, 100, 100};
constexpr UserRect kChart{0, 0, 5, 40};
// Every 2 mm a short tick, every 10 mm a long one with its number.
constexpr int kTickStep = 2;
constexpr int kNumberedEvery = 10;
constexpr double kShortTick = 2;
constexpr double kLongTick = 4;
// The ray drawn on beyond the circle, as a multiple of its length up to the circle.
constexpr double kBeyondCircle = 1.5;
// The letters, numbers and words: bold, 8.25 points.
constexpr double kTextPoints = 8.25;

void line(QPainter& p, const SceneView& v, QPointF a, QPointF b, QRgb colour, int width = 1)
{
    QPen pen{QColor(colour)};
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    // Slanted rays and the circle are smoothed; lines along the axes stay crisp.
    p.setRenderHint(QPainter::Antialiasing, a.x() != b.x() && a.y() != b.y());
    p.setPen(pen);
    p.drawLine(v(a), v(b));
}

// Text with its top-left corner at a user point.
void text(QPainter& p, const SceneView& v, QPointF at, const QString& shown)
{
    const QFont font = programFont(kTextPoints);
    p.setFont(font);
    p.setPen(QColor(kBlack));
    const QPointF px = v(at);
    p.drawText(QPointF(px.x(), px.y() + QFontMetricsF(font).ascent()), shown);
}

double textWidthUnits(const SceneView& v, const QString& shown)
{
    return v.unitsX(QFontMetricsF(programFont(kTextPoints)).horizontalAdvance(shown));
}

// A whole number as the construction prints it: a sign's width before one without a sign.
QString numberText(int value) { return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value); }

}  // namespace

UserRect RefractionScene::userRect() const { return page_ == Page::Chart ? kChart : kConstruction; }

void RefractionScene::load()
{
    page_ = Page::Blank;
    measureCount_ = 0;
    for (lab4::Measurement& row : results_) {
        row.n = 0;
        row.dn = 0;
    }
}

void RefractionScene::newPage(bool withGlass)
{
    page_ = Page::Construction;
    glass_ = withGlass;
    penWidth_ = 1;
    circle_.reset();
    lettered_ = false;
    rays_.clear();
    clickRays_.clear();
    chart_.clear();
}

// ---------------------------------------------------------------- Enter steps

void RefractionScene::circleStep(double radius)
{
    newPage(true);
    penWidth_ = 2;
    circleRadius_ = radius;
    circle_ = radius;
}

bool RefractionScene::incidentStep(double upperLeg)
{
    upperLeg_ = upperLeg;
    const auto depth = lab4::legDepth(circleRadius_, upperLeg_);
    if (!depth)
        return false;
    upperY_ = -*depth;
    rays_.push_back({upperLeg_, upperY_, penWidth_});
    return true;
}

RefractionScene::TwoRays RefractionScene::twoRayStep(double upperLeg, double lowerLeg)
{
    upperLeg_ = upperLeg;
    const auto upperDepth = lab4::legDepth(circleRadius_, upperLeg_);
    if (upperDepth)
        upperY_ = -*upperDepth;
    lowerLeg_ = lowerLeg;
    const auto lowerDepth = lab4::legDepth(circleRadius_, lowerLeg_);
    // Either leg longer than the radius: no point of the circle to draw to.
    if (!upperDepth || !lowerDepth)
        return {true, std::nullopt};
    lowerLeg_ = lab4::oppositeLowerLeg(upperLeg_, lowerLeg_);
    if (lowerLeg_ <= circleRadius_)
        lowerY_ = *lowerDepth;
    rays_.push_back({upperLeg_, upperY_, penWidth_});
    rays_.push_back({lowerLeg_, lowerY_, penWidth_});
    const auto n = lab4::refractiveIndex(upperLeg_, lowerLeg_);
    if (n)
        refractiveIndex_ = *n;
    return {false, n};
}

bool RefractionScene::missingInput() const { return circleRadius_ == 0 || upperLeg_ == 0 || lowerLeg_ == 0; }

// ---------------------------------------------------------------- "Пуск"

RefractionScene::Built RefractionScene::build(double radius, double upperLeg, double lowerLeg)
{
    comparisonReady_ = true;
    newPage(true);
    penWidth_ = 2;

    circleRadius_ = radius;
    upperLeg_ = upperLeg;
    lowerLeg_ = lowerLeg;
    if (missingInput())
        return {Outcome::MissingInput, 0};
    const auto upperDepth = lab4::legDepth(circleRadius_, upperLeg_);
    const auto lowerDepth = lab4::legDepth(circleRadius_, lowerLeg_);
    // A or C would lie outside the circle: the background only.
    if (!upperDepth || !lowerDepth)
        return {Outcome::LegTooLong, 0};
    lowerLeg_ = lab4::oppositeLowerLeg(upperLeg_, lowerLeg_);
    upperY_ = -*upperDepth;
    lowerY_ = *lowerDepth;
    lettered_ = true;

    const auto n = lab4::refractiveIndex(upperLeg_, lowerLeg_);
    if (!n)
        return {Outcome::MissingInput, 0};
    refractiveIndex_ = *n;
    const lab4::Stored stored = lab4::storeMeasurement(results_, measureCount_, *n, upperLeg_, lowerLeg_);
    measureCount_ = stored.measureCount;
    relativeError_ = stored.relativeError;
    return {Outcome::Built, *n, results_[static_cast<std::size_t>(measureCount_ - 1)].dn};
}

// ---------------------------------------------------------------- mouse ray

RefractionScene::MouseRay RefractionScene::mouseRay(double x, double y)
{
    if (x > 0)
        rayColour_ = lab4::kRightRay;
    else if (x < 0)
        rayColour_ = lab4::kLeftRay;
    if (refractiveIndex_ == 0)
        refractiveIndex_ = lab4::kDefaultIndex;
    const lab4::RayEnd end = lab4::secondRay(x, y, refractiveIndex_);
    clickRays_.push_back({x, y, end, rayColour_, penWidth_});
    circleRadius_ = std::sqrt(x * x + y * y);
    return {refractiveIndex_, lab4::rayTexts(x, y, end)};
}

// ---------------------------------------------------------------- clearing, prism, chart

void RefractionScene::clear()
{
    measureCount_ = 0;
    comparisonReady_ = false;
    results_ = {};
    newPage(false);
    refractiveIndex_ = lab4::kDefaultIndex;
}

void RefractionScene::handOverToPrism()
{
    comparisonReady_ = false;
    circleRadius_ = lab4::kPrismRadius;
    measureCount_ = 1;  // the next "Пуск" writes row 2
}

void RefractionScene::drawChart()
{
    if (!comparisonReady_)
        return;
    newPage(false);
    page_ = Page::Chart;
    chart_ = lab4::chartBars(results_, measureCount_);
    comparisonReady_ = false;
}

// ---------------------------------------------------------------- painting

void RefractionScene::paint(QPainter& p, const SceneView& v) const
{
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (page_ == Page::Chart)
        paintChart(p, v);
    else if (page_ == Page::Construction)
        paintConstruction(p, v);
    for (const ClickRay& ray : clickRays_) {
        line(p, v, {0, 0}, {ray.x, ray.y}, ray.colour, ray.width);
        line(p, v, {0, 0}, {ray.end.x, ray.end.y}, ray.colour, ray.width);
    }
}

void RefractionScene::paintConstruction(QPainter& p, const SceneView& v) const
{
    const UserRect& r = kConstruction;
    line(p, v, {r.x1, 0}, {r.x2, 0}, kBlack);
    line(p, v, {0, r.y1}, {0, r.y2}, kBlack);
    if (glass_) {
        p.fillRect(QRectF(v(r.x1, 0), v(r.x2, r.y2)), QColor(lab4::kGlass));
        text(p, v, {-90, -90}, lab4::text::kAir);
        text(p, v, {-90, 90}, lab4::text::kGlass);
    }
    // On the surface upwards; on the normal to the right, the depth counted upwards (air positive).
    for (int i = -100; i <= 100; i += kTickStep) {
        const bool numbered = i % kNumberedEvery == 0;
        line(p, v, {double(i), 0}, {double(i), numbered ? -kLongTick : -kShortTick}, kBlack);
        if (numbered)
            text(p, v, {i - 4.0, 2}, numberText(i));
        const bool numberedOnNormal = numbered && i != 0;
        line(p, v, {0, double(i)}, {numberedOnNormal ? kLongTick : kShortTick, double(i)}, kBlack);
        if (numberedOnNormal)
            text(p, v, {-10, i - 2.0}, numberText(-i));
    }
    if (circle_) {
        QPen pen{QColor(kBlack)};
        pen.setWidth(penWidth_);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, true);
        const double radius = v.lengthX(*circle_);
        p.drawEllipse(v(0, 0), radius, radius);
    }
    for (const RayWithLeg& ray : rays_) {
        line(p, v, {0, 0}, {kBeyondCircle * ray.leg, kBeyondCircle * ray.y}, lab4::kRay, ray.width);
        line(p, v, {ray.leg, ray.y}, {0, ray.y}, lab4::kLeg, ray.width);
    }
    if (lettered_)
        paintLettered(p, v);
}

void RefractionScene::paintLettered(QPainter& p, const SceneView& v) const
{
    QPen pen{QColor(kBlack)};
    pen.setWidth(penWidth_);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double radius = v.lengthX(circleRadius_);
    p.drawEllipse(v(0, 0), radius, radius);
    // A and E on the incident ray and its leg (air), C and D on the refracted ray (glass).
    for (const auto& [leg, y] : {std::pair{upperLeg_, upperY_}, std::pair{lowerLeg_, lowerY_}}) {
        line(p, v, {0, 0}, {kBeyondCircle * leg, kBeyondCircle * y}, lab4::kRay, penWidth_);
        line(p, v, {leg, y}, {0, y}, lab4::kLeg, penWidth_);
    }
    text(p, v, {upperLeg_, upperY_ - 5}, QStringLiteral("A"));
    text(p, v, {3, upperY_ - 5}, QStringLiteral("E"));
    text(p, v, {lowerLeg_ - 2, lowerY_ - 5}, QStringLiteral("C"));
    text(p, v, {3, lowerY_ - 5}, QStringLiteral("D"));
}

void RefractionScene::paintChart(QPainter& p, const SceneView& v) const
{
    // Per row, a green box from n − Δn to n and a red one from n to n + Δn, each labelled
    // below its far end, and a marker at n; the last bar is the mean.
    for (const lab4::ChartBar& bar : chart_) {
        p.fillRect(QRectF(v(bar.n - bar.dn, bar.y), v(bar.n, bar.y + 1)), QColor(lab4::kChartLow));
        text(p, v, {bar.n - bar.dn - textWidthUnits(v, bar.low), bar.y + 1}, bar.low);
        p.fillRect(QRectF(v(bar.n, bar.y), v(bar.n + bar.dn, bar.y + 1)), QColor(lab4::kChartHigh));
        text(p, v, {bar.n + bar.dn, bar.y + 1}, bar.high);
        line(p, v, {bar.n, bar.y + 2}, {bar.n, bar.y - 1}, kBlack);
        text(p, v, {bar.n, bar.y - 1}, bar.value);
    }
}
