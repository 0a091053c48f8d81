// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/research_scene.h"

#include "optics/colour_model.h"
#include "platform/model/conversions.h"
#include "workbench/model/scene_layout.h"
#include "workbench/model/workbench_texts.h"
#include "workbench/scenes/scene_pen.h"

#include <cmath>

namespace workbench {

using namespace scene;

namespace {

// The strip's value at the height of `y` under another rectangle. Rounded to a billionth
// of a nanometre, so that the round trip never turns 600 into 599.999…, which the
// whole-nanometre readout would show as 599.
double sameSpotIn(const Surface::Rect& from, const Surface::Rect& to, double y)
{
    const double down = (y - from.y1) / (from.y2 - from.y1);
    return std::round((to.y1 + down * (to.y2 - to.y1)) * 1e9) / 1e9;
}

}  // namespace

void ResearchScene::restart()
{
    upperStripPick = true;
    lowerStripPick = false;
    picturePick = false;
    spectrumShown = false;
}

void ResearchScene::forgetPicks()
{
    upperStripPick = false;
    lowerStripPick = false;
    picturePick = false;
}

void ResearchScene::cleared()
{
    upperStripPick = false;
    passFirst = 380;
}

void ResearchScene::start()
{
    ScenePen pen(s);
    pen.useSceneFrame();
    s.setPenWidth(1);
    pen.axis(5, 100, 200);
}

// ---------------------------------------------------------------- frames

void ResearchScene::rays(double end, QRgb dot, QRgb ray)
{
    ScenePen pen(s);
    const double spacing = gratingSpacing(periodMm);
    rayEnd = end;
    for (const auto& [slitY, endY] : {std::pair{-spacing, -end}, std::pair{spacing, end}}) {
        s.drawPoint(kGratingX, slitY, dot);
        s.lineTo(kScreenX, endY, ray);
        s.setPenWidth(3);
        pen.rightward(kMarkLength, ray);
        s.setPenWidth(1);
    }
}

ResearchReadouts ResearchScene::drawFrame(const MeasurementFields& fields)
{
    ScenePen pen(s);
    ResearchReadouts shown;
    const double spacing = gratingSpacing(periodMm);
    const int nm = shared.wavelength();

    s.setPenWidth(3);
    pen.gratingDashes(spacing, nm / 200.0, nm / 200.0);
    s.setPenWidth(1);

    const struct {
        bool active;
        QRgb colour;
    } stripPicks[] = {{upperStripPick, upperPickColour}, {lowerStripPick, lowerPickColour}};
    for (const auto& pick : stripPicks) {
        if (!pick.active)
            continue;
        pickHeight = static_cast<int>(num::Int(pickY));
        shared.drawWith(pick.colour);
        // Before any pick on a strip there is no wavelength to show, and the rays end on
        // the axis; after one they end where the leg Y in its field puts the wavelength.
        std::optional<double> leg = 0.0;
        if (stripPicked) {
            shown.measurement = stripReadout();
            leg = legForWavelength(measuredNm, fields.periodMm, fields.legXmm, fields.order);
            shown.leg = leg ? num::toText(*leg) : QString();
        }
        rays(stripRayEnd(leg), shared.drawColour(), shared.drawColour());
    }
    if (picturePick && !spectrumShown) {
        pickHeight = static_cast<int>(num::Int(pickY));
        rays(pickHeight, shared.drawColour(), shared.readoutColour());
        computeWavelength();
        shown.leg = surfaceLeg(fields.secondOrder);
    }

    pen.centralMaximumAndScreen(spacing);
    pen.ruler(kBackground, fields.secondOrder ? 2 : 1);
    s.setPenWidth(1);
    return shown;
}

void ResearchScene::erase()
{
    ScenePen pen(s);
    if (upperStripPick || lowerStripPick || picturePick) {
        const double spacing = gratingSpacing(periodMm);
        s.setPenWidth(1);
        pen.segment(kGratingX, -spacing, kScreenX, -rayEnd, kBackground);
        pen.segment(kGratingX, spacing, kScreenX, rayEnd, kBackground);
    }
    s.setPenWidth(3);
    pen.segment(kScreenX, 0, kScreenX + kMarkLength, 0, kBackground);
    s.setPenWidth(1);
}

// ---------------------------------------------------------------- the spectrum pass

void ResearchScene::drawSpectrumPass()
{
    ScenePen pen(s);
    upperStripPick = true;
    spectrumShown = true;
    s.setUserRect(kLeft, kTop, kRight, kBottom);
    s.setPenWidth(1);
    pen.axis(5, 100, 200);

    // After a pick on the lower strip the strips keep the rectangles of the picks.
    constexpr int kPassLast = 758;
    if (lowerStripPick) {
        passFirst = 380;
    } else {
        strips.upper.setUserRect(500, 380, 550, 758);
        strips.lower.setUserRect(500, 758, 550, 380);
    }

    constexpr double kStripX = 510;  // pixel column 6
    const double spacing = gratingSpacing(periodMm);
    for (int n = passFirst; n <= kPassLast; ++n) {
        s.setPenWidth(3);
        const double dash = shared.wavelength() / 200.0;
        pen.gratingDashes(spacing, dash, dash);

        shared.takeWavelength(n);
        shared.takeStripColours(strips.upper.colourAt(kStripX, passUpperSample(n)),
                                strips.lower.colourAt(kStripX, passLowerSample(n)));
        const QRgb upper = shared.drawColour();
        const QRgb lower = shared.readoutColour();

        const double r = passRadius(n);
        s.setPenWidth(1);
        pen.segment(kGratingX, spacing, kScreenX, r, lower);
        s.setPenWidth(3);
        pen.rightward(kMarkLength, lower);
        s.setPenWidth(1);
        pen.segment(kGratingX, -spacing, kScreenX, -r, upper);
        s.setPenWidth(3);
        pen.rightward(kMarkLength, upper);
        s.setPenWidth(1);

        // The grating once more, at the fixed spacing of the diffraction scene.
        pen.gratingDashes(kFixedSpacing, n / 100.0, n / 200.0);
    }

    pen.centralMaximumAndScreen(spacing);
    pen.ruler(kPassRulerDot, 1);
    s.setPenWidth(1);
}

// ---------------------------------------------------------------- picks

Readout ResearchScene::pickOnDrawing(double x, double y)
{
    picturePick = true;
    lowerStripPick = false;
    upperStripPick = false;
    picturePickColour = s.colourAt(x, y);
    shared.readOutIn(picturePickColour);
    pickY = std::abs(y);
    unitsPerMm = 5;

    // Right after a spectrum pass any press counts; later only a press on the colour
    // last picked on a strip.
    const bool counts = spectrumShown || picturePickColour == lowerPickColour || picturePickColour == upperPickColour;
    spectrumShown = false;
    if (!counts)
        return {text::chooseColour, shared.readoutColour()};
    measuredNm = surfaceMeasuredNm(pickY, periodMm);
    return {surfaceReadoutText(measuredNm), shared.readoutColour()};
}

void ResearchScene::pickOnUpperStrip(double x, double y)
{
    upperStripPick = true;
    picturePick = false;
    lowerStripPick = false;
    upperPickColour = pickOnStrip(strips.upper, 761, 381, x, y);
}

void ResearchScene::pickOnLowerStrip(double x, double y)
{
    lowerStripPick = true;
    picturePick = false;
    upperStripPick = false;
    lowerPickColour = pickOnStrip(strips.lower, 381, 761, x, y);
}

QRgb ResearchScene::pickOnStrip(Surface& strip, double top, double bottom, double x, double y)
{
    // The press came in the rectangle the strip had at that moment, which the load step
    // and the spectrum pass give upside down. The pick reads its point in its own
    // rectangle, so that a spot on the strip stands for the same wavelength at every pick.
    const Surface::Rect before = strip.userRect();
    strip.setUserRect(500, top, 550, bottom);
    const double value = sameSpotIn(before, strip.userRect(), y);
    const QRgb picked = strip.colourAt(x, value);
    shared.readOutIn(picked);
    pickY = std::abs(value);
    unitsPerMm = 20;
    stripPicked = true;
    return picked;
}

// ---------------------------------------------------------------- readouts

void ResearchScene::computeWavelength()
{
    measuredNm = computedWavelength(pickY, periodMm, upperStripPick || lowerStripPick);
    // A wavelength beyond the bands (761 nm at the strip's top, 0 without a period) gets no
    // name rather than the name of an earlier pick.
    colourName = optics::bandName(measuredNm, QString());
}

Readout ResearchScene::stripReadout()
{
    computeWavelength();
    return {stripReadoutText(measuredNm, colourName), shared.readoutColour()};
}

QString ResearchScene::surfaceLeg(bool secondOrder) const { return legText(pickHeight, unitsPerMm, secondOrder); }

}  // namespace workbench
