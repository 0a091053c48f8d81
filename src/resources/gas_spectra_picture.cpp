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

constexpr QSize kDesign(761, 236);

int rowOf(double y) { return static_cast<int>(std::lround((y - kTopY) / (kBottomY - kTopY) * kDesign.height())); }

double columnOf(double nm)
{
    return (nm - kGasSpectraLeftNm) / (kGasSpectraRightNm - kGasSpectraLeftNm) * kDesign.width();
}

// The continuous spectrum in a box, a column for every device pixel. The colour-matching
// table starts at 380 nm; the two nanometres left of it keep the violet of 380 nm rather
// than going black.
void paintBand(QPainter& p, const QRectF& box)
{
    const QSize device = p.transform().mapRect(box).size().toSize().expandedTo(QSize(1, 1));
    QImage band(device.width(), 1, QImage::Format_RGB32);
    for (int x = 0; x < band.width(); ++x) {
        const double nm = kGasSpectraLeftNm + (x + 0.5) / band.width() * (kGasSpectraRightNm - kGasSpectraLeftNm);
        band.setPixel(x, 0, spectralColour(std::max(nm, 380.0)).rgb());
    }
    p.drawImage(box, band.scaled(device));
}

// Ticks every 10 nm, longer every 50 nm, with the 50 nm labels under them.
void paintRuler(QPainter& p, int top, int rows)
{
    p.fillRect(QRect(0, top, kDesign.width(), rows), Qt::white);
    const int shortTick = std::max(1, rows / 8);
    const int longTick = std::max(2, rows / 4);
    for (int nm = 380; nm <= 770; nm += 10) {
        const int x = static_cast<int>(columnOf(nm));
        p.fillRect(QRect(x, top, 1, nm % 50 == 0 ? longTick : shortTick), Qt::black);
    }
    p.setPen(Qt::black);
    p.setFont(programFont(7.5));
    const QRect labelRow(0, top + longTick, kDesign.width(), rows - longTick);
    for (int nm = 400; nm <= 750; nm += 50) {
        const QRectF box(columnOf(nm) - 30, labelRow.top(), 60, labelRow.height());
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(nm));
    }
}

}  // namespace

PictureSource gasSpectraPicture()
{
    return PictureSource(kDesign, [](QSize pixels) {
        return paintedAt(kDesign, pixels, Qt::black, [](QPainter& p) {
            const int bandRows = rowOf(kBandBottomY);
            paintBand(p, QRectF(0, 0, kDesign.width(), bandRows));
            paintRuler(p, bandRows, rowOf(kRulerBottomY) - bandRows);
        });
    });
}

}  // namespace resources
