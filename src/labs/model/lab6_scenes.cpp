// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/lab6_scenes.h"

#include "platform/model/fonts.h"
#include "platform/model/picture_scene.h"
#include "resources/grating_spectrum.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lab6 {
namespace {

// User x is the wavelength in nm between the picture's two edge wavelengths and y runs from
// kSpectrumTop to kSpectrumBottom; paint, colourAt and userRect all map through this one
// rectangle, so a drawn line and a click on it land on the same columns.
constexpr UserRect kSpectrumRect{resources::kGratingNmLeft, kSpectrumTop, resources::kGratingNmRight, kSpectrumBottom};
// The labels of the white scale, points (not bold).
constexpr double kScaleFontPoints = 8.25;

// The design-pixel columns a vertical line `width` pixels wide covers, centred on the column of x.
struct Columns {
    int first;
    int width;
    bool contains(int column) const { return column >= first && column < first + width; }
};
Columns columnsOf(double x, int width, QSizeF design)
{
    // A width of 0 or less still covers one column.
    width = std::max(1, width);
    // The line's own column is the floor of its pixel x, and the span starts width / 2 to its
    // left: width 5 at column 100 covers 98..102, while width 4 covers 98..101, so even widths
    // lean one column left.
    return {static_cast<int>(std::floor(kSpectrumRect.toPixel({x, 0}, design).x())) - width / 2, width};
}

// colourAt works in these design pixels whatever size the view has.
QSizeF spectrumDesign() { return QSizeF(resources::kGratingSpectrumWidth, resources::kGratingSpectrumHeight); }

}  // namespace

SpectrumScene::SpectrumScene() : picture_(resources::gratingSpectrum()) {}

UserRect SpectrumScene::userRect() const { return kSpectrumRect; }

void SpectrumScene::addLine(const Line& line)
{
    // The defaulted == compares all five fields, so a line that differs only in colour or width is
    // added as another line.
    if (std::find(lines_.begin(), lines_.end(), line) == lines_.end())
        lines_.push_back(line);
}

void SpectrumScene::paint(QPainter& p, const SceneView& view) const
{
    // The picture goes first and the lines follow in the order they were added, so a later line
    // covers an earlier one.
    paintPicture(p, picture_);
    // Filled boxes of whole design pixels: the same columns at every size.
    for (const Line& line : lines_) {
        const Columns c = columnsOf(line.nm, line.width, view.size());
        const double top = view(line.nm, line.top).y();
        const double bottom = view(line.nm, line.bottom).y();
        p.fillRect(QRectF(c.first, top, c.width, bottom - top), QColor(line.colour));
    }
}

QRgb SpectrumScene::colourAt(double x, double y) const
{
    const UserRect& r = kSpectrumRect;
    // The bounds are half-open: x2 and y2 themselves read as off the picture.
    if (!(x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2))
        return kNoColour;
    const QPointF pixel = r.toPixel({x, y}, spectrumDesign());
    const int column = static_cast<int>(std::floor(pixel.x()));
    // The lines are searched newest first, which matches paint, where the newest line lies on top;
    // a line's y range is half-open too.
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
        if (y >= line->top && y < line->bottom && columnsOf(line->nm, line->width, spectrumDesign()).contains(column))
            return line->colour;
    // Design rows from kGratingColourRows downwards show no spectrum and read as black.
    return pixel.y() < resources::kGratingColourRows ? spectrumColour(x) : kBlack;
}

void ScaleScene::show(ScaleCase c)
{
    case_ = c;
    // With None, rect_ keeps the last scale's rectangle, or the initial 0..1 square if no scale
    // has been shown, so clicks on a blank scale still map.
    if (c != ScaleCase::None)
        rect_ = scaleRect(c);
}

void ScaleScene::paint(QPainter& p, const SceneView& view) const
{
    const std::optional<BaseLine> base = baseLine(case_);
    // baseLine gives nothing only for None, which leaves a blank white scale.
    if (!base)
        return;
    // Lines one design pixel wide on whole pixels, crisp at every size; the labels smoothed.
    auto line = [&](double x1, double y1, double x2, double y2) {
        const QPointF a = view(x1, y1);
        const QPointF b = view(x2, y2);
        // Flooring the smaller corner and adding 1 past the floored larger one makes a horizontal
        // or vertical segment exactly one pixel thick: view points (10.4, 3.7) and (10.4, 20.2)
        // fill x 10..11 and y 3..21.
        const QPointF from(std::floor(std::min(a.x(), b.x())), std::floor(std::min(a.y(), b.y())));
        const QPointF to(std::floor(std::max(a.x(), b.x())) + 1, std::floor(std::max(a.y(), b.y())) + 1);
        p.fillRect(QRectF(from, to), Qt::black);
    };
    line(base->x1, base->y, base->x2, base->y);
    // The font and the text hint are restored after the labels, so the minor ticks are drawn in
    // the painter's earlier state.
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = programFont(kScaleFontPoints, false);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    for (const ScaleLabel& label : scaleLabels(case_)) {
        if (label.majorTick)
            line(label.x, kMajorTickTop, label.x, kMajorTickBottom);
        const QPointF at = view(label.x - kLabelLead, kLabelTop);
        // drawText takes a baseline, so adding the ascent puts the text's top at kLabelTop, on
        // whole pixels.
        p.drawText(QPointF(std::floor(at.x()), std::floor(at.y()) + metrics.ascent()), label.text);
    }
    p.restore();
    for (const Tick& t : minorTicks(case_))
        line(t.x, t.y1, t.x, t.y2);
}

}  // namespace lab6
