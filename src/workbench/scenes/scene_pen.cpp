// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/scene_pen.h"

#include "platform/model/fonts.h"
#include "workbench/model/scene_layout.h"

#include <QFontMetricsF>

namespace workbench {

using namespace scene;

namespace {
// The numbers and words of the drawing: bold, 12 points.
constexpr double kTextPoints = 12;
}  // namespace

void ScenePen::stroke(double x1, double y1, double x2, double y2, QRgb colour, double width, bool smooth)
{
    QPen pen{QColor(colour)};
    pen.setWidthF(width);
    // A wide line ends round, as a wide pen's stroke does; a thin one covers its end points.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    // The hint is set on every stroke, because the painter keeps it between calls. Without this, a
    // ray drawn before would leave smoothing on for the next line.
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(pen);
    p.drawLine(v(x1, y1), v(x2, y2));
}

void ScenePen::line(double x1, double y1, double x2, double y2, QRgb colour, double width)
{
    stroke(x1, y1, x2, y2, colour, width, false);
}

void ScenePen::ray(double x1, double y1, double x2, double y2, QRgb colour, double width)
{
    stroke(x1, y1, x2, y2, colour, width, true);
}

// A mark runs kMarkLength to the right of its point, from the screen outward.
void ScenePen::mark(double x, double y, QRgb colour, double width) { line(x, y, x + kMarkLength, y, colour, width); }

void ScenePen::text(double x, double y, const QString& shown, QRgb colour)
{
    const QFont font = programFont(kTextPoints);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(QColor(colour));
    const QPointF at = v(x, y);
    // drawText places text at its baseline; adding the ascent puts the text's top at y instead.
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font).ascent()), shown);
}

void ScenePen::number(double x, double y, int value, QRgb colour)
{
    // A number that is not negative is shifted right by one space width. It then lines up with
    // negative numbers, whose minus sign takes that place; unitsX turns the pixel width into
    // design units.
    const double signWidth = value < 0 ? 0 : QFontMetricsF(programFont(kTextPoints)).horizontalAdvance(QLatin1Char(' '));
    text(x + v.unitsX(signWidth), y, QString::number(value), colour);
}

void ScenePen::coordinateFrame()
{
    constexpr double kScaleX = 175;  // the numbers beside the grating
    line(kGratingX, kTop, kGratingX, kBottom, kBlack);
    line(kScreenX, kTop, kScreenX, kBottom, kBlack);
    line(kLeft, 0, kRight, 0, kBlack);
    for (int i = 0; i <= kLastLine; ++i) {
        const double x = kGratingX + kAxisTickStep * i;
        line(x, -kTickHalf, x, kTickHalf, kBlack);
        number(x, kTickHalf, static_cast<int>(kAxisTickStep) * i);
    }
    for (const int sign : {1, -1})
        for (int i = 0; i <= kLastLine; ++i) {
            const double y = sign * kFixedSpacing * i;
            line(kGratingX, y, kGratingX + kTickHalf, y, kBlack);
            // The scale beside the grating counts in tens against the sign of y: the line at y =
            // +2·kFixedSpacing reads -20.
            number(kScaleX, y - kTickHalf, -sign * 10 * i);
        }
}

void ScenePen::leftEdge() { line(kLeft, kTop, kLeft, kBottom, kBlack); }

void ScenePen::axis(double labelY, int perTick, int offset)
{
    line(kLeft, 0, kRight, 0, kBlack);
    for (int i = kFirstAxisTick; i <= kLastAxisTick; ++i) {
        line(kAxisTickStep * i, -kTickHalf, kAxisTickStep * i, kTickHalf, kBlack);
        // The tick i label is perTick·i − offset; for example, axis(0, 100, 200) labels tick 3 as
        // 100.
        number(kAxisTickStep * i, labelY, perTick * i - offset);
    }
}

void ScenePen::ruler(int numberFactor, std::optional<QRgb> dotColour)
{
    // Ticks every millimetre (5 units) up to 40 mm each side: 5 units long, 10 every
    // 5 mm, 15 and a number every 10 mm.
    constexpr double kMm = 5;
    constexpr double kNumberX = 655;
    for (int i = 0; i <= 40; ++i) {
        // For example, i = 10 gives a 15-unit tick and a number, i = 5 a 10-unit tick, and i = 7 a
        // 5-unit tick. Ticks grow leftward from the screen.
        const double length = i % 10 == 0 ? 15 : i % 5 == 0 ? 10 : 5;
        for (const double y : {-kMm * i, kMm * i}) {
            line(kScreenX, y, kScreenX - length, y, kBlack);
            if (i % 10 != 0)
                continue;
            // A zero-length line leaves a single dot just before the number.
            if (dotColour)
                line(kNumberX, y - 10, kNumberX, y - 10, *dotColour);
            // With numberFactor 2, the ruler reads 20, 40, … for the second order.
            number(kNumberX, y - 10, numberFactor * i);
        }
    }
}

void ScenePen::gratingDashes(double spacing, double above, double below, double width)
{
    for (int i = 0; i <= kLastLine; ++i) {
        // Dashes rise by `above` from each upper line and fall by `below` from each lower one; at
        // i = 0 both start on the axis.
        line(kGratingX, spacing * i, kGratingX, spacing * i + above, kBlack, width);
        line(kGratingX, -spacing * i, kGratingX, -spacing * i - below, kBlack, width);
    }
}

void ScenePen::centralMaximumAndScreen(double spacing)
{
    mark(kScreenX, 0, kWhite, 3);
    for (int i = 0; i <= kLastLine; ++i) {
        line(kLeft, spacing * i, kGratingX, spacing * i, kWhite);
        line(kLeft, -spacing * i, kGratingX, -spacing * i, kWhite);
    }
    // The screen line comes last, over the mark's start and the white lines' ends.
    line(kScreenX, kTop, kScreenX, kBottom, kBlack);
}

}  // namespace workbench
