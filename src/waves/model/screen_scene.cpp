// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/model/screen_scene.h"

#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "waves/model/wave_model.h"
#include "waves/model/wave_readout.h"
#include "waves/model/wave_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace waves {
namespace {

using namespace screen;

// These are the screen's colours. The background also serves as the contrast reference for the
// curve in drawGraph.
constexpr QRgb kBackground = hexColour(0x1E1E1E);
constexpr QRgb kInk = hexColour(0xF0F0F0);
constexpr QRgb kGrid = hexColour(0x505050);
constexpr QRgb kFormulaInk = hexColour(0xFFFFFF);
// Colours of marker 0 and marker 1, indexed by the marker's number.
constexpr QRgb kMarkerColours[2] = {hexColour(0xFFD400), hexColour(0x40E0FF)};
constexpr double kTextPoints = 10;
constexpr double kSmallPoints = 9;
constexpr int kScaleSteps = 4;  // scale labels at 0, ±limit/4, ±limit/2 …
// The white-light strip is shown as a longer exposure would show it: the coloured orders,
// a few per cent of the central maximum's brightness each, become visible (the graph keeps
// the true intensities).
constexpr double kWhiteExposure = 4;

// Scale values are rounded to 0.001 mm before they are written, so limit·i/4 shows no long tail of
// digits.
QString scaleText(double mm) { return num::toText(std::round(mm * 1000) / 1000); }

}  // namespace

// This is the inverse of designY: kTop stands for +limit and kBottom for −limit. With a limit of
// 20 mm, y = 150 gives 20 − (110/440)·40 = 10 mm.
double ScreenScene::millimetresAt(double y) const
{
    const double limit = model.screenLimitMm();
    return limit - (y - kTop) / (kBottom - kTop) * 2 * limit;
}

// With a limit of 20 mm, 10 mm lands at 40 + (10/40)·440 = 150.
double ScreenScene::designY(double mm) const
{
    const double limit = model.screenLimitMm();
    return kTop + (limit - mm) / (2 * limit) * (kBottom - kTop);
}

const optics::ScreenPattern& ScreenScene::pattern()
{
    // The pattern is computed when invalidated or never computed; an empty colour list marks the
    // second case.
    if (stale || pattern_.colours.empty()) {
        const double limit = model.screenLimitMm();
        // The samples cover kTop to kBottom inclusive at kSamplesPerPixel: 440·2 + 1 = 881, so the
        // first sample lies at +limit and the last at −limit.
        const int samples = static_cast<int>(std::lround((kBottom - kTop) * kSamplesPerPixel)) + 1;
        // White light is brightened by kWhiteExposure, while one wavelength uses λ alone. Both run
        // from +limit down to −limit, so index 0 is the top.
        pattern_ = model.whiteLight()
                       ? optics::whitePattern(model.slits(), model.distanceM(), limit, -limit, samples, kWhiteExposure)
                       : optics::monochromePattern(model.slits(), model.wavelengthNm(), model.distanceM(), limit,
                                                   -limit, samples);
        // The strip is a one-pixel-wide column with one row per sample. It is stretched when
        // drawn.
        strip = QImage(1, samples, QImage::Format_RGB32);
        for (int i = 0; i < samples; ++i)
            strip.setPixel(0, i, pattern_.colours[i]);
        stale = false;
    }
    return pattern_;
}

void ScreenScene::paint(QPainter& p)
{
    // This brings pattern_ and strip up to date before any draw reads them; the draw methods never
    // recompute.
    pattern();
    p.save();
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(kBackground));
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(programFont(kTextPoints));
    p.setPen(QColor(kInk));
    p.drawText(QRectF(kStripLeft, 6, kWidth - 2 * kStripLeft, kTop - 14), Qt::AlignLeft | Qt::AlignVCenter,
               text::screenHeading.arg(num::toText(model.distanceM())));
    // The order matters: the grid lines go under the curve, and the formula lines and the markers
    // are drawn over it.
    drawStrip(p);
    drawScale(p);
    drawGraph(p);
    if (model.showsFormula())
        drawFormula(p);
    drawRuler(p);
    p.restore();
}

void ScreenScene::drawStrip(QPainter& p)
{
    // The samples are the pattern's centres: the image's rows stand for them exactly.
    const double half = (kBottom - kTop) / (strip.height() - 1) / 2;
    // Half a row is added at each end so that the row centres fall on kTop and kBottom. With 881
    // rows each row is 0.5 design pixels tall, so half is 0.25.
    p.drawImage(QRectF(kStripLeft, kTop - half, kStripWidth, kBottom - kTop + 2 * half), strip);
}

void ScreenScene::drawScale(QPainter& p) const
{
    const double limit = model.screenLimitMm();
    // The small font is used for the tick labels and axis captions; the later draws set their own
    // fonts.
    p.setFont(programFont(kSmallPoints));
    const QFontMetricsF metrics(p.font());
    // Nine ticks run from −limit to +limit in quarters. Each one is a grid line across the graph,
    // with its value right-aligned between the strip and the graph.
    for (int i = -kScaleSteps; i <= kScaleSteps; ++i) {
        const double mm = limit * i / kScaleSteps;
        const double y = designY(mm);
        p.setPen(QPen(QColor(kGrid), 1));
        p.drawLine(QPointF(kGraphLeft, y), QPointF(kGraphRight, y));
        p.setPen(QColor(kInk));
        p.drawText(QRectF(kStripLeft + kStripWidth, y - metrics.height() / 2, kGraphLeft - kStripLeft - kStripWidth - 6,
                          metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, scaleText(mm));
    }
    p.drawText(QRectF(kStripLeft, kBottom + 8, kGraphLeft, metrics.height()), Qt::AlignLeft, text::millimetres);
    p.drawText(QRectF(kGraphRight - 40, kBottom + 8, 40, metrics.height()), Qt::AlignRight, text::intensity);
    p.setPen(QPen(QColor(kInk), 1));
    // The I = 0 axis is drawn last so that it lies over the grid lines.
    p.drawLine(QPointF(kGraphLeft, kTop), QPointF(kGraphLeft, kBottom));
}

void ScreenScene::drawGraph(QPainter& p) const
{
    // pattern_ is read directly, so pattern() must already have run in this paint.
    const auto& intensities = pattern_.intensities;
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(intensities.size()));
    // The samples are spread evenly from kTop to kBottom. The max with 1 keeps a one-sample
    // pattern from dividing by zero.
    const double step = (kBottom - kTop) / std::max<std::size_t>(1, intensities.size() - 1);
    for (std::size_t i = 0; i < intensities.size(); ++i)
        curve << QPointF(kGraphLeft + intensities[i] * (kGraphRight - kGraphLeft), kTop + i * step);
    // White light draws the curve in plain ink. One wavelength draws it in λ's colour, lightened
    // for contrast against the dark background.
    const QRgb colour = model.whiteLight()
                            ? kInk
                            : optics::lightenedForContrast(optics::spectralColour(model.wavelengthNm()).rgb(),
                                                           kBackground, optics::kTextContrast);
    p.setPen(QPen(QColor(colour), 2));
    p.drawPolyline(curve);
}

void ScreenScene::drawFormula(QPainter& p) const
{
    // The choice of formula matches what formulaPositions returns: the minima for one slit, the
    // principal maxima otherwise.
    const bool oneSlit = model.slits().count == 1;
    p.setFont(programFont(kTextPoints));
    const QFontMetricsF metrics(p.font());
    p.setPen(QColor(kFormulaInk));
    p.drawText(QRectF(kGraphLeft + 6, kTop - metrics.height() - 2, kGraphRight - kGraphLeft, metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter, oneSlit ? text::slitFormula : text::gratingFormula);
    p.setFont(programFont(kSmallPoints));
    const QFontMetricsF small(p.font());
    // Each order gets a dashed line across the strip and the graph, with its k label right-aligned
    // just above the line.
    for (const optics::OrderPosition& at : formulaPositions(model)) {
        const double y = designY(at.yMm);
        p.setPen(QPen(QColor(kFormulaInk), 1, Qt::DashLine));
        p.drawLine(QPointF(kStripLeft, y), QPointF(kGraphRight, y));
        p.setPen(QColor(kFormulaInk));
        p.drawText(QRectF(kGraphRight - 70, y - small.height(), 70, small.height()), Qt::AlignRight | Qt::AlignBottom,
                   text::orderMark.arg(at.order));
    }
}

void ScreenScene::drawRuler(QPainter& p) const
{
    // The inactive marker is drawn first and the active one last, so the active one stays on top
    // where they overlap. Since activeMarker is 0 or 1, 1 minus it is the other marker.
    for (int which : {1 - model.activeMarker(), model.activeMarker()}) {
        const double y = designY(model.marker(which));
        const bool active = which == model.activeMarker();
        const QColor colour(kMarkerColours[which]);
        // Over the graph only: the strip shows the pattern uncovered.
        p.setPen(QPen(colour, active ? 3 : 1.5));
        p.drawLine(QPointF(kGraphLeft, y), QPointF(kGraphRight, y));
        // A handle at the right edge: the active marker's is filled.
        QPainterPath handle;
        // The handle is a triangle 14 design pixels tall, pointing left from the right edge toward
        // the graph's end.
        handle.moveTo(kWidth - 2, y - 7);
        handle.lineTo(kGraphRight + 2, y);
        handle.lineTo(kWidth - 2, y + 7);
        handle.closeSubpath();
        p.setPen(QPen(colour, 1.5));
        p.setBrush(active ? QBrush(colour) : QBrush(Qt::NoBrush));
        p.drawPath(handle);
    }
    // The handles' fill is cleared before the ruler text is drawn.
    p.setBrush(Qt::NoBrush);
    p.setFont(programFont(kTextPoints));
    p.setPen(QColor(kInk));
    // The ruler reading is centred below the axis captions.
    p.drawText(QRectF(kStripLeft, kBottom + 22, kWidth - 2 * kStripLeft, kHeight - kBottom - 22),
               Qt::AlignHCenter | Qt::AlignTop, rulerText(model));
}

}  // namespace waves
