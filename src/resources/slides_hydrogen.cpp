// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 9 and 10: the hydrogen atom — its energy levels and series, and the rule
// hν = Eₖ − Eₙ for emission and absorption.
#include "optics/gas_lines.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <QPainterPath>
#include <cmath>

namespace resources {

using namespace slides;

namespace {

QString decimal(double value, int digits)
{
    return QString::number(value, 'f', digits).replace(QLatin1Char('.'), QLatin1Char(',')).replace(
        QLatin1Char('-'), QChar(0x2212));
}

// A visible line's colour, a little darker where the pure colour is faint on paper.
QColor inkFor(double nm)
{
    const QColor c = spectralColour(nm);
    return nm > 540 && nm < 600 ? c.darker(140) : c;
}

}  // namespace

QImage slideHydrogenLevels(QSize size)
{
    Page page(size);
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    const double top = page.title(QStringLiteral("Уровни энергии атома водорода и серии спектра")) + 26;

    // The energy axis: −3.6..0 eV over most of the height, then a break, then n = 1.
    const double axisX = 62, levelLeft = 72, levelRight = 418;
    const double upperTop = top + 6, upperBottom = h - 150;
    const double groundY = h - 104;
    auto yOf = [&](double ev) { return ev <= -3.6 ? groundY : upperTop + (-ev / 3.6) * (upperBottom - upperTop); };

    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(axisX, upperTop - 12), QPointF(axisX, upperBottom + 6));
    p.drawLine(QPointF(axisX, groundY - 14), QPointF(axisX, groundY + 4));
    // The break in the axis.
    for (double dy : {upperBottom + 8, upperBottom + 14}) {
        p.drawLine(QPointF(axisX - 6, dy + 3), QPointF(axisX + 6, dy - 3));
    }
    page.text(QRectF(4, upperTop - 26, 80, 16), QStringLiteral("E, эВ"), 9, true);

    p.setFont(programFont(8.5, false));
    for (int n = 1; n <= 12; ++n) {
        const double ev = physics::hydrogenLevelEv(n);
        const double y = n == 1 ? groundY : yOf(ev);
        const bool labelled = n <= 6;
        p.setPen(QPen(labelled ? kInk : QColor(170, 170, 180), labelled ? 1.4 : 0.8));
        p.drawLine(QPointF(levelLeft, y), QPointF(levelRight, y));
        if (!labelled)
            continue;
        p.setPen(kInk);
        p.drawText(QRectF(levelRight + 4, y - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("n = %1").arg(n));
        if (n <= 4)
            p.drawText(QRectF(4, y - 8, axisX - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                       decimal(ev, n == 1 ? 1 : 2));
    }
    p.setPen(QPen(kInk, 1.4, Qt::DashLine));
    p.drawLine(QPointF(levelLeft, upperTop), QPointF(levelRight, upperTop));
    p.setPen(kInk);
    p.drawText(QRectF(levelRight + 4, upperTop - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("n = ∞"));
    p.drawText(QRectF(4, upperTop - 8, axisX - 8, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    // The series: downward transitions to n = 1, 2 and 3.
    auto levelY = [&](int n) { return n == 1 ? groundY : yOf(physics::hydrogenLevelEv(n)); };
    struct Series {
        int lower;
        double x;
        const char* name;
        QColor colour;
    };
    const Series series[] = {
        {1, 92, "Лайман (УФ)", QColor(110, 80, 170)},
        {2, 196, "Бальмер (видимый)", kInk},
        {3, 330, "Пашен (ИК)", QColor(150, 40, 40)},
    };
    for (const Series& s : series) {
        for (int k = s.lower + 1; k <= s.lower + 4; ++k) {
            const double x = s.x + (k - s.lower - 1) * 22;
            QColor c = s.colour;
            if (s.lower == 2)
                c = inkFor(physics::hydrogenLineNm(2, k));
            arrow(p, QPointF(x, levelY(k)), QPointF(x, levelY(s.lower) - 1), c, 2);
        }
        page.label(QPointF(s.x - 10, levelY(s.lower) + 4), QString::fromUtf8(s.name), 8.5, s.colour);
    }
    // The Balmer wavelengths beside their arrows.
    p.setFont(programFont(8, true));
    for (const physics::BalmerLine& b : physics::kBalmer) {
        const double x = 196 + (b.upper - 3) * 22;
        const double y1 = levelY(b.upper), y2 = levelY(2);
        p.save();
        p.translate(x + 10, (y1 + y2) / 2);
        p.rotate(-90);
        p.setPen(inkFor(b.nm));
        p.drawText(QRectF(-40, -7, 80, 14), Qt::AlignCenter, decimal(b.nm, 1));
        p.restore();
    }

    // The right column: the formula and the visible series.
    const double x0 = 470;
    page.formula(QPointF(x0, top - 6), QStringLiteral("E<sub>n</sub> = −13,6 эВ / n<sup>2</sup>"), 11);
    page.text(QRectF(x0, top + 22, w - x0 - 10, 70),
              QStringLiteral("При переходе с верхнего уровня на нижний атом излучает фотон."), 9.5);
    double y = top + 84;
    page.text(QRectF(x0, y, w - x0 - 10, 20), QStringLiteral("Серия Бальмера:"), 10, true);
    y += 24;
    for (const physics::BalmerLine& b : physics::kBalmer) {
        p.setPen(Qt::NoPen);
        p.setBrush(spectralColour(b.nm));
        p.drawRoundedRect(QRectF(x0, y + 2, 14, 14), 2, 2);
        page.text(QRectF(x0 + 20, y, w - x0 - 24, 18),
                  QString::fromUtf8(b.name) + QStringLiteral("  ") + decimal(b.nm, 1) +
                      QStringLiteral(" нм  (%1 → 2)").arg(b.upper),
                  9.5);
        y += 22;
    }

    // The visible lines of hydrogen on the wavelength scale.
    std::vector<Line> balmer;
    for (const physics::BalmerLine& b : physics::kBalmer)
        balmer.push_back({b.nm, 1.0});
    const Scale s{QRectF(20, h - 62, w - 56, 30), 380, 780};
    page.text(QRectF(20, s.band.top() - 20, w - 40, 18), QStringLiteral("Видимая часть спектра водорода"), 9.5, true);
    emissionStrip(p, s, balmer, 3);
    wavelengthAxis(p, s, 10, 50, 8.5);
    return page.finish();
}

QImage slideHydrogenFormula(QSize size)
{
    Page page(size);
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    double y = page.title(QStringLiteral("Излучение и поглощение света атомом водорода")) + 12;

    const QRectF formulaBox(20, y, 220, 62);
    p.setPen(QPen(kTitleBand, 1.5));
    p.setBrush(QColor(232, 238, 250));
    p.drawRoundedRect(formulaBox, 6, 6);
    const QString main = QStringLiteral("<b>hν = E<sub>k</sub> − E<sub>n</sub></b>");
    const QSizeF mainSize = page.formulaSize(main, 20);
    page.formula(QPointF(formulaBox.center().x() - mainSize.width() / 2, formulaBox.center().y() - mainSize.height() / 2),
                 main, 20);
    page.formula(QPointF(260, y - 2),
                 QStringLiteral("1/λ = R (1/n<sup>2</sup> − 1/k<sup>2</sup>),&nbsp; R ≈ 1,097·10<sup>7</sup> м<sup>−1</sup>"),
                 10.5);
    page.text(QRectF(260, y + 22, w - 270, 44),
              QStringLiteral("n = 1 — серия Лаймана (УФ), n = 2 — Бальмера (видимый свет), n = 3 — Пашена (ИК)"),
              9.5);
    y = formulaBox.bottom() + 14;

    // Two panels: the atom gives off a photon, and the atom takes one in.
    const double panelW = (w - 60) / 2, panelH = 170;
    for (int i = 0; i < 2; ++i) {
        const bool emission = i == 0;
        const QRectF panel(20 + i * (panelW + 20), y, panelW, panelH);
        p.setPen(QPen(QColor(200, 200, 210), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(panel, 6, 6);
        page.text(QRectF(panel.left() + 10, panel.top() + 6, panel.width() - 20, 18),
                  emission ? QStringLiteral("Испускание") : QStringLiteral("Поглощение"), 11, true);
        const double upper = panel.top() + 56, lower = panel.top() + 132;
        const double l = panel.left() + 20, r = panel.left() + panel.width() * 0.55;
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(l, upper), QPointF(r, upper));
        p.drawLine(QPointF(l, lower), QPointF(r, lower));
        page.formula(QPointF(l - 16, upper - 26), QStringLiteral("E<sub>k</sub>"), 11.5);
        page.formula(QPointF(l - 16, lower - 26), QStringLiteral("E<sub>n</sub>"), 11.5);
        const double ex = (l + r) / 2;
        const QColor photonColour = spectralColour(656);
        if (emission) {
            arrow(p, QPointF(ex, upper + 6), QPointF(ex, lower - 8), QColor(40, 60, 160), 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 60, 160));
            p.drawEllipse(QPointF(ex, lower), 6, 6);
            photon(p, QPointF(ex + 16, (upper + lower) / 2), QPointF(panel.right() - 14, (upper + lower) / 2),
                   photonColour);
            page.text(QRectF(ex + 24, (upper + lower) / 2 - 28, panel.right() - ex - 30, 18),
                      QStringLiteral("фотон hν"), 9.5, true);
            page.text(QRectF(panel.left() + 10, lower + 8, panel.width() - 20, 24),
                      QStringLiteral("электрон переходит вниз, атом излучает"), 9, false, kMuted);
        } else {
            arrow(p, QPointF(ex, lower - 6), QPointF(ex, upper + 8), QColor(40, 60, 160), 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 60, 160));
            p.drawEllipse(QPointF(ex, upper), 6, 6);
            photon(p, QPointF(panel.right() - 14, (upper + lower) / 2), QPointF(ex + 14, (upper + lower) / 2),
                   photonColour);
            page.text(QRectF(ex + 24, (upper + lower) / 2 - 28, panel.right() - ex - 30, 18),
                      QStringLiteral("фотон hν"), 9.5, true);
            page.text(QRectF(panel.left() + 10, lower + 8, panel.width() - 20, 24),
                      QStringLiteral("атом поглощает фотон, электрон переходит вверх"), 9, false, kMuted);
        }
    }
    y += panelH + 20;

    // Emission and absorption spectra of hydrogen: the lines stand at the same places.
    const optics::GasElement* hydrogen = optics::gasElement(QStringLiteral("H"));
    const std::vector<Line> lines = hydrogen ? linesOf(*hydrogen) : std::vector<Line>{};
    const double labelW = 150;
    const Scale emission{QRectF(20 + labelW, y, w - 56 - labelW, 36), 380, 780};
    const Scale absorption{QRectF(20 + labelW, y + 44, w - 56 - labelW, 36), 380, 780};
    page.text(QRectF(20, y, labelW - 8, 36), QStringLiteral("Спектр испускания"), 9.5, true, kInk, Qt::AlignVCenter);
    page.text(QRectF(20, y + 44, labelW - 8, 36), QStringLiteral("Спектр поглощения"), 9.5, true, kInk,
              Qt::AlignVCenter);
    emissionStrip(p, emission, lines, 3);
    absorptionStrip(p, absorption, lines, 3);
    wavelengthAxis(p, absorption, 10, 50, 8.5);
    page.text(QRectF(20, absorption.band.bottom() + 24, w - 40, h - absorption.band.bottom() - 26),
              QStringLiteral("Атом поглощает свет тех же длин волн, которые сам излучает. Тёмные линии Бальмера видны, "
                             "когда белый свет проходит через водород холоднее источника, но горячий, с атомами на "
                             "уровне n = 2, как в атмосфере звезды. В холодном водороде атомы на уровне n = 1 "
                             "поглощают только ультрафиолет (серия Лаймана)."),
              10);
    return page.finish();
}

}  // namespace resources
