// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scenes/result_list_scene.h"

#include "platform/model/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace calc {
namespace {

constexpr double kListTop = 9;  // line i at row i + 9
constexpr double kListPoints = 12;

}  // namespace

void ResultListScene::paint(QPainter& p, const SceneView& view) const
{
    if (lines_.empty())
        return;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = programFont(kListPoints);
    p.setFont(font);
    p.setPen(Qt::black);
    // On whole pixels, so that a line keeps to its row of the list.
    const int ascent = QFontMetrics(font).ascent();
    for (const auto& [position, text] : lines_) {
        const QPointF at = view(0, position + kListTop);
        p.drawText(QPointF(std::floor(at.x()), std::floor(at.y()) + ascent), text);
    }
    p.restore();
}

}  // namespace calc
