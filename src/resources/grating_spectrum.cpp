// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/grating_spectrum.h"

#include "optics/spectral_colour.h"
#include "platform/model/fonts.h"
#include "resources/pictures.h"

#include <QPainter>
#include <cmath>

namespace resources {
namespace {

// The column whose centre lies nearest to a wavelength.
int columnOf(double nm)
{
    const double perNm = kGratingSpectrumWidth / (kGratingNmRight - kGratingNmLeft);
    return static_cast<int>(std::floor((nm - kGratingNmLeft) * perNm));
}

// The ruler in design pixels on a painter scaled to the picture.
void drawRuler(QPainter& p)
{
    const int top = kGratingColourRows;
    const QColor tick(170, 170, 170);
    p.fillRect(QRectF(0, top, kGratingSpectrumWidth, 1), tick);
    for (int nm = 380; nm <= 770; nm += 10)
        p.fillRect(QRectF(columnOf(nm), top + 1, 1, nm % 50 == 0 ? 3 : 1), tick);
    // Digits under the long ticks; smoothed, since nothing is ever erased from the picture.
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = programFont(7, false);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(235, 235, 235));
    for (int nm = 400; nm <= 750; nm += 50) {
        const int x = columnOf(nm);
        p.drawText(QRect(x - 20, top + 2, 41, kGratingRulerRows - 1), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(nm));
    }
}

}  // namespace

PictureSource gratingSpectrum()
{
    constexpr QSize design(kGratingSpectrumWidth, kGratingSpectrumHeight);
    return PictureSource(design, [design](QSize pixels) {
        return paintedAt(design, pixels, Qt::black, [](QPainter& p) {
            paintContinuousSpectrum(p, QRectF(0, 0, kGratingSpectrumWidth, kGratingColourRows), kGratingNmLeft,
                                    kGratingNmRight);
            drawRuler(p);
        });
    });
}

QRgb gratingSpectrumColour(double nm)
{
    const int column = columnOf(nm);
    if (!(nm >= kGratingNmLeft && nm <= kGratingNmRight) || column < 0 || column >= kGratingSpectrumWidth)
        return kNoColour;
    const double centre = kGratingNmLeft + (column + 0.5) / kGratingSpectrumWidth * (kGratingNmRight - kGratingNmLeft);
    return optics::spectralColour(centre).rgb();
}

}  // namespace resources
