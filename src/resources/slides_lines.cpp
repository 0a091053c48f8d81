// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 7, 8 and 11: line spectra of elements on one wavelength scale. The gases of
// the spectra window come from its line table, so that slide and lab show the same lines.
#include "optics/gas_lines.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <functional>

namespace resources {

using namespace slides;

namespace {

struct Row {
    QString symbol;
    QString name;
    std::vector<Line> lines;
};

Row gasRow(const char* symbol)
{
    const QString s = QString::fromLatin1(symbol);
    const optics::GasElement* e = optics::gasElement(s);
    if (!e)
        return {s, QString(), {}};
    return {s, e->shownName(), linesOf(*e)};
}

// Rows of emission strips with a label column on the left and one wavelength axis
// under the last row; light grid lines every 50 nm tie the rows to the axis.
void lineRows(Page& page, double top, double bottom, const std::vector<Row>& rows, double labelWidth,
              const std::function<void(const Row&, const QRectF&)>& drawLabel)
{
    QPainter& p = page.p();
    const double left = 20 + labelWidth;
    const double right = page.width() - 36;
    const double rowHeight = (bottom - top - 24) / rows.size();
    const double strip = std::min(46.0, rowHeight * 0.56);
    const double last = top + rows.size() * rowHeight - (rowHeight - strip) / 2;
    const Scale whole{QRectF(left, top, right - left, last - top), 380, 780};
    p.setPen(QPen(QColor(190, 190, 200), 1, Qt::DotLine));
    for (int nm = 400; nm <= 750; nm += 50)
        p.drawLine(QPointF(whole.x(nm), top), QPointF(whole.x(nm), last));
    double y = top;
    for (const Row& r : rows) {
        const Scale s{QRectF(left, y + (rowHeight - strip) / 2, right - left, strip), 380, 780};
        emissionStrip(p, s, r.lines, 2.5);
        drawLabel(r, QRectF(14, y, labelWidth - 4, rowHeight));
        y += rowHeight;
    }
    wavelengthAxis(p, whole, 10, 50, 9);
}

void symbolLabel(Page& page, const Row& r, const QRectF& box)
{
    page.text(QRectF(box.left(), box.center().y() - 18, box.width(), 20), r.symbol, 13, true);
    page.text(QRectF(box.left(), box.center().y() + 1, box.width(), 18), r.name, 9, false, kMuted);
}

}  // namespace

void slideLineExamples(Page& page)
{
    double y = page.title(QCoreApplication::translate("Slides", "Линейчатые спектры испускания")) + 8;
    y += page.text(QRectF(20, y, page.width() - 40, 40),
                   QCoreApplication::translate("Slides", "Каждый химический элемент излучает свой набор линий — это его «паспорт»."), 10.5) +
         8;
    std::vector<Row> rows;
    for (const char* s : {"H", "He", "Na", "Kr", "Ne", "Ar"})
        rows.push_back(gasRow(s));
    lineRows(page, y, page.height() - 8, rows, 82,
             [&page](const Row& r, const QRectF& box) { symbolLabel(page, r, box); });
}

void slideFurtherElements(Page& page)
{
    // Lithium, potassium and copper: their brightest visible lines (NIST Atomic
    // Spectra Database, rounded to 0.1 nm) — the lines that colour a flame red (Li),
    // violet (K) or green (Cu).
    struct Extra {
        const char* symbol;
        const char* name;
        std::vector<Line> lines;
    };
    const Extra extras[] = {
        {"Li", QT_TRANSLATE_NOOP("Slides", "литий"), {{670.8, 1.0}, {610.4, 0.6}, {460.3, 0.35}}},
        {"K", QT_TRANSLATE_NOOP("Slides", "калий"), {{766.5, 1.0}, {769.9, 0.9}, {404.4, 0.6}, {404.7, 0.5}}},
        {"Cu", QT_TRANSLATE_NOOP("Slides", "медь"), {{510.6, 0.9}, {515.3, 1.0}, {521.8, 1.0}, {578.2, 0.7}}},
    };
    double y = page.title(QCoreApplication::translate("Slides", "Линейчатые спектры других элементов")) + 8;
    y += page.text(QRectF(20, y, page.width() - 40, 40),
                   QCoreApplication::translate("Slides", "Пары металлов в пламени или в разряде тоже дают линейчатые спектры. Литий "
                                  "окрашивает пламя в красный цвет, калий — в фиолетовый, медь — в зелёный."),
                   10) +
         8;
    std::vector<Row> rows;
    for (const char* s : {"Hg", "Mg", "Ca"})
        rows.push_back(gasRow(s));
    for (const Extra& e : extras)
        rows.push_back({QString::fromLatin1(e.symbol), QCoreApplication::translate("Slides", e.name), e.lines});
    lineRows(page, y, page.height() - 8, rows, 82,
             [&page](const Row& r, const QRectF& box) { symbolLabel(page, r, box); });
}

void slideNobleGases(Page& page)
{
    // The glow of each gas in a discharge tube as the eye sees it.
    struct Tube {
        const char* symbol;
        QColor glow;
    };
    static const Tube kTubes[] = {
        {"He", QColor(255, 190, 170)},
        {"Ne", QColor(255, 90, 40)},
        {"Ar", QColor(185, 120, 255)},
        {"Kr", QColor(225, 225, 255)},
    };
    QPainter& p = page.p();
    double y = page.title(QCoreApplication::translate("Slides", "Спектры инертных газов")) + 8;
    y += page.text(QRectF(20, y, page.width() - 40, 40),
                   QCoreApplication::translate("Slides", "В газоразрядной трубке инертный газ светится своим цветом: этот цвет складывается "
                                  "из линий его спектра. Такие трубки светятся в рекламе."),
                   10) +
         8;
    std::vector<Row> rows;
    for (const Tube& t : kTubes)
        rows.push_back(gasRow(t.symbol));
    lineRows(page, y, page.height() - 8, rows, 128, [&](const Row& r, const QRectF& box) {
        QColor glow = Qt::white;
        for (const Tube& t : kTubes)
            if (r.symbol == QLatin1String(t.symbol))
                glow = t.glow;
        // A discharge tube: glass, two electrodes, the glowing gas between them.
        const QRectF tube(box.left(), box.center().y() - 9, 58, 18);
        p.setPen(QPen(QColor(120, 120, 130), 1));
        p.setBrush(QColor(60, 60, 70));
        p.drawRect(QRectF(tube.left() - 5, tube.center().y() - 4, 6, 8));
        p.drawRect(QRectF(tube.right() - 1, tube.center().y() - 4, 6, 8));
        p.setBrush(glow);
        p.drawRoundedRect(tube, 8, 8);
        page.text(QRectF(tube.right() + 10, box.center().y() - 18, box.width() - tube.width() - 10, 20), r.symbol, 13,
                  true);
        page.text(QRectF(tube.right() + 10, box.center().y() + 1, box.width() - tube.width() - 10, 18), r.name, 9,
                  false, kMuted);
    });
}

}  // namespace resources
