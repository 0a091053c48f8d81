// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edge_anchors.h"

void EdgeAnchors::add(QWidget* control, int edges) { entries_.push_back({control, control->pos(), edges}); }

void EdgeAnchors::follow(QSize size) const
{
    // Growth is negative when the window is smaller than designed: design 400×300 at 500×280 moves
    // a Right|Bottom control from (350,250) to (450,230).
    const QSize growth = size - design_;
    for (const Entry& e : entries_) {
        const int dx = (e.edges & Right) ? growth.width() : 0;
        const int dy = (e.edges & Bottom) ? growth.height() : 0;
        e.control->move(e.designPosition + QPoint(dx, dy));
    }
}
