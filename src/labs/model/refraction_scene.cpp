// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/refraction_scene.h"

#include "labs/refraction_lab_texts.h"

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

void setScale(Surface& s, const Surface::Rect& r) { s.Scale(r.x1, r.y1, r.x2, r.y2); }

}  // namespace

void RefractionScene::load()
{
    setScale(s_, kConstruction);
    measureCount_ = 0;
    for (lab4::Measurement& row : results_) {
        row.n = 0;
        row.dn = 0;
    }
}

// ---------------------------------------------------------------- background

void RefractionScene::drawBackground(bool withGlass)
{
    s_.Cls();
    s_.DrawWidth = 1;
    setScale(s_, kConstruction);
    drawAxes();
    if (withGlass)
        drawGlassAndWords();
    drawTicks();
}

void RefractionScene::drawAxes()
{
    s_.PSet(kConstruction.x1, 0, kBlack);
    s_.LineStep(0, 0, kConstruction.x2 - kConstruction.x1, 0, kBlack);
    s_.PSet(0, kConstruction.y1, kBlack);
    s_.LineStep(0, 0, 0, kConstruction.y2 - kConstruction.y1, kBlack);
}

void RefractionScene::drawGlassAndWords()
{
    s_.PSet(kConstruction.x1, 0);
    s_.LineStep(0, 0, kConstruction.x2 - kConstruction.x1, kConstruction.y2, lab4::kGlass, Surface::Box::Filled);
    s_.PSet(-90, -90, kWhite);
    s_.Print(lab4::text::kAir);
    s_.PSet(-90, 90, kWhite);
    s_.Print(lab4::text::kGlass);
}

void RefractionScene::drawTicks()
{
    // On the surface upwards; on the normal to the right, the depth counted upwards
    // (air positive).
    for (int i = -100; i <= 100; i += kTickStep) {
        s_.PSet(i, 0, kBlack);
        if (i % kNumberedEvery == 0) {
            s_.LineStep(0, 0, 0, -kLongTick, kBlack);
            s_.PSet(i - 4, 2, kWhite);
            s_.Print(Surface::item(i));
        } else {
            s_.LineStep(0, 0, 0, -kShortTick, kBlack);
        }
    }
    for (int i = -100; i <= 100; i += kTickStep) {
        s_.PSet(0, i, kBlack);
        if (i % kNumberedEvery == 0 && i != 0) {
            s_.LineStep(0, 0, kLongTick, 0, kBlack);
            s_.PSet(-10, i - 2, kWhite);
            s_.Print(Surface::item(-i));
        } else {
            s_.LineStep(0, 0, kShortTick, 0, kBlack);
        }
    }
}

// A ray from O through the point (leg, y) and on beyond it, and the leg from that
// point back to the normal; the dots at O in the given colour.
void RefractionScene::drawRayWithLeg(double leg, double y, Colour originColour)
{
    s_.PSet(0, 0, originColour);
    s_.LineStep(0, 0, kBeyondCircle * leg, kBeyondCircle * y, lab4::kRay);
    s_.PSet(0, 0, originColour);
    s_.LineStep(0, 0, leg, y, lab4::kRay);
    s_.LineStep(0, 0, -leg, 0, lab4::kLeg);
}

// ---------------------------------------------------------------- Enter steps

void RefractionScene::circleStep(double radius)
{
    drawBackground(true);
    s_.DrawWidth = 2;
    circleRadius_ = radius;
    s_.PSet(0, 0, kBlack);
    s_.Circle(0, 0, circleRadius_, kBlack);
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
    s_.Cls();
    comparisonReady_ = true;
    s_.setBackColor(kWhite);
    drawBackground(true);
    s_.DrawWidth = 2;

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
    s_.PSet(0, 0, kBlack);
    s_.Circle(0, 0, circleRadius_, kBlack);

    // A on the incident ray, its letter on a white dot (air).
    s_.PSet(0, 0, lab4::kRay);
    s_.LineStep(0, 0, upperLeg_, upperY_, lab4::kRay);
    s_.PSet(s_.CurrentX, s_.CurrentY - 5, kWhite);
    s_.Print(QStringLiteral("A"));
    drawRayWithLeg(upperLeg_, upperY_, lab4::kRay);
    s_.PSet(s_.CurrentX + 3, s_.CurrentY - 5, kWhite);
    s_.Print(QStringLiteral("E"));

    // C on the refracted ray, its letter on a grey dot (glass).
    s_.PSet(0, 0, lab4::kRay);
    s_.LineStep(0, 0, lowerLeg_, lowerY_, lab4::kRay);
    s_.PSet(s_.CurrentX - 2, s_.CurrentY - 5, lab4::kGlass);
    s_.Print(QStringLiteral("C"));
    drawRayWithLeg(lowerLeg_, lowerY_, lab4::kRay);
    s_.PSet(s_.CurrentX + 3, s_.CurrentY - 5, lab4::kGlass);
    s_.Print(QStringLiteral("D"));
}

// ---------------------------------------------------------------- mouse ray

RefractionScene::MouseRay RefractionScene::mouseRay(double x, double y)
{
    if (x > 0)
        rayColour_ = lab4::kRightRay;
    else if (x < 0)
        rayColour_ = lab4::kLeftRay;
    s_.PSet(0, 0, kBlack);
    s_.LineStep(0, 0, x, y, rayColour_);
    s_.PSet(0, 0, kBlack);
    if (refractiveIndex_ == 0)
        refractiveIndex_ = lab4::kDefaultIndex;
    const lab4::RayEnd end = lab4::secondRay(x, y, refractiveIndex_);
    s_.LineStep(0, 0, end.x, end.y, rayColour_);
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
    setScale(s_, kChart);
    s_.Cls();
    // Per row, a green box from n − Δn to n and a red one from n to n + Δn, each
    // labelled below its far end, and a marker at n; the last bar is the mean.
    for (const lab4::ChartBar& bar : lab4::chartBars(results_, measureCount_)) {
        s_.PSet(bar.n, bar.y, kBlack);
        s_.LineStep(0, 0, -bar.dn, 1, lab4::kChartLow, Surface::Box::Filled);
        // n − Δn ends where the green box starts, clear of the marker at n.
        s_.CurrentX -= s_.TextWidth(bar.low);
        s_.Print(bar.low);
        s_.PSet(bar.n, bar.y, kBlack);
        s_.LineStep(0, 0, bar.dn, 1, lab4::kChartHigh, Surface::Box::Filled);
        s_.Print(bar.high);
        s_.PSet(bar.n, bar.y + 2, kBlack);
        s_.LineStep(0, 0, 0, -3, kBlack);
        s_.PSet(s_.CurrentX, s_.CurrentY, kBlack);
        s_.Print(bar.value);
    }
    comparisonReady_ = false;
}
