// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 4 to 6: the three kinds of emission spectra, the continuous spectrum and the
// band spectra of molecules.
#include "optics/gas_lines.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <cmath>

namespace resources {

using namespace slides;

namespace {

// A molecular band: its head (nm) and relative brightness. Both systems below are
// "degraded to the violet": the lines crowd together at the head and spread out
// towards shorter wavelengths.
struct BandHead {
    // The wavelength of the band head, which is the long-wave edge of the band, since addBand
    // places every line at or below it.
    double nm;
    // Relative brightness; the strongest head of each table has 1.0.
    double strength;
};

// C₂ Swan bands (the blue-green light of a gas flame), heads of the Δv = +2 … −2 sequences.
constexpr BandHead kSwan[] = {
    {438.3, 0.35}, {437.1, 0.25}, {473.7, 0.75}, {471.5, 0.45}, {469.8, 0.3}, {516.5, 1.0},
    {512.9, 0.5},  {563.5, 0.7},  {558.5, 0.45}, {554.1, 0.3},  {619.1, 0.3}, {612.2, 0.2},
};
// N₂ second positive system (a discharge in nitrogen), its visible heads; the strongest
// bands, 337.1 and 357.7 nm, lie in the ultraviolet.
constexpr BandHead kNitrogen[] = {
    {380.5, 1.0}, {375.5, 0.7}, {394.3, 0.45}, {399.8, 0.7}, {405.9, 0.6}, {420.0, 0.3},
    {426.9, 0.35}, {434.4, 0.3},
};

// The rotational lines of one band: λ = head − width·(j/J)², brightest a little way
// from the head, as in a Fortrat parabola near its vertex.
void addBand(std::vector<Line>& lines, const BandHead& b, double widthNm = 7.0, int count = 34)
{
    // t runs from 0 to (count − 1)/count, so the lines move from the head to just short of head −
    // widthNm, spreading apart as t² grows. The brightness factor is a Gaussian bump at t = 0.2
    // over a floor of 0.35. With the defaults, j = 0 gives factor ≈ 0.82 at the head, and j = 7
    // gives t ≈ 0.21 and factor ≈ 1.0 at 0.3 nm from the head. j = 33 gives t ≈ 0.97 and factor ≈
    // 0.36 at about 6.6 nm from the head.
    for (int j = 0; j < count; ++j) {
        const double t = double(j) / count;
        const double shape = 0.35 + 0.65 * std::exp(-std::pow((t - 0.2) / 0.35, 2));
        // Lines are appended, so several bands add to one list and may overlap.
        lines.push_back({b.nm - widthNm * t * t, b.strength * shape});
    }
}

// N is deduced from the array, so any table of heads can be passed without a count.
template <std::size_t N>
std::vector<Line> bandSpectrum(const BandHead (&heads)[N], double widthNm = 7.0, int count = 34)
{
    std::vector<Line> lines;
    for (const BandHead& b : heads)
        addBand(lines, b, widthNm, count);
    return lines;
}

std::vector<Line> hydrogenLines()
{
    // A missing hydrogen element gives an empty list, and the strip is then drawn with no lines.
    const optics::GasElement* h = optics::gasElement(QStringLiteral("H"));
    return h ? linesOf(*h) : std::vector<Line>{};
}

}  // namespace

void slideSpectrumKinds(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width();
    double y = page.title(QCoreApplication::translate("Slides", "Виды спектров испускания")) + 6;

    struct Kind {
        QString heading;
        QString text;
        // kind selects which strip the loop below draws.
        int kind;  // 0 continuous, 1 line, 2 band
    };
    const Kind kinds[] = {
        {QCoreApplication::translate("Slides", "1. Сплошной спектр"),
         QCoreApplication::translate("Slides", "Все длины волн подряд, без промежутков. Его дают раскалённые твёрдые тела, жидкости и "
                        "плотные газы: нить лампы накаливания, Солнце."),
         0},
        {QCoreApplication::translate("Slides", "2. Линейчатый спектр (водород)"),
         QCoreApplication::translate("Slides", "Отдельные яркие линии на тёмном фоне. Его дают атомы разреженного светящегося газа. У "
                        "каждого химического элемента свой набор линий."),
         1},
        {QCoreApplication::translate("Slides", "3. Полосатый спектр (молекулы C₂ в пламени)"),
         QCoreApplication::translate("Slides", "Полосы, каждая из множества близко расположенных линий. Его дают молекулы газа."), 2},
    };
    // The space under the title is split into three equal rows, one per kind, keeping 4 pixels at
    // the bottom.
    const double rowHeight = (page.height() - y - 4) / 3;
    for (const Kind& k : kinds) {
        page.text(QRectF(16, y, w - 32, 18), k.heading, 10.5, true);
        const Scale s{QRectF(16, y + 19, w - 48, 24), 380, 780};
        if (k.kind == 0) {
            continuousStrip(p, s);
        } else if (k.kind == 1) {
            const std::vector<Line> lines = hydrogenLines();
            emissionStrip(p, s, lines, 3);
        } else {
            const std::vector<Line> lines = bandSpectrum(kSwan);
            // Band lines are drawn 1.2 wide rather than 3, because each band packs 34 lines within
            // 7 nm.
            emissionStrip(p, s, lines, 1.2);
        }
        wavelengthAxis(p, s, 10, 50, 9);
        // The text fills the rest of the row below the strip and its axis labels.
        page.text(QRectF(16, s.band.bottom() + 20, w - 32, y + rowHeight - s.band.bottom() - 20), k.text, 9.5);
        y += rowHeight;
    }
}

void slideContinuous(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    double y = page.title(QCoreApplication::translate("Slides", "Сплошной спектр и его источники")) + 8;
    const Scale strip{QRectF(16, y, w - 48, 22), 380, 780};
    continuousStrip(p, strip);
    wavelengthAxis(p, strip, 10, 50, 9);
    // The 26 pixels under the strip leave room for its axis labels.
    y = strip.band.bottom() + 26;

    // Planck curves: the hotter the body, the brighter it glows and the shorter the
    // wavelength of its maximum. One scale for all three.
    const double left = 16, plotRight = w * 0.6;
    page.text(QRectF(left, y, plotRight - left, 18), QCoreApplication::translate("Slides", "Излучение нагретого тела (закон Планка)"), 10,
              true);
    // The plot keeps 112 pixels below it for the Wien formula and its text.
    const QRectF area(left + 6, y + 24, plotRight - left - 16, h - y - 112);
    // The plot's horizontal axis spans 200..2000 nm, far wider than the visible strip.
    const Scale s{area, 200, 2000};
    // The visible range behind the curves.
    p.save();
    // save and restore keep the lowered opacity from reaching the frame and the curves.
    p.setOpacity(0.35);
    // The strip is placed from s.x(380) to s.x(780), so its colours stand at their own wavelengths
    // on the 200..2000 nm axis.
    continuousStrip(p, Scale{QRectF(s.x(380), area.top(), s.x(780) - s.x(380), area.height()), 380, 780});
    p.restore();
    plotFrame(p, area, 200, 2000, 100, 500, 9);
    const double temperatures[] = {6000, 5000, 4000};
    const QColor pens[] = {QColor(40, 60, 200), QColor(30, 130, 60), QColor(190, 40, 30)};
    // Every curve is divided by the 6000 K peak, so that curve reaches the top of the plot and the
    // cooler ones stay below it on the same scale.
    const double top = physics::planck(physics::wienPeakNm(6000), 6000);
    for (int i = 0; i < 3; ++i) {
        const double t = temperatures[i];
        const QPolygonF c = curve(s, [t, top](double nm) { return physics::planck(nm, t) / top; }, 5);
        p.setPen(QPen(pens[i], 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(c);
        const double peak = physics::wienPeakNm(t);
        // The peak dot uses the same normalisation as its curve, so it lies on the curve.
        const QPointF at(s.x(peak), area.bottom() - physics::planck(peak, t) / top * area.height());
        p.setBrush(pens[i]);
        p.drawEllipse(at, 3, 3);
        page.label(QPointF(at.x() + 8, at.y() - 8),
                   QCoreApplication::translate("Slides", "%1 К, максимум %2 нм").arg(int(t)).arg(std::lround(peak)), 9, pens[i]);
    }
    const double below = area.bottom() + 24;
    page.formula(QPointF(left, below), QCoreApplication::translate("Slides", "λ<sub>max</sub>·T ≈ 2,9·10<sup>−3</sup> м·К"), 13.5);
    page.text(QRectF(left, below + 28, plotRight - left, h - below - 30),
              QCoreApplication::translate("Slides", "Чем горячее тело, тем короче волна максимума (закон Вина) и тем ярче свечение."), 9.5);

    // The bodies that give a continuous spectrum, each in the colour it glows with.
    struct Source {
        const char* name;
        double kelvin;
    };
    static constexpr Source kSources[] = {
        {QT_TRANSLATE_NOOP("Slides", "Солнце (его плотные раскалённые газы)"), 5800},
        {QT_TRANSLATE_NOOP("Slides", "нить лампы накаливания"), 2700},
        {QT_TRANSLATE_NOOP("Slides", "расплавленный металл"), 1800},
        {QT_TRANSLATE_NOOP("Slides", "угли в костре"), 1000},
    };
    const double x0 = plotRight + 10;
    // The value page.text returns is added to y, so the list starts 4 pixels below however much
    // height the heading takes.
    const double sourcesTop = y + 4 + page.text(QRectF(x0, y, w - x0 - 8, 64),
                                                QCoreApplication::translate("Slides", "Его дают твёрдые тела, жидкости и плотные газы, "
                                                               "нагретые до высокой температуры:"),
                                                9.5, true);
    double sy = sourcesTop;
    // The height left above a 34-pixel footnote is split evenly between the four sources.
    const double rowH = (h - sourcesTop - 34) / std::size(kSources);
    for (const Source& src : kSources) {
        // Each circle is filled with the colour physics::blackBodyColour gives for the source's
        // temperature.
        const QColor glow = physics::blackBodyColour(src.kelvin);
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x0 + 11, sy + rowH / 2), 10, 10);
        page.text(QRectF(x0 + 26, sy, w - x0 - 32, rowH),
                  // "Солнце, ≈ 5800 К": the source and its temperature.
                  QCoreApplication::translate("Slides", "%1, ≈ %2 К")
                      .arg(QCoreApplication::translate("Slides", src.name))
                      .arg(int(src.kelvin)),
                  9.5, false,
                  kInk, Qt::AlignLeft | Qt::AlignVCenter);
        sy += rowH;
    }
    page.text(QRectF(x0, sy + 2, w - x0 - 8, h - sy - 4),
              QCoreApplication::translate("Slides", "Цвет кружка — цвет свечения."), 9, false, kMuted);
}

void slideBands(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    double y = page.title(QCoreApplication::translate("Slides", "Полосатые спектры молекул")) + 6;
    // The height page.text returns for the introduction, plus 8, moves y down to the first row.
    y += page.text(QRectF(16, y, w - 32, 48),
                   QCoreApplication::translate("Slides", "Атомы в молекуле колеблются и вращаются, поэтому молекулы излучают не отдельные "
                                  "линии, а полосы — группы очень близких линий."),
                   10) + 8;

    struct Row {
        QString label;
        std::vector<Line> lines;
    };
    // Both line lists use bandSpectrum's defaults: 34 lines over 7 nm for each head.
    const Row rows[] = {
        {QCoreApplication::translate("Slides", "Молекулы углерода C₂ — голубое пламя газовой горелки"), bandSpectrum(kSwan)},
        {QCoreApplication::translate("Slides", "Молекулы азота N₂ — разряд в азоте (самые яркие полосы — в ультрафиолете)"),
         bandSpectrum(kNitrogen)},
    };
    for (const Row& r : rows) {
        page.text(QRectF(16, y, w - 32, 18), r.label, 9.5, true);
        const Scale s{QRectF(16, y + 19, w - 48, 30), 380, 780};
        emissionStrip(p, s, r.lines, 1.2);
        wavelengthAxis(p, s, 10, 50, 9);
        // The next row starts 28 pixels below this strip, leaving room for its axis labels.
        y = s.band.bottom() + 28;
    }

    // One band magnified: its lines and the sharp edge where they crowd together.
    page.text(QRectF(16, y, w - 32, 18), QCoreApplication::translate("Slides", "Полоса C₂ у 516,5 нм под увеличением"), 9.5, true);
    // A 15 nm window around the 516.5 nm head, wide enough to show the whole band and narrow
    // enough that single lines can be told apart.
    const Scale zoom{QRectF(16, y + 19, w - 48, 40), 505, 520};
    std::vector<Line> band;
    // A wider and denser band than the defaults: 40 lines over 9 nm. The last line falls at about
    // 516.5 − 9·0.95 ≈ 507.9 nm, still inside the window.
    addBand(band, {516.5, 1.0}, 9.0, 40);
    emissionStrip(p, zoom, band, 1.6);
    // The axis gets 1 and 5 in place of the 10 and 50 used elsewhere, to suit the 15 nm window.
    wavelengthAxis(p, zoom, 1, 5, 9);
    const double headX = zoom.x(516.5);
    // The arrow rises from the label below to 3 pixels right of the head's x, pointing at the band
    // edge.
    arrow(p, QPointF(headX + 40, zoom.band.bottom() + 34), QPointF(headX + 3, zoom.band.bottom() + 4), kInk, 1.5);
    page.text(QRectF(headX + 44, zoom.band.bottom() + 24, w - headX - 50, 36),
              QCoreApplication::translate("Slides", "край полосы (кант)"), 9.5, true);
    // The explanation fills the space to the left of the head, ending 30 pixels before it.
    page.text(QRectF(16, zoom.band.bottom() + 24, headX - 30, h - zoom.band.bottom() - 26),
              QCoreApplication::translate("Slides", "Линии сгущаются к краю полосы и редеют в сторону коротких волн."), 9.5);
}

}  // namespace resources
