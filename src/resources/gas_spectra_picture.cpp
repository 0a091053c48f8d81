// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/gas_spectra_picture.h"

#include "platform/model/fonts.h"
#include "resources/spectrum_colours.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace resources {
namespace {

// The user rectangle of the picture box, top to bottom.
constexpr double kTopY = -200.0;
constexpr double kBottomY = 200.0;
constexpr double kBandBottomY = -40.0;
constexpr double kRulerBottomY = 0.0;

int rowOf(double y, int height)
{
    return static_cast<int>(std::lround((y - kTopY) / (kBottomY - kTopY) * height));
}

double columnOf(double nm, int width)
{
    return (nm - kGasSpectraLeftNm) / (kGasSpectraRightNm - kGasSpectraLeftNm) * width;
}

}  // namespace

QImage gasSpectraPicture(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    const int bandRows = rowOf(kBandBottomY, height);
    const int rulerRows = rowOf(kRulerBottomY, height) - bandRows;

    // The colour-matching table starts at 380 nm; the two nanometres left of it keep
    // the violet of 380 nm rather than going black.
    for (int x = 0; x < width; ++x) {
        const double nm = kGasSpectraLeftNm + (x + 0.5) / width * (kGasSpectraRightNm - kGasSpectraLeftNm);
        const QRgb colour = spectralColour(std::max(nm, 380.0)).rgb();
        for (int y = 0; y < bandRows; ++y)
            image.setPixel(x, y, colour);
    }
    QPainter p(&image);
    p.fillRect(0, bandRows, width, rulerRows, Qt::white);

    // Ticks every 10 nm, longer every 50 nm, with the 50 nm labels under them.
    p.setPen(Qt::black);
    const int shortTick = std::max(1, rulerRows / 8);
    const int longTick = std::max(2, rulerRows / 4);
    for (int nm = 380; nm <= 770; nm += 10) {
        const int x = static_cast<int>(columnOf(nm, width));
        p.drawLine(x, bandRows, x, bandRows + (nm % 50 == 0 ? longTick : shortTick) - 1);
    }
    QFont font = programFont(7.5);
    p.setFont(font);
    const QRect labelRow(0, bandRows + longTick, width, rulerRows - longTick);
    for (int nm = 400; nm <= 750; nm += 50) {
        const double x = columnOf(nm, width);
        const QRectF box(x - 30, labelRow.top(), 60, labelRow.height());
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(nm));
    }
    return image;
}

const QImage& gasSpectraPicture()
{
    static const QImage image = gasSpectraPicture(761, 236);
    return image;
}

}  // namespace resources
