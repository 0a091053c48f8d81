// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/slides_kit.h"

#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "resources/pictures.h"
#include "resources/spectrum_colours.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources::slides {

// Builds one Line per entry of the element's line table, in table order. Each strength comes from
// optics::lineShare, given the line's spectral colour and its table brightness. An element with no
// lines gives an empty vector.
std::vector<Line> linesOf(const optics::GasElement& element)
{
    std::vector<Line> lines;
    for (const optics::GasLine& line : element.lines)
        lines.push_back({double(line.nm), optics::lineShare(spectralColour(line.nm), line.brightness)});
    return lines;
}

// The picture is filled with paper before the painter begins, so everything drawn lies on that
// background.
Page::Page(QSize size) : image_(size, QImage::Format_RGB32)
{
    image_.fill(kPaper);
    begin(image_);
}

// image_ stays a null image here, so finish() returns nothing useful. The device is not filled
// with paper either.
Page::Page(QPaintDevice& device) { begin(device); }

void Page::begin(QPaintDevice& device)
{
    painter_.begin(&device);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 577 × 382 design size onto the device, one factor per axis. A 1154 × 764 picture
    // gets a factor of 2 both ways. A device with another aspect ratio stretches the slide
    // unevenly.
    painter_.scale(double(device.width()) / kSlideSize.width(), double(device.height()) / kSlideSize.height());
}

double Page::title(const QString& text, double points)
{
    // Converts points to design pixels at 96 per 72, then allows 1.75 times that height. The
    // default 15 pt gives 15 · 96 / 72 = 20, and 20 · 1.75 = 35, so h = 35.
    const double h = std::round(points * 96.0 / 72.0 * 1.75);
    painter_.fillRect(QRectF(0, 0, width(), h), kTitleBand);
    painter_.setPen(Qt::white);
    painter_.setFont(programFont(points));
    const QRectF box(16, 0, width() - 26, h);
    // Measured with the same flags as the drawText below, so an overflowing title is recorded
    // exactly as it will be cut. Title flags have no word wrap.
    noteIfTooBig(box, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter_.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, text);
    return h;
}

void Page::noteIfTooBig(const QRectF& box, int flags, const QString& text)
{
    // The bounding rect uses the painter's current font, so callers must set the font first. The
    // 0.5 allows for rounding. A text that overflows twice is appended twice.
    const QRectF needed = painter_.boundingRect(box, flags, text);
    if (needed.height() > box.height() + 0.5 || needed.width() > box.width() + 0.5)
        overflowing_ << text;
}

double Page::text(const QRectF& box, const QString& text, double points, bool bold, QColor colour, int align)
{
    painter_.setPen(colour);
    painter_.setFont(programFont(points, bold));
    noteIfTooBig(box, align | Qt::TextWordWrap, text);
    QRectF used;
    // used receives the rect the wrapped text really took. This can be taller than box when the
    // text overflows, and callers add its height to their y.
    painter_.drawText(box, align | Qt::TextWordWrap, text, &used);
    return used.height();
}

void Page::label(QPointF topLeft, const QString& text, double points, QColor colour, bool bold)
{
    painter_.setFont(programFont(points, bold));
    const QFontMetricsF m(painter_.font());
    // The box is 6 wider and 2 taller than the text. Centred drawing therefore leaves 3 px on each
    // side and 1 px above and below. Labels are not checked for overflow.
    const QRectF box(topLeft, QSizeF(m.horizontalAdvance(text) + 6, m.height() + 2));
    painter_.setPen(Qt::NoPen);
    // Alpha 225 of 255 keeps the backing nearly opaque, so lines behind it barely show through.
    painter_.setBrush(QColor(kPaper.red(), kPaper.green(), kPaper.blue(), 225));
    painter_.drawRoundedRect(box, 3, 3);
    painter_.setPen(colour);
    painter_.drawText(box, Qt::AlignCenter, text);
}

QRectF Page::formula(QPointF topLeft, const QString& html, double points, QColor colour, double boxWidth)
{
    QTextDocument doc;
    // Zero margin makes topLeft the exact corner of the text. A boxWidth of 0 or less leaves the
    // width unset, so nothing wraps.
    doc.setDocumentMargin(0);
    doc.setDefaultFont(programFont(points, false));
    doc.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
    doc.setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    if (boxWidth > 0)
        doc.setTextWidth(boxWidth);
    painter_.save();
    painter_.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    // Colour is set twice: once in the body style sheet and once as the palette's Text colour used
    // by the layout when it draws.
    context.palette.setColor(QPalette::Text, colour);
    doc.documentLayout()->draw(&painter_, context);
    painter_.restore();
    // The returned rect has the laid-out size, so callers can place the next item below or beside
    // it.
    return QRectF(topLeft, doc.size());
}

// Lays the HTML out like formula() but draws nothing. This lets a caller measure first and then
// choose topLeft.
QSizeF Page::formulaSize(const QString& html, double points, double boxWidth) const
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(programFont(points, false));
    doc.setHtml(html);
    if (boxWidth > 0)
        doc.setTextWidth(boxWidth);
    return doc.size();
}

QImage Page::finish()
{
    // After end() the painter cannot draw any more, so nothing may be drawn on this Page
    // afterwards.
    painter_.end();
    return image_;
}

void continuousStrip(QPainter& p, const Scale& s)
{
    // The band is snapped to whole pixels before it is filled.
    const QRectF band(s.band.toAlignedRect());
    const double from = std::max(s.nmFrom, kVisibleFromNm);
    const double to = std::min(s.nmTo, kVisibleToNm);
    // When the scale reaches beyond 380..780 nm, the whole band is first filled black. Only the
    // visible part is then painted over it.
    if (from > s.nmFrom || to < s.nmTo)
        p.fillRect(band, Qt::black);
    // A scale that lies entirely outside the visible range stays black.
    if (from >= to)
        return;
    // Example: a 300..800 nm scale on a 500 px band gives from = 380 and to = 780. The spectrum
    // then runs from 80 px to 480 px inside the band.
    const double left = band.left() + (from - s.nmFrom) / (s.nmTo - s.nmFrom) * band.width();
    const double right = band.left() + (to - s.nmFrom) / (s.nmTo - s.nmFrom) * band.width();
    paintContinuousSpectrum(p, QRectF(left, band.top(), right - left, band.height()), from, to);
}

namespace {

QColor dimmed(const QColor& c, double strength)
{
    // A strength of 0 gives black, which adds nothing under the Plus composition used for
    // emission.
    const double k = std::clamp(strength, 0.0, 1.0);
    return QColor::fromRgbF(c.redF() * k, c.greenF() * k, c.blueF() * k);
}

void linesIn(QPainter& p, const Scale& s, std::span<const Line> lines, double lineWidth, bool dark)
{
    p.save();
    // The clip keeps lines near the edges, and lines off the scale, from spilling outside the
    // band.
    p.setClipRect(s.band);
    for (const Line& l : lines) {
        const double x = s.x(l.nm);
        const QRectF r(x - lineWidth / 2, s.band.top(), lineWidth, s.band.height());
        if (dark) {
            // Dark lines get black with alpha 255 · (0.35 + 0.65 · strength). Strength 0 gives 89,
            // so even the faintest absorption line stays visible, and strength 1 gives 255.
            QColor shade(0, 0, 0, static_cast<int>(255 * std::clamp(0.35 + 0.65 * l.strength, 0.0, 1.0)));
            p.fillRect(r, shade);
        } else {
            p.fillRect(r, dimmed(spectralColour(l.nm), l.strength));
        }
    }
    p.restore();
}

}  // namespace

void emissionStrip(QPainter& p, const Scale& s, std::span<const Line> lines, double lineWidth)
{
    p.fillRect(s.band, Qt::black);
    // Lines are added, not painted over each other: close lines of a band brighten it.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    linesIn(p, s, lines, lineWidth, false);
    // The restore returns the composition mode to normal for later drawing.
    p.restore();
}

void absorptionStrip(QPainter& p, const Scale& s, std::span<const Line> lines, double lineWidth)
{
    // The continuous strip comes first, so the dark lines are drawn over it in normal mode.
    continuousStrip(p, s);
    linesIn(p, s, lines, lineWidth, true);
}

void wavelengthAxis(QPainter& p, const Scale& s, double minorStep, double labelStep, double points, bool unit)
{
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setFont(programFont(points, false));
    const double y = s.band.bottom();
    // Ticks start at the first multiple of minorStep at or after nmFrom. The 1e-9 keeps nmTo
    // itself despite floating-point error. For 380..780 with a step of 10: first = 380 and count =
    // 40, so 41 ticks are drawn.
    const double first = std::ceil(s.nmFrom / minorStep) * minorStep;
    const int count = static_cast<int>(std::floor((s.nmTo - first) / minorStep + 1e-9));
    double lastLabel = -1;
    double lastHalf = 0;
    const QFontMetricsF m(p.font());
    for (int i = 0; i <= count; ++i) {
        const double nm = first + i * minorStep;
        const double x = s.x(nm);
        const double ratio = nm / labelStep;
        // A tick is labelled when nm is a whole multiple of labelStep. With a step of 50, 400, 450
        // … 750 are labelled and 380 is not. Labelled ticks are 6 long, the others 3.
        const bool labelled = std::abs(ratio - std::round(ratio)) < 1e-6;
        p.drawLine(QPointF(x, y), QPointF(x, y + (labelled ? 6 : 3)));
        if (labelled) {
            const QString label = num::toText(nm, num::decimalPlaces(0));
            p.drawText(QRectF(x - 30, y + 6, 60, points * 2), Qt::AlignHCenter | Qt::AlignTop, label);
            lastLabel = x;
            lastHalf = m.horizontalAdvance(label) / 2;
        }
    }
    // The unit goes 4 px past the right end of the rightmost label, with its baseline matched to
    // that label. With no label at all, no unit is drawn.
    if (unit && lastLabel >= 0)
        p.drawText(QPointF(lastLabel + lastHalf + 4, y + 6 + m.ascent()), QCoreApplication::translate("Slides", "нм"));
    p.restore();
}

Scale plotFrame(QPainter& p, const QRectF& area, double nmFrom, double nmTo, double minorStep, double labelStep,
                double points)
{
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // Only the bottom and left edges of the frame are drawn. The axis ticks hang below
    // area.bottom.
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.restore();
    const Scale s{area, nmFrom, nmTo};
    wavelengthAxis(p, s, minorStep, labelStep, points, true);
    return s;
}

QPolygonF curve(const Scale& s, const std::function<double(double)>& y, double step)
{
    QPolygonF c;
    // Points run from nmFrom to nmTo in steps of step, and the 1e-9 keeps the last point. 380..780
    // with a step of 4 gives 101 points. y is clamped to 0..1.05, so a small overshoot rises just
    // above the band. step must be positive, or the loop never ends.
    for (double nm = s.nmFrom; nm <= s.nmTo + 1e-9; nm += step)
        c << QPointF(s.x(nm), s.band.bottom() - std::clamp(y(nm), 0.0, 1.05) * s.band.height());
    return c;
}

void fillUnderCurve(QPainter& p, const Scale& s, const QPolygonF& c)
{
    if (c.isEmpty())
        return;
    QPainterPath area;
    // The path runs from the baseline under the first point, along the curve, and back down to the
    // baseline, closing the area under the curve.
    area.moveTo(c.first().x(), s.band.bottom());
    for (const QPointF& pt : c)
        area.lineTo(pt);
    area.lineTo(c.last().x(), s.band.bottom());
    area.closeSubpath();
    p.save();
    p.setClipPath(area);
    // Light outside the visible range is shown in grey: the eye does not see it.
    p.fillRect(s.band, QColor(200, 200, 205));
    // The visible sub-scale uses 380 and 780 nm, the same limits as kVisibleFromNm..kVisibleToNm.
    // Its nm ends are converted back from the clipped pixels, so its colours line up with the
    // outer scale.
    const double left = std::max(s.x(380), s.band.left());
    const double right = std::min(s.x(780), s.band.right());
    if (right > left) {
        const Scale visible{QRectF(left, s.band.top(), right - left, s.band.height()),
                            s.nmFrom + (left - s.band.left()) / s.band.width() * (s.nmTo - s.nmFrom),
                            s.nmFrom + (right - s.band.left()) / s.band.width() * (s.nmTo - s.nmFrom)};
        continuousStrip(p, visible);
    }
    p.restore();
}

void photon(QPainter& p, QPointF a, QPointF b, QColor colour, double waves)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Points less than 1 px apart draw nothing. This also prevents a division by zero below.
    if (length < 1)
        return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    const double head = 8;
    QPainterPath wave;
    wave.moveTo(a);
    const int steps = 60;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps * (length - head);
        // `waves` full sine periods fit into length − head, with an amplitude of 4 px. The sine
        // returns to zero at the end, so the arrow starts on the axis. Example: length 108 gives
        // 100 px of wave, so 4 waves have a period of 25 px.
        const double amp = 4.0 * std::sin(t / (length - head) * waves * 2 * std::numbers::pi);
        wave.lineTo(a + along * t + across * amp);
    }
    p.save();
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
    // The arrow covers the last 9 px. Its head, 5 + 2 · 2 = 9 px, fills nearly all of that.
    arrow(p, a + along * (length - head - 1), b, colour, 2);
}

void arrow(QPainter& p, QPointF a, QPointF b, QColor colour, double width)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    // The head length grows with width: width 2 gives 9 px.
    const double head = 5 + 2 * width;
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    // The flat-capped shaft stops 0.8 head-lengths before b, so its end is hidden inside the
    // triangle. The triangle's half-base is 0.45 head-lengths.
    p.drawLine(a, b - along * head * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{b, b - along * head + across * head * 0.45, b - along * head - across * head * 0.45});
    p.restore();
}

}  // namespace resources::slides
