// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 12 and 13: two lamps and their spectra; spectral analysis of a sample with
// two elements.
#include "optics/gas_lines.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"

#include <QCoreApplication>
#include <cmath>

namespace resources {

using namespace slides;

namespace {

// The filament of a household incandescent lamp.
constexpr double kFilamentKelvin = 2700;

// A compact fluorescent lamp: the visible lines of mercury, the narrow lines of the
// rare-earth phosphors (Tb³⁺ green, Eu³⁺ red) and the broad band of the blue phosphor
// (Eu²⁺). Relative heights as in typical measured spectra of "warm white" lamps.
struct Peak {
    // Centre wavelength of the peak in nm.
    double nm;
    // Height relative to the 611 nm line, which is 1.0 and the tallest in the table.
    double height;
    double width;  // standard deviation, nm
};
// Thirteen peaks, all but one narrower than 5 nm. The exception is the 450 nm band at 14 nm, which
// the strip leaves out.
constexpr Peak kFluorescent[] = {
    {404.7, 0.16, 1.2}, {435.8, 0.38, 1.2}, {546.1, 0.62, 1.2},
    {577.0, 0.10, 1.0}, {579.1, 0.10, 1.0}, {450.0, 0.07, 14},
    {487.0, 0.18, 2.0}, {543.0, 0.35, 2.0}, {587.0, 0.14, 2.5},
    {611.0, 1.00, 1.8}, {620.0, 0.14, 2.0}, {631.0, 0.12, 2.0},
    {707.0, 0.05, 2.0},
};

// An unnormalised sum of Gaussians. At 611 nm the other peaks add almost nothing, so the value is
// about 1.0.
double fluorescent(double nm)
{
    double sum = 0;
    for (const Peak& pk : kFluorescent)
        sum += pk.height * std::exp(-0.5 * std::pow((nm - pk.nm) / pk.width, 2));
    return sum;
}

std::vector<Line> gasLines(const char* symbol)
{
    const optics::GasElement* e = optics::gasElement(QString::fromLatin1(symbol));
    // An unknown symbol gives no lines, so its strips show only black or the bare continuous
    // spectrum.
    return e ? linesOf(*e) : std::vector<Line>{};
}

}  // namespace

void slideLamps(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    // A 14 pt title gives a band of round(14 · 96 / 72 · 1.75) = 33, so y starts at 41. plotH is
    // then (382 − 41 − 140 − 58) / 2 = 71.5.
    double y = page.title(QCoreApplication::translate("Slides", "Лампа накаливания и энергосберегающая лампа"), 14) + 8;
    // Per lamp: heading, plot, strip and axis; the note below needs three lines.
    const double plotH = (h - y - 2 * 70 - 58) / 2;

    // Each lamp: its relative spectral power over the visible range, coloured by wavelength,
    // and under it the strip that a spectroscope shows.
    for (int lamp = 0; lamp < 2; ++lamp) {
        const bool filament = lamp == 0;
        page.text(QRectF(20, y, w - 40, 20),
                  filament ? QCoreApplication::translate("Slides", "Лампа накаливания: сплошной спектр (нить ≈ 2700 К)")
                           : QCoreApplication::translate("Slides", "Компактная люминесцентная лампа: линии ртути и люминофоров"),
                  10.5, true);
        // The plot sits 22 below the heading and is inset 30 on the left and 46 on the right,
        // which leaves room for the unit.
        const QRectF area(30, y + 22, w - 76, plotH);
        const Scale s{area, 380, 780};
        // The divisor sets which point reaches 1. For the filament it is the value at the right
        // end, 780 nm. For the fluorescent lamp it is the 611 nm peak.
        const double peak = filament ? physics::planck(780, kFilamentKelvin) : fluorescent(611);
        const QPolygonF c = curve(
            s, [&](double nm) { return (filament ? physics::planck(nm, kFilamentKelvin) : fluorescent(nm)) / peak; },
            filament ? 4.0 : 0.5);
        // The fill comes first, so the outline and axes are drawn on top of it.
        fillUnderCurve(p, s, c);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(c);
        p.drawLine(area.bottomLeft(), area.bottomRight());
        p.drawLine(area.bottomLeft(), area.topLeft());
        if (!filament) {
            // 578.0 labels the 577.0/579.1 pair as one. Each label sits 14 px left of its line and
            // 18 px above the curve there, and lround gives 405, 436, 546 and 578.
            for (double nm : {404.7, 435.8, 546.1, 578.0})
                page.label(QPointF(s.x(nm) - 14, area.bottom() - fluorescent(nm) / peak * area.height() - 18),
                           QString::number(std::lround(nm)), 9, QColor(40, 40, 120));
            // The normalised 611 nm peak reaches the top of the plot, so its label is placed
            // there.
            page.label(QPointF(s.x(611) + 4, area.top() - 4), QStringLiteral("611"), 9, QColor(150, 20, 20));
        }
        // The strip shares the plot's left edge, width and nm range, so its lines sit under the
        // curve's peaks.
        const Scale strip{QRectF(area.left(), area.bottom() + 4, area.width(), 16), 380, 780};
        if (filament) {
            continuousStrip(p, strip);
        } else {
            std::vector<Line> lines;
            for (const Peak& pk : kFluorescent)
                if (pk.width < 5)
                    lines.push_back({pk.nm, std::min(1.0, 0.35 + pk.height)});
            emissionStrip(p, strip, lines, 2.5);
        }
        wavelengthAxis(p, strip, 10, 50, 9);
        // The 28 px gap leaves room for the axis labels under the strip.
        y = strip.band.bottom() + 28;
    }
    page.text(QRectF(20, y, w - 40, h - y - 4),
              QCoreApplication::translate("Slides", "Нить лампы накаливания больше всего излучает в инфракрасной области — это тепло. В "
                             "люминесцентной лампе ультрафиолет паров ртути (254 нм) заставляет светиться люминофор: "
                             "подписаны линии ртути и красная линия люминофора."),
              9.5);
}

void slideSpectralAnalysis(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    // The default 15 pt title is 35 high, so y = 43. The lead text's used height plus 8 is then
    // added.
    double y = page.title(QCoreApplication::translate("Slides", "Спектральный анализ")) + 8;
    y += page.text(QRectF(20, y, w - 40, 40),
                   QCoreApplication::translate("Slides", "По спектру вещества можно узнать, из каких химических элементов оно состоит. "
                                  "Сравним спектр неизвестного газа (образца) со спектрами натрия и водорода."),
                   10) +
         8;

    const std::vector<Line> sodium = gasLines("Na");
    const std::vector<Line> hydrogen = gasLines("H");
    // The sample is sodium's lines followed by hydrogen's. Emission adds them together, and
    // absorption darkens each one over the continuous spectrum.
    std::vector<Line> sample = sodium;
    sample.insert(sample.end(), hydrogen.begin(), hydrogen.end());
    struct Row {
        QString label;
        const std::vector<Line>* lines;
        bool emission;
    };
    // Each gas appears twice, emission and then absorption. The pointers refer to vectors that
    // live until the function returns.
    const Row rows[] = {
        {QCoreApplication::translate("Slides", "Натрий Na: испускание"), &sodium, true},
        {QCoreApplication::translate("Slides", "Натрий Na: поглощение"), &sodium, false},
        {QCoreApplication::translate("Slides", "Водород H: испускание"), &hydrogen, true},
        {QCoreApplication::translate("Slides", "Водород H: поглощение"), &hydrogen, false},
        {QCoreApplication::translate("Slides", "Образец: испускание"), &sample, true},
        {QCoreApplication::translate("Slides", "Образец: поглощение"), &sample, false},
    };
    const double labelW = 170, bottom = h - 70;
    // The space above bottom = 312, less 24, is split among six rows. Strips are at most 32 high
    // and leave at least 10 px between rows.
    const double rowH = (bottom - y - 24) / std::size(rows);
    const double stripH = std::min(32.0, rowH - 10);
    Scale last{};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        // The two sample rows are moved 6 px down and labelled in bold to set them apart from the
        // reference rows.
        const double top = y + i * rowH + (i >= 4 ? 6 : 0);
        // Every strip spans 190 to w − 36, that is 351 px, over 380..780 nm, so lines at one
        // wavelength line up across the rows.
        const Scale s{QRectF(20 + labelW, top, w - 56 - labelW, stripH), 380, 780};
        page.text(QRectF(20, top, labelW - 8, stripH), r.label, 9.5, i >= 4, kInk, Qt::AlignVCenter);
        if (r.emission)
            emissionStrip(p, s, *r.lines, 2.5);
        else
            absorptionStrip(p, s, *r.lines, 2.5);
        last = s;
    }
    // A single axis goes under the last strip. It also serves the rows above, because they all
    // share one scale.
    wavelengthAxis(p, last, 10, 50, 9);
    page.text(QRectF(20, last.band.bottom() + 24, w - 40, h - last.band.bottom() - 26),
              QCoreApplication::translate("Slides", "Все линии образца совпадают с линиями натрия и водорода: в нём есть эти "
                             "элементы. Тёмные линии поглощения стоят там же, где яркие линии испускания."),
              10, true);
}

}  // namespace resources
