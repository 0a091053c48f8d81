// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "platform/model/fonts.h"
#include "resources/spectrum_colours.h"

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

QImage stripImage(int width, int height, bool redAtTop)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const int fromRed = redAtTop ? row : height - 1 - row;
        const QRgb colour = spectralColour(upperRowNm(fromRed, height)).rgb();
        for (int x = 0; x < width; ++x)
            image.setPixel(x, row, colour);
    }
    return image;
}

}  // namespace

const QImage& upperStrip()
{
    static const QImage image = stripImage(33, 109, true);
    return image;
}

const QImage& lowerStrip()
{
    static const QImage image = stripImage(31, 109, false);
    return image;
}

const QImage& scrollBarStrip()
{
    static const QImage image = [] {
        QImage strip(100, 30, QImage::Format_RGB32);
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb colour = spectralColour(380.0 + (x + 0.5) * 380.0 / strip.width()).rgb();
            for (int y = 0; y < strip.height(); ++y)
                strip.setPixel(x, y, colour);
        }
        return strip;
    }();
    return image;
}

QImage continuousSpectrum(int width, int height, double nmLeft, double nmRight)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // Every row is the same: the first is computed, the others are copies of it.
    auto* firstRow = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int x = 0; x < image.width(); ++x) {
        const double nm = nmLeft + (x + 0.5) / image.width() * (nmRight - nmLeft);
        firstRow[x] = spectralColour(nm).rgb();
    }
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), firstRow, static_cast<std::size_t>(image.bytesPerLine()));
    return image;
}

QImage mainSpectrum()
{
    // Drawn when asked (well under a millisecond): the main window keeps it as its stored
    // picture, and a copy kept here as well would hold another 0.9 MB for the whole run.
    return continuousSpectrum(577, 382, kMainSpectrumLeftNm, kMainSpectrumRightNm);
}

const QImage& badge()
{
    static const QImage image = [] {
        QImage b(100, 26, QImage::Format_RGB32);
        QPainter p(&b);
        p.fillRect(b.rect(), QColor(250, 250, 245));
        QLinearGradient band(0, 0, 100, 0);
        for (int i = 0; i <= 10; ++i)
            band.setColorAt(i / 10.0, spectralColour(400 + i * 30.0));
        p.fillRect(QRect(0, 21, 100, 5), band);
        p.setPen(QColor(30, 30, 90));
        p.setFont(programFont(9));
        p.drawText(QRect(0, 0, 100, 22), Qt::AlignCenter, QStringLiteral("Волнетика"));
        p.setPen(QColor(120, 120, 120));
        p.drawRect(b.rect().adjusted(0, 0, -1, -1));
        return b;
    }();
    return image;
}

const QImage& aboutPicture()
{
    // White light falls on a prism and leaves it as a fan of colours.
    static const QImage image = [] {
        QImage a(115, 140, QImage::Format_RGB32);
        a.fill(QColor(20, 20, 35));
        QPainter p(&a);
        p.setRenderHint(QPainter::Antialiasing);
        const QPolygonF prism{{57, 30}, {95, 100}, {19, 100}};
        p.setPen(QPen(QColor(200, 220, 255), 1.5));
        p.setBrush(QColor(120, 140, 180, 90));
        p.drawPolygon(prism);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(0, 55), QPointF(40, 68));
        for (int i = 0; i < 7; ++i) {
            p.setPen(QPen(spectralColour(680 - i * 45.0), 2));
            p.drawLine(QPointF(76, 72), QPointF(115, 80 + i * 7));
        }
        p.setPen(QColor(230, 230, 240));
        p.setFont(programFont(8));
        p.drawText(QRect(0, 110, 115, 25), Qt::AlignCenter, QStringLiteral("свет и цвет"));
        return a;
    }();
    return image;
}

const QImage& aboutEmblem()
{
    // Concentric rainbow arcs over a grating: the program's emblem.
    static const QImage image = [] {
        QImage e(161, 161, QImage::Format_RGB32);
        e.fill(Qt::white);
        QPainter p(&e);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 7; ++i) {
            p.setPen(QPen(spectralColour(690 - i * 45.0), 7, Qt::SolidLine, Qt::FlatCap));
            const double r = 70 - i * 7.5;
            p.drawArc(QRectF(80.5 - r, 100 - r, 2 * r, 2 * r), 0, 180 * 16);
        }
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int x = 20; x <= 140; x += 6)
            p.drawLine(x, 112, x, 124);
        p.setPen(QColor(30, 30, 90));
        p.setFont(programFont(12));
        p.drawText(QRect(0, 128, 161, 30), Qt::AlignCenter, QStringLiteral("Волнетика"));
        return e;
    }();
    return image;
}

}  // namespace resources
