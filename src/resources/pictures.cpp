// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "platform/model/fonts.h"
#include "platform/model/mapped_image.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>

namespace resources {
namespace {

// The wavelength a strip row stands for when the strip is read with 761 at the top
// and 381 at the bottom (rows from the red end).
double upperRowNm(int row, int rows) { return 761.0 - (row + 0.5) * 380.0 / rows; }

// Each row gets a single colour, so the strip changes only from top to bottom. fromRed counts rows
// from the red end, which lets one function serve both strips: with 109 rows, row 0 from red is
// 761 − 0.5·380/109 ≈ 759.3 nm and row 108 is about 382.7 nm.
QImage stripImage(QSize pixels, bool redAtTop)
{
    QImage image(pixels, QImage::Format_RGB32);
    for (int row = 0; row < image.height(); ++row) {
        const int fromRed = redAtTop ? row : image.height() - 1 - row;
        const QRgb colour = spectralColour(upperRowNm(fromRed, image.height())).rgb();
        // Casting the scan line to QRgb works because Format_RGB32 stores one 32-bit value per
        // pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line, line + image.width(), colour);
    }
    return image;
}

}  // namespace

PictureSource upperStrip(QSize design)
{
    // The design size is only handed to PictureSource. The image is built at the pixel size asked
    // for, so the number of colour rows follows the shown height.
    return PictureSource(design, [](QSize pixels) { return stripImage(pixels, true); });
}

PictureSource lowerStrip(QSize design)
{
    return PictureSource(design, [](QSize pixels) { return stripImage(pixels, false); });
}

PictureSource scrollBarStrip()
{
    return PictureSource(QSize(100, 30), [](QSize pixels) {
        return continuousSpectrum(pixels.width(), pixels.height(), 380.0, 760.0);
    });
}

// Sizes below 1 are raised to 1, so a zero or negative request still gives a 1 x 1 image. Each
// column takes the colour at its centre: 100 columns over 380..760 nm put column 0 at 381.9 nm and
// column 99 at 758.1 nm.
QImage continuousSpectrum(int width, int height, double nmLeft, double nmRight)
{
    QImage image = mappedImage(QSize(std::max(1, width), std::max(1, height)), QImage::Format_RGB32);
    // Every row is the same: the first is computed, the others are copies of it.
    auto* firstRow = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int x = 0; x < image.width(); ++x) {
        const double nm = nmLeft + (x + 0.5) / image.width() * (nmRight - nmLeft);
        firstRow[x] = spectralColour(nm).rgb();
    }
    // Copying whole lines, padding included, is enough because every row has the same width and
    // format as the first.
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), firstRow, static_cast<std::size_t>(image.bytesPerLine()));
    return image;
}

void paintContinuousSpectrum(QPainter& p, const QRectF& box, double nmLeft, double nmRight)
{
    // Mapping the box through the painter's transform gives its size in device pixels. A box 100
    // units wide on a painter scaled by 2 therefore gets 200 columns, and drawImage fits that
    // image back into the box.
    const QSize device = p.transform().mapRect(box).size().toSize();
    p.drawImage(box, continuousSpectrum(device.width(), device.height(), nmLeft, nmRight));
}

// For a QRectF, bottom() and right() are the far edges, so the lines at bottom() − 1 and right() −
// 1 lie on the last row and column inside the box.
void paintFrame(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), colour);
    p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), colour);
    p.fillRect(QRectF(box.left(), box.top(), 1, box.height()), colour);
    p.fillRect(QRectF(box.right() - 1, box.top(), 1, box.height()), colour);
}

PictureSource mainSpectrum()
{
    return PictureSource(QSize(577, 382), [](QSize pixels) {
        return continuousSpectrum(pixels.width(), pixels.height(), kMainSpectrumLeftNm, kMainSpectrumRightNm);
    });
}

PictureSource badge()
{
    return PictureSource(QSize(100, 26), [](QSize pixels) {
        return paintedAt(QSize(100, 26), pixels, QColor(250, 250, 245), [](QPainter& p) {
            // Eleven stops, from 400 to 700 nm every 30 nm, spread evenly along the badge's 100
            // pixels.
            QLinearGradient band(0, 0, 100, 0);
            for (int i = 0; i <= 10; ++i)
                band.setColorAt(i / 10.0, spectralColour(400 + i * 30.0));
            p.fillRect(QRect(0, 21, 100, 5), band);
            p.setPen(QColor(30, 30, 90));
            p.setFont(programFont(9));
            p.drawText(QRect(0, 0, 100, 22), Qt::AlignCenter, QCoreApplication::translate("Slides", "Волнетика"));
            // The frame is painted last so that it lies over the colour band and the text.
            paintFrame(p, QRectF(0, 0, 100, 26), QColor(120, 120, 120));
        });
    });
}

PictureSource aboutPicture()
{
    // White light falls on a prism and leaves it as a fan of colours.
    return PictureSource(QSize(115, 140), [](QSize pixels) {
        return paintedAt(QSize(115, 140), pixels, QColor(20, 20, 35), [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            const QPolygonF prism{{57, 30}, {95, 100}, {19, 100}};
            p.setPen(QPen(QColor(200, 220, 255), 1.5));
            p.setBrush(QColor(120, 140, 180, 90));
            p.drawPolygon(prism);
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(QPointF(0, 55), QPointF(40, 68));
            for (int i = 0; i < 7; ++i) {
                // Seven rays, from 680 nm down to 410 nm, leave one point of the prism and fan out
                // to the right edge, 7 pixels apart there.
                p.setPen(QPen(spectralColour(680 - i * 45.0), 2));
                p.drawLine(QPointF(76, 72), QPointF(115, 80 + i * 7));
            }
            p.setPen(QColor(230, 230, 240));
            p.setFont(programFont(8));
            p.drawText(QRect(0, 110, 115, 25), Qt::AlignCenter, QCoreApplication::translate("Slides", "свет и цвет"));
        });
    });
}

PictureSource aboutEmblem()
{
    // Concentric rainbow arcs over a grating: the program's emblem.
    return PictureSource(QSize(161, 161), [](QSize pixels) {
        return paintedAt(QSize(161, 161), pixels, Qt::white, [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 7; ++i) {
                // Radii fall from 70 to 25 in steps of 7.5 while the pen is 7 wide, so
                // neighbouring arcs nearly touch. The span 180·16 is in sixteenths of a degree,
                // which draws the upper half of each circle centred at (80.5, 100).
                p.setPen(QPen(spectralColour(690 - i * 45.0), 7, Qt::SolidLine, Qt::FlatCap));
                const double r = 70 - i * 7.5;
                p.drawArc(QRectF(80.5 - r, 100 - r, 2 * r, 2 * r), 0, 180 * 16);
            }
            p.setPen(QPen(QColor(60, 60, 60), 1));
            // Twenty-one strokes, 6 pixels apart, from x = 20 to x = 140.
            for (int x = 20; x <= 140; x += 6)
                p.drawLine(x, 112, x, 124);
            p.setPen(QColor(30, 30, 90));
            p.setFont(programFont(12));
            p.drawText(QRect(0, 128, 161, 30), Qt::AlignCenter, QCoreApplication::translate("Slides", "Волнетика"));
        });
    });
}

}  // namespace resources
