// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/reading_order.h"

#include <gtest/gtest.h>

namespace {

// name labels a failure; expected lists the indices of rects in the order they should be read.
struct Case {
    const char* name;
    std::vector<QRect> rects;
    std::vector<int> expected;
};

TEST(ReadingOrder, RowsTopToBottomEachLeftToRight)
{
    // Worked example, "two rows, ragged tops": tops 0 and 3 form one row read by x, giving 3 then
    // 2, and tops 40 and 42 give 1 then 0. For the zero heights, y 0 is one row (1 then 0) and y 5
    // is the next (2).
    const Case cases[] = {
        {"empty", {}, {}},
        {"one row given right to left", {{200, 0, 50, 20}, {100, 2, 50, 20}, {0, 5, 50, 20}}, {2, 1, 0}},
        {"two rows, ragged tops",
         {{100, 40, 50, 20}, {0, 42, 50, 20}, {100, 0, 50, 20}, {0, 3, 50, 20}},
         {3, 2, 1, 0}},
        // A tall picture left of a column of buttons: the picture, then the column downwards.
        {"tall picture beside a column",
         {{200, 60, 80, 20}, {200, 30, 80, 20}, {0, 0, 150, 300}, {200, 0, 80, 20}},
         {2, 3, 1, 0}},
        {"a control starting exactly at the row's bottom opens a new row",
         {{100, 20, 50, 20}, {0, 0, 50, 20}}, {1, 0}},
        {"zero heights still order", {{50, 0, 10, 0}, {0, 0, 10, 0}, {0, 5, 10, 0}}, {1, 0, 2}},
    };
    // The case name goes into the failure message, so a failing layout can be found.
    for (const Case& c : cases)
        EXPECT_EQ(readingOrder(c.rects), c.expected) << c.name;
}

}  // namespace
