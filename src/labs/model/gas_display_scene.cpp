// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/gas_display_scene.h"

#include "optics/spectral_colour.h"
#include "platform/model/picture_scene.h"
#include "resources/gas_spectra_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Line geometry in the picture's user coordinates.
constexpr double kPictureTop = -200;
constexpr double kPictureBottom = 200;
constexpr double kBandBottom = -40;     // the continuous spectrum ends here, the ruler begins
constexpr double kRulerBottom = 0;      // the ruler ends here, the black part begins
constexpr double kEmissionTop = 0;      // emission lines: y 0..200 on the black part
constexpr double kAbsorptionTop = -40;  // absorption lines: y −40..−200 across the band
constexpr double kMarkTop = 50;         // a fresh mark: y 50..200
constexpr double kMarkRedrawTop = 100;  // marks drawn again by every pass: y 100..200
constexpr int kMarkWidth = 5;
constexpr int kMarkRedrawWidth = 4;

constexpr UserRect kRect{resources::kGasSpectraLeftNm, kPictureTop, resources::kGasSpectraRightNm, kPictureBottom};

// The design-pixel columns a vertical line `width` pixels wide covers, centred on the column of x.
struct Columns {
    int first;
    int width;
    bool contains(int column) const { return column >= first && column < first + width; }
};
Columns columnsOf(double x, int width, QSizeF design)
{
    width = std::max(1, width);
    return {static_cast<int>(std::floor(kRect.toPixel({x, 0}, design).x())) - width / 2, width};
}

QRgb emissionColour(const optics::GasLine& line)
{
    return optics::lineColour(optics::spectralColour(std::max(static_cast<double>(line.nm), 380.0)), line.brightness).rgb();
}

// The colour of the background picture at a point, from the data it is drawn from: the
// continuous spectrum, the white ruler (its ticks and numbers aside), the black part.
QRgb backgroundAt(double nm, double y)
{
    if (y < kBandBottom)
        return optics::spectralColour(std::max(nm, 380.0)).rgb();
    return y < kRulerBottom ? kWhite : kBlack;
}

}  // namespace

GasDisplayScene::GasDisplayScene() : background_(resources::gasSpectraPicture()) {}

UserRect GasDisplayScene::userRect() const { return kRect; }

void GasDisplayScene::drawElement(const std::vector<optics::GasLine>& lines, bool withAbsorption)
{
    drawn_.push_back({&lines, slitWidth_, withAbsorption});
}

void GasDisplayScene::redrawMarks()
{
    for (Mark& mark : marks_)
        mark.shown = MarkShown::Redrawn;
}

void GasDisplayScene::erase()
{
    drawn_.clear();
    for (Mark& mark : marks_)
        mark.shown = MarkShown::Erased;
}

bool GasDisplayScene::addMark(double x, QRgb colour)
{
    if (markCount() >= spectra::kMaxMarks)
        return false;
    marks_.push_back({static_cast<float>(x), colour, MarkShown::Fresh});
    return true;
}

std::vector<float> GasDisplayScene::markWavelengths() const
{
    std::vector<float> wavelengths;
    for (const Mark& mark : marks_)
        wavelengths.push_back(spectra::clickedWavelength(mark.x));
    return wavelengths;
}

void GasDisplayScene::paint(QPainter& p, const SceneView& view) const
{
    paintPicture(p, background_);
    // Filled boxes of whole design pixels: the same columns at every size.
    auto line = [&](double x, double y1, double y2, int width, QRgb colour) {
        const Columns c = columnsOf(x, width, view.size());
        const double top = view(x, y1).y();
        const double bottom = view(x, y2).y();
        p.fillRect(QRectF(c.first, top, c.width, bottom - top), QColor(colour));
    };
    for (const Mark& mark : marks_)
        if (mark.shown == MarkShown::Redrawn)
            line(mark.x, kMarkRedrawTop, kPictureBottom, kMarkRedrawWidth, mark.colour);
    for (const Drawn& drawn : drawn_)
        for (const optics::GasLine& gasLine : *drawn.lines) {
            line(gasLine.nm, kEmissionTop, kPictureBottom, drawn.slitWidth, emissionColour(gasLine));
            if (drawn.absorption)
                line(gasLine.nm, kPictureTop, kAbsorptionTop, drawn.slitWidth, kBlack);
        }
    for (const Mark& mark : marks_)
        if (mark.shown == MarkShown::Fresh)
            line(mark.x, kMarkTop, kPictureBottom, kMarkWidth, mark.colour);
}

QRgb GasDisplayScene::colourAt(double x, double y) const
{
    if (x < kRect.x1 || x >= kRect.x2 || y < kRect.y1 || y >= kRect.y2)
        return kNoColour;
    const QSizeF design(resources::gasSpectraPicture().designSize());
    const int column = static_cast<int>(std::floor(kRect.toPixel({x, y}, design).x()));
    auto covers = [&](double lineX, int width) { return columnsOf(lineX, width, design).contains(column); };
    // The topmost thing painted at the point, as paint() lays them one over another.
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark)
        if (mark->shown == MarkShown::Fresh && y >= kMarkTop && covers(mark->x, kMarkWidth))
            return mark->colour;
    for (auto drawn = drawn_.rbegin(); drawn != drawn_.rend(); ++drawn)
        for (auto gasLine = drawn->lines->rbegin(); gasLine != drawn->lines->rend(); ++gasLine) {
            if (!covers(gasLine->nm, drawn->slitWidth))
                continue;
            if (y >= kEmissionTop)
                return emissionColour(*gasLine);
            if (drawn->absorption && y < kAbsorptionTop)
                return kBlack;
        }
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark)
        if (mark->shown == MarkShown::Redrawn && y >= kMarkRedrawTop && covers(mark->x, kMarkRedrawWidth))
            return mark->colour;
    return backgroundAt(x, y);
}
