// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/grating_spectrum.h"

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

void drawRuler(QImage& image)
{
    const int top = kGratingColourRows;
    QPainter p(&image);
    p.setPen(QColor(170, 170, 170));
    p.drawLine(0, top, kGratingSpectrumWidth - 1, top);
    for (int nm = 380; nm <= 770; nm += 10) {
        const int x = columnOf(nm);
        p.drawLine(x, top + 1, x, top + (nm % 50 == 0 ? 3 : 1));
    }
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

const QImage& gratingSpectrum()
{
    static const QImage image = [] {
        QImage picture(kGratingSpectrumWidth, kGratingSpectrumHeight, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QImage colours =
            continuousSpectrum(kGratingSpectrumWidth, kGratingColourRows, kGratingNmLeft, kGratingNmRight);
        {
            QPainter p(&picture);
            p.drawImage(0, 0, colours);
        }
        drawRuler(picture);
        return picture;
    }();
    return image;
}

}  // namespace resources
