// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 1 to 3: the visible spectrum, its colour bands and the eye's sensitivity.
#include "optics/colour_model.h"
#include "optics/prism.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <span>

namespace resources {

using namespace slides;

namespace {

// White light through a prism, traced by Snell's law at both faces (optics/prism.h):
// the light bends towards the base, violet most and red least. `apex` is the prism's
// top, `side` the length of its sides; the colours run on to x = fanEnd.
void prismPicture(Page& page, QPointF apex, double side, double lightFromX, double fanEnd)
{
    QPainter& p = page.p();
    const double h = side * std::sqrt(3.0) / 2;
    const optics::Prism prism{apex, apex + QPointF(-side / 2, h), apex + QPointF(side / 2, h)};
    const QPointF entry = (prism.apex + prism.entryCorner) / 2;
    const QPointF white =
        optics::leastDeviationDirection(prism, optics::kPictureGlass.index(optics::kSodiumDNm));

    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(210, 225, 240));
    p.drawPolygon(QPolygonF{prism.apex, prism.exitCorner, prism.entryCorner});
    // White light on white paper: a light line with a grey edge.
    const QPointF from = optics::pointAtX(entry, white, lightFromX);
    p.setPen(QPen(QColor(110, 110, 110), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, entry);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, entry);
    for (double nm : {700.0, 620.0, 585.0, 540.0, 495.0, 460.0, 420.0}) {
        const auto ray = optics::traceThroughPrism(prism, entry, white, optics::kPictureGlass.index(nm));
        if (!ray)
            continue;
        p.setPen(QPen(spectralColour(nm), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(ray->entry, ray->exit);
        p.drawLine(ray->exit, optics::pointAtX(ray->exit, ray->outside, fanEnd));
    }
}

}  // namespace

void slideVisibleSpectrum(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width();
    double y = page.title(QCoreApplication::translate("Slides", "Спектр видимого света")) + 6;
    y += page.text(QRectF(16, y, w - 32, 40),
                   QCoreApplication::translate("Slides", "Белый свет — смесь волн разной длины. Глаз видит свет с длиной волны "
                                  "примерно от 380 до 780 нм (1 нм = 10⁻⁹ м)."),
                   10) + 26;

    const Scale s{QRectF(24, y, w - 58, 56), 350, 800};
    // Where the eye stops seeing: the invisible ends on either side.
    p.setPen(QPen(kMuted, 1.2));
    const double top = y - 6;
    const double from = s.x(kVisibleFromNm), to = s.x(kVisibleToNm);
    p.drawLine(QPointF(from, top), QPointF(to, top));
    p.drawLine(QPointF(from, top), QPointF(from, top + 5));
    p.drawLine(QPointF(to, top), QPointF(to, top + 5));
    p.setFont(programFont(9.5, false));
    const QRectF labels(s.x(350), top - 19, s.x(800) - s.x(350), 17);
    p.drawText(labels, Qt::AlignHCenter | Qt::AlignBottom, QCoreApplication::translate("Slides", "видимый свет"));
    p.drawText(labels, Qt::AlignLeft | Qt::AlignBottom, QCoreApplication::translate("Slides", "← ультрафиолет"));
    p.drawText(labels, Qt::AlignRight | Qt::AlignBottom, QCoreApplication::translate("Slides", "инфракрасное →"));
    continuousStrip(p, s);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(s.band);
    wavelengthAxis(p, s, 10, 50, 9);
    y = s.band.bottom() + 26;
    y += page.text(QRectF(16, y, w - 32, 36),
                   QCoreApplication::translate("Slides", "Частота ν = c / λ: от 790 ТГц (380 нм) до 385 ТГц (780 нм)."), 10) + 6;

    const double h = page.height();
    const double side = h - y - 14;
    prismPicture(page, QPointF(118, y + 4), side, 8, 262);
    page.text(QRectF(278, y + 4, w - 292, h - y - 10),
              QCoreApplication::translate("Slides", "Призма разлагает белый свет в спектр. Каждая грань преломляет свет; фиолетовые "
                             "лучи отклоняются к основанию сильнее всего, красные — слабее всего."),
              10);
}

void slideColourBands(Page& page)
{
    // The colour names of the visible spectrum as every window of the program gives them
    // (school physics reference tables); where one colour turns into the next is a
    // convention, the order is not.
    const std::span<const optics::BandRange> bands = optics::colourBands();

    QPainter& p = page.p();
    const double w = page.width();
    double y = page.title(QCoreApplication::translate("Slides", "Цвета спектра и длины волн")) + 66;
    const Scale s{QRectF(24, y, w - 54, 78), 380, 760};

    continuousStrip(p, s);
    p.setFont(programFont(9.5));
    const QFontMetricsF metrics(p.font());
    // Each name goes into the lowest row where it fits: inside its bracket on the first
    // row, else on a higher row clear of the names already there.
    std::vector<std::vector<std::pair<double, double>>> taken(3);
    for (const optics::BandRange& b : bands) {
        const QString name = QCoreApplication::translate("Colours", b.name);  // the band table's context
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
    wavelengthAxis(p, s, 10, 50, 9);

    // A legend: each colour's range in nanometres under a patch of the colour.
    y = s.band.bottom() + 30;
    page.text(QRectF(16, y, w - 32, 18), QCoreApplication::translate("Slides", "Границы цветов, нм:"), 9.5, true);
    y += 20;
    const double cell = (w - 32) / bands.size();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const optics::BandRange& b = bands[i];
        const double x = 16 + i * cell;
        p.setPen(Qt::NoPen);
        p.setBrush(spectralColour(b.typicalNm));
        p.drawRoundedRect(QRectF(x + 4, y, cell - 8, 12), 3, 3);
        page.text(QRectF(x, y + 14, cell, 18), QStringLiteral("%1–%2").arg(b.fromNm).arg(b.toNm), 9.5, false, kInk,
                  Qt::AlignHCenter | Qt::AlignTop);
    }

    // The rainbow's mnemonic: the first letters name the colours in order.
    y += 40;
    page.text(QRectF(16, y, w - 32, 20), QCoreApplication::translate("Slides", "Порядок цветов помогает запомнить фраза:"), 10);
    const QRectF box(16, y + 22, w - 32, std::min(48.0, page.height() - y - 28));
    p.setPen(Qt::NoPen);
    p.setBrush(kTitleBand);
    p.drawRoundedRect(box, 6, 6);
    QString html;
    static const char* const kWords[] = {QT_TRANSLATE_NOOP("Slides", "Каждый"), QT_TRANSLATE_NOOP("Slides", "Охотник"), QT_TRANSLATE_NOOP("Slides", "Желает"), QT_TRANSLATE_NOOP("Slides", "Знать,"), QT_TRANSLATE_NOOP("Slides", "Где"), QT_TRANSLATE_NOOP("Slides", "Сидит"), QT_TRANSLATE_NOOP("Slides", "Фазан")};
    for (int i = 0; i < 7; ++i) {
        const QString word = QCoreApplication::translate("Slides", kWords[i]);
        // The bands from red to violet, lightened where the pure colour would not read on navy.
        const optics::BandRange& b = bands[6 - i];
        const QColor c = QColor(optics::lightenedForContrast(spectralColour(b.typicalNm).rgb(), kTitleBand.rgb(),
                                                               optics::kTextContrast));
        html += QStringLiteral("<b><span style=\"color:%1\">%2</span></b>%3 ").arg(c.name(), word.left(1), word.mid(1));
    }
    const QSizeF used = page.formulaSize(html, 12.5);
    page.formula(QPointF(box.center().x() - used.width() / 2, box.center().y() - used.height() / 2), html, 12.5,
                 Qt::white);
}

void slideSensitivity(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    const double top = page.title(QCoreApplication::translate("Slides", "Чувствительность глаза и датчика к свету")) + 24;
    const QRectF area(24, top, w - 60, h - top - 70);
    const Scale s = plotFrame(p, area, 350, 1100, 50, 250, 9);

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
    page.text(QRectF(s.x(555) - 40, area.top() - 20, 80, 18), QCoreApplication::translate("Slides", "555 нм"), 9.5, true, kInk,
              Qt::AlignHCenter);
    page.text(QRectF(s.x(600), area.top() + 16, 70, 18), QCoreApplication::translate("Slides", "глаз"), 10, true, kInk);
    page.text(QRectF(s.x(760), area.top() + area.height() * 0.45, s.x(1100) - s.x(760), 40),
              QCoreApplication::translate("Slides", "фотодиод\n(кремний)"), 10, true, QColor(180, 30, 30), Qt::AlignHCenter);
    page.text(QRectF(16, area.bottom() + 24, w - 32, h - area.bottom() - 26),
              QCoreApplication::translate("Slides", "Глаз лучше всего видит зелёный свет 555 нм. Кремниевый датчик сильнее всего "
                             "чувствует невидимый инфракрасный свет около 950 нм."),
              10, false, kInk, Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace resources
