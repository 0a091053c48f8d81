// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/refraction_scene.h"


#include <cmath>

namespace {

// The construction in mm, and the chart: x the value of n, y downwards in bar units.
constexpr Surface::Rect kConstruction{-100, -100, 100, 100};
constexpr Surface::Rect kChart{0, 0, 5, 40};
// Every 2 mm a short tick, every 10 mm a long one with its number.
constexpr int kTickStep = 2;
constexpr int kNumberedEvery = 10;
constexpr double kShortTick = 2;
constexpr double kLongTick = 4;
// The ray drawn on beyond the circle, as a multiple of its length up to the circle.
constexpr double kBeyondCircle = 1.5;

}  // namespace

void RefractionScene::load()
{
    s_.setUserRect(kConstruction);
    measureCount_ = 0;
    for (lab4::Measurement& row : results_) {
        row.n = 0;
        row.dn = 0;
    }
}

// ---------------------------------------------------------------- background

void RefractionScene::drawBackground(bool withGlass)
{
    s_.clear();
    s_.setPenWidth(1);
    s_.setUserRect(kConstruction);
    drawAxes();
    if (withGlass)
        drawGlassAndWords();
    drawTicks();
}

void RefractionScene::drawAxes()
{
    s_.drawPoint(kConstruction.x1, 0, kBlack);
    s_.lineBy(kConstruction.x2 - kConstruction.x1, 0, kBlack);
    s_.drawPoint(0, kConstruction.y1, kBlack);
    s_.lineBy(0, kConstruction.y2 - kConstruction.y1, kBlack);
}

void RefractionScene::drawGlassAndWords()
{
    s_.drawPoint(kConstruction.x1, 0);
    s_.lineBy(kConstruction.x2 - kConstruction.x1, kConstruction.y2, lab4::kGlass, Surface::Box::Filled);
    s_.drawPoint(-90, -90, kWhite);
    s_.drawTextLine(lab4::text::kAir);
    s_.drawPoint(-90, 90, kWhite);
    s_.drawTextLine(lab4::text::kGlass);
}

void RefractionScene::drawTicks()
{
    // On the surface upwards; on the normal to the right, the depth counted upwards
    // (air positive).
    for (int i = -100; i <= 100; i += kTickStep) {
        s_.drawPoint(i, 0, kBlack);
        if (i % kNumberedEvery == 0) {
            s_.lineBy(0, -kLongTick, kBlack);
            s_.drawPoint(i - 4, 2, kWhite);
            s_.drawTextLine(Surface::item(i));
        } else {
            s_.lineBy(0, -kShortTick, kBlack);
        }
    }
    for (int i = -100; i <= 100; i += kTickStep) {
        s_.drawPoint(0, i, kBlack);
        if (i % kNumberedEvery == 0 && i != 0) {
            s_.lineBy(kLongTick, 0, kBlack);
            s_.drawPoint(-10, i - 2, kWhite);
            s_.drawTextLine(Surface::item(-i));
        } else {
            s_.lineBy(kShortTick, 0, kBlack);
        }
    }
}

// A ray from O through the point (leg, y) and on beyond it, and the leg from that
// point back to the normal; the dots at O in the given colour.
void RefractionScene::drawRayWithLeg(double leg, double y, QRgb originColour)
{
    s_.drawPoint(0, 0, originColour);
    s_.lineBy(kBeyondCircle * leg, kBeyondCircle * y, lab4::kRay);
    s_.drawPoint(0, 0, originColour);
    s_.lineBy(leg, y, lab4::kRay);
    s_.lineBy(-leg, 0, lab4::kLeg);
}

// ---------------------------------------------------------------- Enter steps

void RefractionScene::circleStep(double radius)
{
    drawBackground(true);
    s_.setPenWidth(2);
    circleRadius_ = radius;
    s_.drawPoint(0, 0, kBlack);
    s_.drawArc(0, 0, circleRadius_, kBlack);
}

bool RefractionScene::incidentStep(double upperLeg)
{
    upperLeg_ = upperLeg;
    const auto depth = lab4::legDepth(circleRadius_, upperLeg_);
    if (!depth)
        return false;
    upperY_ = -*depth;
    drawRayWithLeg(upperLeg_, upperY_, kBlack);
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
    drawRayWithLeg(upperLeg_, upperY_, kBlack);
    drawRayWithLeg(lowerLeg_, lowerY_, kBlack);
    const auto n = lab4::refractiveIndex(upperLeg_, lowerLeg_);
    if (n)
        refractiveIndex_ = *n;
    return {false, n};
}

bool RefractionScene::missingInput() const { return circleRadius_ == 0 || upperLeg_ == 0 || lowerLeg_ == 0; }

// ---------------------------------------------------------------- "Пуск"

RefractionScene::Built RefractionScene::build(double radius, double upperLeg, double lowerLeg)
{
    s_.clear();
    comparisonReady_ = true;
    s_.setBackground(kWhite);
    drawBackground(true);
    s_.setPenWidth(2);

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
    drawLetteredConstruction();

    const auto n = lab4::refractiveIndex(upperLeg_, lowerLeg_);
    if (!n)
        return {Outcome::MissingInput, 0};
    refractiveIndex_ = *n;
    const lab4::Stored stored = lab4::storeMeasurement(results_, measureCount_, *n, upperLeg_, lowerLeg_);
    measureCount_ = stored.measureCount;
    relativeError_ = stored.relativeError;
    return {Outcome::Built, *n, results_[static_cast<std::size_t>(measureCount_ - 1)].dn};
}

void RefractionScene::drawLetteredConstruction()
{
    s_.drawPoint(0, 0, kBlack);
    s_.drawArc(0, 0, circleRadius_, kBlack);

    // A on the incident ray, its letter on a white dot (air).
    s_.drawPoint(0, 0, lab4::kRay);
    s_.lineBy(upperLeg_, upperY_, lab4::kRay);
    s_.drawPoint(s_.currentX(), s_.currentY() - 5, kWhite);
    s_.drawTextLine(QStringLiteral("A"));
    drawRayWithLeg(upperLeg_, upperY_, lab4::kRay);
    s_.drawPoint(s_.currentX() + 3, s_.currentY() - 5, kWhite);
    s_.drawTextLine(QStringLiteral("E"));

    // C on the refracted ray, its letter on a grey dot (glass).
    s_.drawPoint(0, 0, lab4::kRay);
    s_.lineBy(lowerLeg_, lowerY_, lab4::kRay);
    s_.drawPoint(s_.currentX() - 2, s_.currentY() - 5, lab4::kGlass);
    s_.drawTextLine(QStringLiteral("C"));
    drawRayWithLeg(lowerLeg_, lowerY_, lab4::kRay);
    s_.drawPoint(s_.currentX() + 3, s_.currentY() - 5, lab4::kGlass);
    s_.drawTextLine(QStringLiteral("D"));
}

// ---------------------------------------------------------------- mouse ray

RefractionScene::MouseRay RefractionScene::mouseRay(double x, double y)
{
    if (x > 0)
        rayColour_ = lab4::kRightRay;
    else if (x < 0)
        rayColour_ = lab4::kLeftRay;
    s_.drawPoint(0, 0, kBlack);
    s_.lineBy(x, y, rayColour_);
    s_.drawPoint(0, 0, kBlack);
    if (refractiveIndex_ == 0)
        refractiveIndex_ = lab4::kDefaultIndex;
    const lab4::RayEnd end = lab4::secondRay(x, y, refractiveIndex_);
    s_.lineBy(end.x, end.y, rayColour_);
    circleRadius_ = std::sqrt(x * x + y * y);
    return {refractiveIndex_, lab4::rayTexts(x, y, end)};
}

// ---------------------------------------------------------------- clearing, prism, chart

void RefractionScene::clear()
{
    measureCount_ = 0;
    comparisonReady_ = false;
    results_ = {};
    drawBackground(false);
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
    s_.setUserRect(kChart);
    s_.clear();
    // Per row, a green box from n − Δn to n and a red one from n to n + Δn, each
    // labelled below its far end, and a marker at n; the last bar is the mean.
    for (const lab4::ChartBar& bar : lab4::chartBars(results_, measureCount_)) {
        s_.drawPoint(bar.n, bar.y, kBlack);
        s_.lineBy(-bar.dn, 1, lab4::kChartLow, Surface::Box::Filled);
        // n − Δn ends where the green box starts, clear of the marker at n.
        s_.moveTo(s_.currentX() - s_.textWidth(bar.low), s_.currentY());
        s_.drawTextLine(bar.low);
        s_.drawPoint(bar.n, bar.y, kBlack);
        s_.lineBy(bar.dn, 1, lab4::kChartHigh, Surface::Box::Filled);
        s_.drawTextLine(bar.high);
        s_.drawPoint(bar.n, bar.y + 2, kBlack);
        s_.lineBy(0, -3, kBlack);
        s_.drawPoint(s_.currentX(), s_.currentY(), kBlack);
        s_.drawTextLine(bar.value);
    }
    comparisonReady_ = false;
}
