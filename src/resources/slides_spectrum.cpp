// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 1 to 3: the visible spectrum, its colour bands and the eye's sensitivity.
#include "optics/colour_model.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <span>

namespace resources {

using namespace slides;

QImage slideVisibleSpectrum(QSize size)
{
    Page page(size);
    QPainter& p = page.p();
    const double w = page.width();
    double y = page.title(QStringLiteral("Спектр видимого света")) + 10;
    y += page.text(QRectF(20, y, w - 40, 60),
                   QStringLiteral("Белый свет — смесь волн разной длины. Глаз человека видит свет с длиной волны "
                                  "примерно от 380 до 780 нм (1 нм = 0,000 000 001 м)."),
                   11) + 34;

    const Scale s{QRectF(30, y, w - 70, 150), 350, 800};
    // Where the eye stops seeing: the invisible ends on either side.
    p.setPen(QPen(kMuted, 1.2));
    const double top = y - 8;
    auto bracket = [&](double from, double to, const QString& label, int align) {
        p.drawLine(QPointF(s.x(from), top), QPointF(s.x(to), top));
        p.drawLine(QPointF(s.x(from), top), QPointF(s.x(from), top + 5));
        p.drawLine(QPointF(s.x(to), top), QPointF(s.x(to), top + 5));
        p.setFont(programFont(10, false));
        p.drawText(QRectF(s.x(from), top - 20, s.x(to) - s.x(from), 18), align | Qt::AlignBottom, label);
    };
    bracket(380, 780, QStringLiteral("видимый свет"), Qt::AlignHCenter);
    p.setFont(programFont(10, false));
    p.drawText(QRectF(s.x(350), top - 20, 160, 18), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("← ультрафиолет"));
    p.drawText(QRectF(s.x(800) - 160, top - 20, 160, 18), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("инфракрасное →"));
    continuousStrip(p, s);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(s.band);
    wavelengthAxis(p, s, 10, 50, 10);
    y = s.band.bottom() + 34;
    y += page.text(QRectF(20, y, w - 40, 40),
                   QStringLiteral("Частота ν = c / λ: от 790 ТГц (фиолетовый, 380 нм) до 385 ТГц (красный, 780 нм)."),
                   10.5) + 12;

    // A prism splits a white ray into the spectrum: violet bends most, red least.
    const double h = page.height();
    const QPointF apex(110, y + 4), left(60, h - 14), right(160, h - 14);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(210, 225, 240));
    p.drawPolygon(QPolygonF{apex, right, left});
    const QPointF entry(86, (apex.y() + left.y()) / 2 + 6);
    p.setPen(QPen(QColor(120, 120, 120), 4));
    p.drawLine(QPointF(10, entry.y() - 20), entry);
    const QPointF exit(133, entry.y() + 4);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawLine(entry, exit);
    for (int i = 0; i < 7; ++i) {
        const double nm = 680 - i * 45.0;
        p.setPen(QPen(spectralColour(nm), 3));
        p.drawLine(exit, QPointF(225, exit.y() - 10 + i * 9));
    }
    page.text(QRectF(245, y, w - 265, h - y - 8),
              QStringLiteral("Призма разлагает белый свет в спектр. Фиолетовые лучи преломляются сильнее всего, "
                             "красные — слабее всего. Цвета идут без промежутков, один переходит в другой."),
              10.5);
    return page.finish();
}

QImage slideColourBands(QSize size)
{
    // The colour names of the visible spectrum as every window of the program gives them
    // (school physics reference tables); where one colour turns into the next is a
    // convention, the order is not.
    const std::span<const optics::BandRange> bands = optics::colourBands();

    Page page(size);
    QPainter& p = page.p();
    const double w = page.width();
    double y = page.title(QStringLiteral("Цвета спектра и длины волн")) + 68;
    const Scale s{QRectF(30, y, w - 66, 100), 380, 760};

    continuousStrip(p, s);
    p.setFont(programFont(10));
    const QFontMetricsF metrics(p.font());
    // Each name goes into the lowest row where it fits: inside its bracket on the first
    // row, else on a higher row clear of the names already there.
    std::vector<std::vector<std::pair<double, double>>> taken(3);
    for (const optics::BandRange& b : bands) {
        const QString name = QString::fromUtf8(b.name);
        const double x1 = s.x(b.fromNm), x2 = s.x(b.toNm);
        if (b.fromNm > 380) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
            p.drawLine(QPointF(x1, s.band.top()), QPointF(x1, s.band.bottom()));
        }
        const double half = metrics.horizontalAdvance(name) / 2 + 4;
        const double centre = (x1 + x2) / 2;
        std::size_t level = 0;
        for (; level < taken.size(); ++level) {
            if (level == 0 && 2 * half - 8 >= x2 - x1 - 2)
                continue;
            bool clear = true;
            for (auto [l, r] : taken[level])
                clear = clear && (centre + half < l || centre - half > r);
            if (clear)
                break;
        }
        level = std::min(level, taken.size() - 1);
        taken[level].push_back({centre - half, centre + half});
        const double row = s.band.top() - 22 - 20.0 * level;
        p.setPen(QPen(kMuted, 1));
        p.drawLine(QPointF(x1 + 1, s.band.top() - 4), QPointF(x2 - 1, s.band.top() - 4));
        p.drawLine(QPointF((x1 + x2) / 2, s.band.top() - 4), QPointF((x1 + x2) / 2, row + 17));
        p.setPen(kInk);
        p.drawText(QRectF((x1 + x2) / 2 - 60, row, 120, 17), Qt::AlignCenter, name);
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(s.band);
    wavelengthAxis(p, s, 10, 50, 10);

    // A legend: each colour with its range in nanometres.
    y = s.band.bottom() + 36;
    const double cell = (w - 40) / bands.size();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const optics::BandRange& b = bands[i];
        const double x = 20 + i * cell;
        p.setPen(Qt::NoPen);
        p.setBrush(spectralColour(b.typicalNm));
        p.drawRoundedRect(QRectF(x + 4, y, cell - 8, 16), 3, 3);
        page.text(QRectF(x, y + 20, cell, 18), QString::fromUtf8(b.name), 9.5, true, kInk,
                  Qt::AlignHCenter | Qt::AlignTop);
        page.text(QRectF(x, y + 38, cell, 18), QStringLiteral("%1–%2 нм").arg(b.fromNm).arg(b.toNm), 9, false, kMuted,
                  Qt::AlignHCenter | Qt::AlignTop);
    }

    // The rainbow's mnemonic: the first letters name the colours in order.
    y += 66;
    page.text(QRectF(20, y, w - 40, 20), QStringLiteral("Порядок цветов помогает запомнить фраза:"), 10.5);
    const QRectF box(20, y + 22, w - 40, std::min(56.0, page.height() - y - 30));
    p.setPen(Qt::NoPen);
    p.setBrush(kTitleBand);
    p.drawRoundedRect(box, 6, 6);
    QString html;
    static const char* const kWords[] = {"Каждый", "Охотник", "Желает", "Знать,", "Где", "Сидит", "Фазан"};
    for (int i = 0; i < 7; ++i) {
        const QString word = QString::fromUtf8(kWords[i]);
        // The bands from red to violet, lightened where the pure colour is too dark on navy.
        const optics::BandRange& b = bands[6 - i];
        const QColor c = spectralColour(b.typicalNm).lighter(i >= 5 ? 170 : 100);
        html += QStringLiteral("<b><span style=\"color:%1\">%2</span></b>%3 ").arg(c.name(), word.left(1), word.mid(1));
    }
    const QSizeF used = page.formulaSize(html, 13);
    page.formula(QPointF(box.center().x() - used.width() / 2, box.center().y() - used.height() / 2), html, 13,
                 Qt::white);
    return page.finish();
}

QImage slideSensitivity(QSize size)
{
    Page page(size);
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    const double top = page.title(QStringLiteral("Чувствительность к свету"), 9.5) + 22;
    const QRectF area(14, top, w - 28, h - top - 62);
    const Scale s = plotFrame(p, area, 350, 1100, 50, 250, 7.5);

    // The visible part of the scale, as a thin strip along the axis.
    continuousStrip(p, Scale{QRectF(s.x(380), area.bottom() - 6, s.x(780) - s.x(380), 6), 380, 780});

    const QPolygonF eye = curve(s, [](double nm) { return photopic(nm); });
    fillUnderCurve(p, s, eye);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(eye);
    const QPolygonF sensor = curve(s, physics::siliconResponse, 5);
    p.setPen(QPen(QColor(180, 30, 30), 1.8, Qt::DashLine));
    p.drawPolyline(sensor);

    p.setPen(QPen(kMuted, 1, Qt::DotLine));
    p.drawLine(QPointF(s.x(555), area.top() - 2), QPointF(s.x(555), area.bottom()));
    page.text(QRectF(s.x(555) - 40, area.top() - 20, 80, 14), QStringLiteral("555 нм"), 8, true, kInk,
              Qt::AlignHCenter);
    page.text(QRectF(s.x(600), area.top() + 16, 70, 14), QStringLiteral("глаз"), 8, true, kInk);
    page.text(QRectF(s.x(760), area.top() + area.height() * 0.45, s.x(1100) - s.x(760), 28),
              QStringLiteral("фотодиод\n(кремний)"), 8, true, QColor(180, 30, 30), Qt::AlignHCenter);
    page.text(QRectF(8, area.bottom() + 20, w - 16, h - area.bottom() - 20),
              QStringLiteral("Глаз лучше всего видит зелёный свет 555 нм. Кремниевый датчик сильнее всего "
                             "чувствует ИК-свет около 950 нм."),
              7.5, false, kInk, Qt::AlignHCenter | Qt::AlignTop);
    return page.finish();
}

}  // namespace resources
