// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/gas_display_scene.h"

#include "platform/model/conversions.h"
#include "resources/gas_spectra_picture.h"

#include <algorithm>
#include <cmath>

namespace {

// Line geometry in the picture's user coordinates.
constexpr double kPictureTop = -200;
constexpr double kPictureBottom = 200;
constexpr double kProbeY = -100;        // where a line's colour is read
constexpr double kEmissionTop = 0;      // emission lines: y 0..200 on the black part
constexpr double kAbsorptionTop = -40;  // absorption lines: y −40..−200 across the band
constexpr double kMarkTop = 50;         // a fresh mark: y 50..200
constexpr double kMarkRedrawTop = 100;  // marks drawn again by every pass: y 100..200
constexpr int kMarkWidth = 5;
constexpr int kMarkRedrawWidth = 4;
// Left of the picture: a dot there only moves the current point.
constexpr double kOffPictureX = 0;

}  // namespace

void GasDisplayScene::load()
{
    s_.setUserRect(resources::kGasSpectraLeftNm, kPictureTop, resources::kGasSpectraRightNm, kPictureBottom);
}

void GasDisplayScene::drawElement(const std::vector<optics::GasLine>& lines, bool withAbsorption)
{
    s_.drawPoint(kOffPictureX, 0, kBlack);
    for (const optics::GasLine& line : lines) {
        const QRgb band = s_.pictureColourAt(line.nm, kProbeY);
        const QRgb colour = isColour(band) ? optics::lineColour(QColor(band), line.brightness).rgb() : band;
        s_.setPenWidth(slitWidth_);
        verticalLine(line.nm, kEmissionTop, kPictureBottom, colour);
        if (withAbsorption)
            verticalLine(line.nm, kAbsorptionTop, kPictureTop, kBlack);
    }
    s_.setPenWidth(1);
}

void GasDisplayScene::redrawMarks()
{
    s_.setPenWidth(kMarkRedrawWidth);
    for (int i = 0; i < markCount_; ++i)
        verticalLine(markX_[i], kMarkRedrawTop, kPictureBottom, markColour_[i]);
}

std::vector<float> GasDisplayScene::markWavelengths() const
{
    std::vector<float> wavelengths;
    for (int i = 0; i < markCount_; ++i)
        wavelengths.push_back(spectra::clickedWavelength(markX_[static_cast<std::size_t>(i)]));
    return wavelengths;
}

bool GasDisplayScene::addMark(double x, QRgb colour)
{
    if (markCount_ >= spectra::kMaxMarks)
        return false;
    ++markCount_;
    s_.setPenWidth(kMarkWidth);
    verticalLine(x, kMarkTop, kPictureBottom, colour);
    markColour_[markCount_ - 1] = colour;
    markX_[markCount_ - 1] = static_cast<float>(x);
    return true;
}

// Drawn as a filled box: the same columns a wide pen covers, without its round ends,
// and a fraction of the cost (a display pass draws up to 186 lines and 150 marks, 200
// times a second).
void GasDisplayScene::verticalLine(double x, double y1, double y2, QRgb c)
{
    const int width = std::max(1, s_.penWidth());
    const int first = static_cast<int>(std::floor(s_.toPixel(x, 0).x())) - width / 2;
    // Pixel-centre abscissae of the first and last column: the box covers exactly `width` columns.
    const double left = s_.toUser(QPointF(first + 0.5, 0)).x();
    const double right = s_.toUser(QPointF(first + width - 0.5, 0)).x();
    s_.drawLine(left, y1, right, y2, c, Surface::Box::Filled);
}
