// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/scene_pen.h"

#include "workbench/model/scene_layout.h"

namespace workbench {

using namespace scene;

void ScenePen::useSceneFrame()
{
    s.setBackground(kBackground);
    s.setUserRect(kLeft, kTop, kRight, kBottom);
}

void ScenePen::coordinateFrame()
{
    constexpr double kScaleX = 175;  // the numbers beside the grating
    s.setPenWidth(1);
    segment(kGratingX, kTop, kGratingX, kBottom, kBlack);
    segment(kScreenX, kTop, kScreenX, kBottom, kBlack);
    segment(kLeft, 0, kRight, 0, kBlack);
    for (int i = 0; i <= kLastLine; ++i) {
        const double x = kGratingX + kAxisTickStep * i;
        segment(x, -kTickHalf, x, kTickHalf, kBlack);
        printAt(x, kTickHalf, kAxisTickStep * i);
    }
    for (int i = 0; i <= kLastLine; ++i) {
        segment(kGratingX, kFixedSpacing * i, kGratingX + kTickHalf, kFixedSpacing * i, kBlack);
        printAt(kScaleX, kFixedSpacing * i - kTickHalf, -10 * i);
    }
    for (int i = 0; i <= kLastLine; ++i) {
        segment(kGratingX, -kFixedSpacing * i, kGratingX + kTickHalf, -kFixedSpacing * i, kBlack);
        printAt(kScaleX, -kFixedSpacing * i - kTickHalf, 10 * i);
    }
}

void ScenePen::segment(double x1, double y1, double x2, double y2, QRgb colour)
{
    s.drawPoint(x1, y1, colour);
    s.lineTo(x2, y2, colour);
}

void ScenePen::rightward(double dx, QRgb colour) { s.lineTo(s.currentX() + dx, s.currentY(), colour); }

void ScenePen::printAt(double x, double y, double number)
{
    s.moveTo(x, y);
    s.drawTextLine(Surface::item(number));
}

void ScenePen::axis(double labelY, int perTick, int offset)
{
    segment(kLeft, 0, kRight, 0, kBlack);
    for (int i = kFirstAxisTick; i <= kLastAxisTick; ++i) {
        segment(kAxisTickStep * i, -kTickHalf, kAxisTickStep * i, kTickHalf, kBlack);
        printAt(kAxisTickStep * i, labelY, perTick * i - offset);
    }
}

void ScenePen::ruler(QRgb dotColour, int numberFactor)
{
    // Ticks every millimetre (5 units) up to 40 mm each side: 5 units long, 10 every
    // 5 mm, 15 and a number every 10 mm.
    constexpr double kMm = 5;
    constexpr double kNumberX = 655;
    s.setPenWidth(1);
    for (int i = 0; i <= 40; ++i) {
        const double up = -kMm * i;
        const double down = kMm * i;
        segment(kScreenX, up, kScreenX - 5, up, kBlack);
        if (i % 10 == 0) {
            segment(kScreenX, up, kScreenX - 15, up, kBlack);
            s.drawPoint(kNumberX, up - 10, dotColour);
            s.drawTextLine(Surface::item(numberFactor * i));
            segment(kScreenX, down, kScreenX - 15, down, kBlack);
            s.drawPoint(kNumberX, down - 10, dotColour);
            s.drawTextLine(Surface::item(numberFactor * i));
        }
        segment(kScreenX, down, kScreenX - 5, down, kBlack);
        if (i % 5 == 0) {
            segment(kScreenX, up, kScreenX - 10, up, kBlack);
            segment(kScreenX, down, kScreenX - 10, down, kBlack);
        }
    }
}

void ScenePen::gratingDashes(double spacing, double above, double below)
{
    for (int i = 0; i <= kLastLine; ++i)
        segment(kGratingX, spacing * i, kGratingX, spacing * i + above, kBlack);
    for (int i = 0; i <= kLastLine; ++i)
        segment(kGratingX, -spacing * i, kGratingX, -spacing * i - below, kBlack);
}

void ScenePen::centralMaximumAndScreen(double spacing)
{
    s.setPenWidth(3);
    segment(kScreenX, 0, kScreenX + kMarkLength, 0, kWhite);
    s.setPenWidth(1);
    for (int i = 0; i <= kLastLine; ++i)
        segment(kLeft, spacing * i, kGratingX, spacing * i, kWhite);
    for (int i = 0; i <= kLastLine; ++i)
        segment(kLeft, -spacing * i, kGratingX, -spacing * i, kWhite);
    s.setPenWidth(1);
    segment(kScreenX, kTop, kScreenX, kBottom, kBlack);
}

}  // namespace workbench
