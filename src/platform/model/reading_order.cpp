// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/reading_order.h"

#include <algorithm>
#include <numeric>

std::vector<int> readingOrder(const std::vector<QRect>& rects)
{
    std::vector<int> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    // The stable sort orders by top, then left, so equal rectangles keep their input order.
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        return std::pair(rects[a].top(), rects[a].left()) < std::pair(rects[b].top(), rects[b].left());
    });
    std::vector<int> order;
    order.reserve(rects.size());
    auto rowStart = byTop.begin();
    int rowBottom = 0;  // the smallest bottom edge (exclusive) among the row's members
    const auto closeRow = [&](auto rowEnd) {
        std::stable_sort(rowStart, rowEnd, [&](int a, int b) {
            return std::pair(rects[a].left(), rects[a].top()) < std::pair(rects[b].left(), rects[b].top());
        });
        order.insert(order.end(), rowStart, rowEnd);
        rowStart = rowEnd;
    };
    for (auto it = byTop.begin(); it != byTop.end(); ++it) {
        const QRect& r = rects[*it];
        // A new row starts once a top reaches the row's smallest bottom: A at top 0 height 40 and
        // B at top 10 height 10 give rowBottom 20, so C at top 20 starts a new row.
        if (it != rowStart && r.top() >= rowBottom)
            closeRow(it);
        // A zero or negative height counts as one pixel, so every rectangle's bottom lies below
        // its top.
        const int bottom = r.top() + std::max(1, r.height());
        rowBottom = it == rowStart ? bottom : std::min(rowBottom, bottom);
    }
    closeRow(byTop.end());
    return order;
}
