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
    const QColor ink(200, 200, 200);
    QPainter p(&image);
    p.setPen(ink);
    p.drawLine(0, top, kGratingSpectrumWidth - 1, top);
    for (int nm = 380; nm <= 770; nm += 10) {
        const int x = columnOf(nm);
        const bool major = nm % 50 == 0;
        p.drawLine(x, top + 1, x, top + (major ? 3 : 2));
    }
    // Small digits under the long ticks; the text may be smoothed, nothing is erased here.
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = programFont(6, false);
    font.setPixelSize(8);
    p.setFont(font);
    for (int nm = 400; nm <= 750; nm += 50) {
        const int x = columnOf(nm);
        p.drawText(QRect(x - 15, top + 3, 31, kGratingRulerRows - 3), Qt::AlignHCenter | Qt::AlignBottom,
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
