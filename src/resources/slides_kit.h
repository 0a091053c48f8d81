// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing kit shared by the slides: the slide background and title, wrapped
// texts and formulas, spectrum strips on a wavelength scale, and plots.
// Every slide is a wall-chart page: light background, dark text, spectra on black.

#include "optics/gas_lines.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace resources::slides {

inline const QColor kPaper{250, 250, 245};
inline const QColor kInk{25, 25, 40};
inline const QColor kTitleBand{28, 46, 92};
inline const QColor kMuted{90, 90, 110};

// A line of a spectrum: wavelength in nm and brightness 0..1.
struct Line {
    double nm;
    double strength = 1.0;
};
// A gas's lines at the brightness of its line table, as the spectra window draws them.
std::vector<Line> linesOf(const optics::GasElement& element);

// A horizontal wavelength scale: `band` is the strip, nmFrom at its left edge.
struct Scale {
    QRectF band;
    double nmFrom;
    double nmTo;
    double x(double nm) const { return band.left() + (nm - nmFrom) / (nmTo - nmFrom) * band.width(); }
};

// Every slide is laid out at one size, the main window's picture area at design size
// (577 × 382 design pixels), and scaled to the size it is shown at.
inline constexpr QSize kSlideSize{577, 382};

// A slide with its painter set up: paper background, antialiasing, the design size
// scaled to the picture's size.
class Page {
public:
    // A slide drawn into a new picture of `size` pixels.
    explicit Page(QSize size);
    // A slide drawn on another paint device (the tests measure its texts on one).
    explicit Page(QPaintDevice& device);
    QPainter& p() { return painter_; }
    // The design size, in which every slide is laid out.
    double width() const { return kSlideSize.width(); }
    double height() const { return kSlideSize.height(); }
    // The title band; returns the y just below it.
    double title(const QString& text, double points = 15);
    // Text wrapped in a rectangle; returns the height used.
    double text(const QRectF& box, const QString& text, double points, bool bold = false, QColor colour = kInk,
                int align = Qt::AlignLeft | Qt::AlignTop);
    // A one-line label on a paper-coloured backing, so that curves behind it do not hide it.
    void label(QPointF topLeft, const QString& text, double points, QColor colour = kInk, bool bold = true);
    // Rich text (sub- and superscripts, Greek letters) at a point, in the program font.
    QRectF formula(QPointF topLeft, const QString& html, double points, QColor colour = kInk,
                   double boxWidth = -1);
    QSizeF formulaSize(const QString& html, double points, double boxWidth = -1) const;
    // The texts given to text() that needed more room than their box gave them.
    const QStringList& overflowingTexts() const { return overflowing_; }
    // The picture (none for another paint device).
    QImage finish();

private:
    void begin(QPaintDevice& device);
    // Remembers a text that the box would cut off.
    void noteIfTooBig(const QRectF& box, int flags, const QString& text);

    QImage image_;
    QPainter painter_;
    QStringList overflowing_;
};

// The range of the visible spectrum the slides colour; the band of a scale reaching past
// it is black there (ultraviolet and infrared are not seen).
inline constexpr double kVisibleFromNm = 380;
inline constexpr double kVisibleToNm = 780;

// The continuous spectrum in the scale's band (black outside kVisibleFromNm..kVisibleToNm).
void continuousStrip(QPainter& p, const Scale& s);
// Bright lines on black: the emission spectrum. Width in pixels.
void emissionStrip(QPainter& p, const Scale& s, std::span<const Line> lines, double lineWidth = 2.5);
// The continuous spectrum with dark lines: the absorption spectrum.
void absorptionStrip(QPainter& p, const Scale& s, std::span<const Line> lines, double lineWidth = 2.5);
// Ticks under the band, labels every labelStep nm, "нм" after the last label when asked.
void wavelengthAxis(QPainter& p, const Scale& s, double minorStep, double labelStep, double points,
                    bool unit = true);

// Axes of a plot: a frame, wavelength ticks along the bottom, no y numbers
// (relative units). Returns the scale of the plot area.
Scale plotFrame(QPainter& p, const QRectF& area, double nmFrom, double nmTo, double minorStep, double labelStep,
                double points);
// y(nm) in 0..1 over the scale: the curve, and optionally the area below it filled with
// the colour of light at each wavelength.
QPolygonF curve(const Scale& s, const std::function<double(double)>& y, double step = 1.0);
void fillUnderCurve(QPainter& p, const Scale& s, const QPolygonF& c);
// A wavy arrow for a photon from a to b.
void photon(QPainter& p, QPointF a, QPointF b, QColor colour, double waves = 4);
// A straight arrow.
void arrow(QPainter& p, QPointF a, QPointF b, QColor colour, double width = 2);

}  // namespace resources::slides
