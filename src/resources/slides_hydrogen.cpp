// SPDX-License-Identifier: GPL-3.0-or-later
// Slides 9 and 10: the hydrogen atom — its energy levels and series, and the rule
// hν = Eₖ − Eₙ for emission and absorption.
#include "optics/gas_lines.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "resources/slides.h"
#include "resources/slides_kit.h"
#include "resources/slides_physics.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <cmath>

namespace resources {

using namespace slides;

namespace {

// A printed slide sets a negative energy with the typographic minus sign.
QString decimal(double value, int digits)
{
    // Every hyphen in the formatted number becomes U+2212, so a negative level prints with the
    // same minus sign the slide's formulas use.
    return num::toText(value, num::decimalPlaces(digits)).replace(QLatin1Char('-'), QChar(0x2212));
}

// A visible line's colour, a little darker where the pure colour is faint on paper.
QColor inkFor(double nm)
{
    // darker(140) divides the brightness by 1.4. Only wavelengths strictly between 540 and 600 nm
    // are darkened: a line at 589 nm is darkened, while one at 656 nm keeps its pure colour.
    const QColor c = spectralColour(nm);
    return nm > 540 && nm < 600 ? c.darker(140) : c;
}

}  // namespace

void slideHydrogenLevels(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    // The value page.title returns is used as a y, and the drawing starts 26 pixels below it.
    const double top = page.title(QCoreApplication::translate("Slides", "Уровни энергии атома водорода")) + 26;

    // The energy axis: −3.6..0 eV over most of the height, then a break, then n = 1.
    const double axisX = 58, levelLeft = 66, levelRight = 310;
    const double upperTop = top + 6, upperBottom = h - 138;
    const double groundY = h - 96;
    // Energies from 0 down to −3.6 eV map linearly from upperTop to upperBottom, and anything at
    // or below −3.6 eV jumps to groundY below the break. For example, −1.8 eV lands halfway
    // between upperTop and upperBottom.
    auto yOf = [&](double ev) { return ev <= -3.6 ? groundY : upperTop + (-ev / 3.6) * (upperBottom - upperTop); };

    p.setPen(QPen(kInk, 1.2));
    // The axis is drawn in two pieces, leaving a gap from upperBottom + 6 to groundY − 14 where
    // the break marks go.
    p.drawLine(QPointF(axisX, upperTop - 12), QPointF(axisX, upperBottom + 6));
    p.drawLine(QPointF(axisX, groundY - 14), QPointF(axisX, groundY + 4));
    // The break in the axis.
    for (double dy : {upperBottom + 8, upperBottom + 14}) {
        p.drawLine(QPointF(axisX - 6, dy + 3), QPointF(axisX + 6, dy - 3));
    }
    page.text(QRectF(4, upperTop - 26, 80, 18), QCoreApplication::translate("Slides", "E, эВ"), 9, true);

    p.setFont(programFont(9, false));
    // Twelve levels are drawn, but only n = 1..4 get a thick line and labels; the higher levels
    // crowd towards 0 eV and stay thin and grey.
    for (int n = 1; n <= 12; ++n) {
        const double ev = physics::hydrogenLevelEv(n);
        // n = 1 is placed at groundY directly rather than through yOf.
        const double y = n == 1 ? groundY : yOf(ev);
        const bool labelled = n <= 4;
        p.setPen(QPen(labelled ? kInk : QColor(170, 170, 180), labelled ? 1.4 : 0.8));
        p.drawLine(QPointF(levelLeft, y), QPointF(levelRight, y));
        if (!labelled)
            continue;
        p.setPen(kInk);
        p.drawText(QRectF(levelRight + 4, y - 8, 44, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("n = %1").arg(n));
        // The ground level shows one decimal place, the others two.
        p.drawText(QRectF(2, y - 8, axisX - 6, 16), Qt::AlignRight | Qt::AlignVCenter, decimal(ev, n == 1 ? 1 : 2));
    }
    // The dashed line sits at upperTop, where yOf puts 0 eV, and is labelled n = ∞.
    p.setPen(QPen(kInk, 1.4, Qt::DashLine));
    p.drawLine(QPointF(levelLeft, upperTop), QPointF(levelRight, upperTop));
    p.setPen(kInk);
    p.drawText(QRectF(levelRight + 4, upperTop - 8, 44, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("n = ∞"));
    p.drawText(QRectF(2, upperTop - 8, axisX - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    // The series: downward transitions to n = 1, 2 and 3.
    auto levelY = [&](int n) { return n == 1 ? groundY : yOf(physics::hydrogenLevelEv(n)); };
    struct Series {
        int lower;
        double x;
        const char* name;
        QColor colour;
    };
    constexpr double kArrowStep = 16;
    const Series series[] = {
        {1, 80, QT_TRANSLATE_NOOP("Slides", "Лайман (УФ)"), QColor(110, 80, 170)},
        {2, 160, QT_TRANSLATE_NOOP("Slides", "Бальмер (видимый)"), kInk},
        {3, 246, QT_TRANSLATE_NOOP("Slides", "Пашен (ИК)"), QColor(150, 40, 40)},
    };
    for (const Series& s : series) {
        // Each series draws four arrows, for k = lower + 1 to lower + 4, spaced kArrowStep apart.
        // Balmer starts at x = 160, so its arrows stand at 160, 176, 192 and 208 for k = 3..6.
        for (int k = s.lower + 1; k <= s.lower + 4; ++k) {
            const double x = s.x + (k - s.lower - 1) * kArrowStep;
            QColor c = s.colour;
            // Only the Balmer arrows take the colour of their own line, through inkFor and the
            // wavelength physics::hydrogenLineNm gives for the jump; the other two series keep
            // their fixed colour.
            if (s.lower == 2)
                c = inkFor(physics::hydrogenLineNm(2, k));
            // The arrow stops one pixel above the lower level so that its head does not cover the
            // level line.
            arrow(p, QPointF(x, levelY(k)), QPointF(x, levelY(s.lower) - 1), c, 2);
        }
        // QT_TRANSLATE_NOOP only marks the names, so they are translated here when drawn. The
        // label uses the series colour, which is kInk for Balmer.
        page.label(QPointF(s.x - 10, levelY(s.lower) + 3), QCoreApplication::translate("Slides", s.name), 9, s.colour);
    }

    // The right column: the formula and the visible series with its wavelengths.
    const double x0 = 366;
    page.formula(QPointF(x0, top - 10), QCoreApplication::translate("Slides", "E<sub>n</sub> = −13,6 эВ / n<sup>2</sup>"), 13.5);
    page.text(QRectF(x0, top + 22, w - x0 - 8, 54),
              QCoreApplication::translate("Slides", "Переходя на нижний уровень, атом излучает фотон."), 9.5);
    double y = top + 70;
    page.text(QRectF(x0, y, w - x0 - 8, 20), QCoreApplication::translate("Slides", "Серия Бальмера:"), 10, true);
    y += 22;
    // One row per entry of physics::kBalmer, 20 pixels apart, with a swatch of the line's colour
    // beside its text.
    for (const physics::BalmerLine& b : physics::kBalmer) {
        p.setPen(Qt::NoPen);
        p.setBrush(spectralColour(b.nm));
        p.drawRoundedRect(QRectF(x0, y + 2, 14, 14), 2, 2);
        // The two-argument arg fills %1 and %2, and the following arg(b.upper) fills %3.
        page.text(QRectF(x0 + 20, y, w - x0 - 26, 18),
                  // "Hα  656,3 нм  (3 → 2)": the line, its wavelength and the levels of its jump.
                  QCoreApplication::translate("Slides", "%1  %2 нм  (%3 → 2)")
                      .arg(QCoreApplication::translate("Slides", b.name), decimal(b.nm, 1))
                      .arg(b.upper),
                  9.5);
        y += 20;
    }

    // The visible lines of hydrogen on the wavelength scale.
    std::vector<Line> balmer;
    for (const physics::BalmerLine& b : physics::kBalmer)
        balmer.push_back({b.nm, 1.0});
    // 380..780 nm, the same span the strips on slides 4 to 6 use.
    const Scale s{QRectF(16, h - 50, w - 48, 22), 380, 780};
    page.text(QRectF(16, s.band.top() - 19, w - 32, 18), QCoreApplication::translate("Slides", "Видимая часть спектра водорода"), 9.5, true);
    emissionStrip(p, s, balmer, 3);
    wavelengthAxis(p, s, 10, 50, 9);
}

void slideHydrogenFormula(Page& page)
{
    QPainter& p = page.p();
    const double w = page.width(), h = page.height();
    double y = page.title(QCoreApplication::translate("Slides", "Излучение и поглощение света атомом")) + 10;

    const QRectF formulaBox(16, y, 210, 58);
    p.setPen(QPen(kTitleBand, 1.5));
    p.setBrush(QColor(232, 238, 250));
    p.drawRoundedRect(formulaBox, 6, 6);
    const QString main = QStringLiteral("<b>hν = E<sub>k</sub> − E<sub>n</sub></b>");
    // The formula is measured first so that it can be centred in the box both across and down.
    const QSizeF mainSize = page.formulaSize(main, 20);
    page.formula(QPointF(formulaBox.center().x() - mainSize.width() / 2, formulaBox.center().y() - mainSize.height() / 2),
                 main, 20);
    const double x0 = formulaBox.right() + 16;
    // This formula has no words and is not passed through translation. The next line is translated
    // because its value and unit are written for the lesson's language.
    page.formula(QPointF(x0, y - 4), QStringLiteral("1/λ = R (1/n<sup>2</sup> − 1/k<sup>2</sup>)"), 13.5);
    page.formula(QPointF(x0, y + 24), QCoreApplication::translate("Slides", "R ≈ 1,097·10<sup>7</sup> м<sup>−1</sup>"), 13.5);
    page.text(QRectF(x0, y + 52, w - x0 - 10, 36),
              QCoreApplication::translate("Slides", "n = 1: серия Лаймана (УФ), n = 2: Бальмера (видимая), "
                             "n = 3: Пашена (ИК)"),
              9);
    y = formulaBox.bottom() + 30;

    // Two panels: the atom gives off a photon, and the atom takes one in.
    const double panelW = (w - 48) / 2, panelH = 104;
    for (int i = 0; i < 2; ++i) {
        const bool emission = i == 0;
        const QRectF panel(16 + i * (panelW + 16), y, panelW, panelH);
        p.setPen(QPen(QColor(200, 200, 210), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(panel, 6, 6);
        page.text(QRectF(panel.left() + 10, panel.top() + 4, panel.width() - 20, 18),
                  emission ? QCoreApplication::translate("Slides", "Испускание") : QCoreApplication::translate("Slides", "Поглощение"), 10.5, true);
        const double upper = panel.top() + 36, lower = panel.top() + 74;
        // The level lines run from 46 pixels in to 52 % of the panel's width, leaving the right
        // part of the panel for the photon.
        const double l = panel.left() + 46, r = panel.left() + panel.width() * 0.52;
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(l, upper), QPointF(r, upper));
        p.drawLine(QPointF(l, lower), QPointF(r, lower));
        page.formula(QPointF(panel.left() + 10, upper - 12), QStringLiteral("E<sub>k</sub>"), 13.5);
        page.formula(QPointF(panel.left() + 10, lower - 12), QStringLiteral("E<sub>n</sub>"), 13.5);
        const double ex = (l + r) / 2;
        const double mid = (upper + lower) / 2;
        // Both panels use the same fixed 656 nm photon colour.
        const QColor photonColour = spectralColour(656);
        const QColor electron(40, 60, 160);
        // The electron arrow points down from Eₖ for emission and up from Eₙ for absorption, and
        // the dot is drawn at the level the arrow arrives at.
        arrow(p, QPointF(ex, emission ? upper + 6 : lower - 6), QPointF(ex, emission ? lower - 8 : upper + 8), electron, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(electron);
        p.drawEllipse(QPointF(ex, emission ? lower : upper), 5, 5);
        // The photon travels out to the right in emission and comes in from the right in
        // absorption.
        if (emission)
            photon(p, QPointF(ex + 14, mid), QPointF(panel.right() - 12, mid), photonColour);
        else
            photon(p, QPointF(panel.right() - 12, mid), QPointF(ex + 12, mid), photonColour);
        page.text(QRectF(ex + 18, upper - 14, panel.right() - ex - 24, 18), QCoreApplication::translate("Slides", "фотон hν"), 9.5, true);
        page.text(QRectF(panel.left() + 10, lower + 6, panel.width() - 20, 20),
                  emission ? QCoreApplication::translate("Slides", "переход вниз: атом излучает")
                           : QCoreApplication::translate("Slides", "переход вверх: атом поглощает"),
                  9, false, kMuted);
    }
    y += panelH + 10;

    // Emission and absorption spectra of hydrogen: the lines stand at the same places.
    const optics::GasElement* hydrogen = optics::gasElement(QStringLiteral("H"));
    // If no hydrogen element is found, both strips are drawn with no lines.
    const std::vector<Line> lines = hydrogen ? linesOf(*hydrogen) : std::vector<Line>{};
    const double labelW = 150;
    // Both strips share one range and width, so each absorption line sits directly under its
    // emission line.
    const Scale emission{QRectF(16 + labelW, y, w - 48 - labelW, 22), 380, 780};
    const Scale absorption{QRectF(16 + labelW, y + 28, w - 48 - labelW, 22), 380, 780};
    page.text(QRectF(16, y, labelW - 8, 22), QCoreApplication::translate("Slides", "Спектр испускания"), 9.5, true, kInk, Qt::AlignVCenter);
    page.text(QRectF(16, y + 28, labelW - 8, 22), QCoreApplication::translate("Slides", "Спектр поглощения"), 9.5, true, kInk,
              Qt::AlignVCenter);
    emissionStrip(p, emission, lines, 3);
    absorptionStrip(p, absorption, lines, 3);
    // One axis, under the lower strip, serves both strips.
    wavelengthAxis(p, absorption, 10, 50, 9);
    // The closing text takes the rest of the page's height below the axis.
    page.text(QRectF(16, absorption.band.bottom() + 22, w - 32, h - absorption.band.bottom() - 24),
              QCoreApplication::translate("Slides", "Тёмные линии Бальмера даёт водород холоднее источника, но горячий, как в атмосфере "
                             "звезды. Холодный водород (атомы на уровне n = 1) поглощает только ультрафиолет."),
              9.5);
}

}  // namespace resources
