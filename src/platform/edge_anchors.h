// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One layout rule for windows whose controls follow a resize: a control placed from its
// design row keeps its designed distance from the right edge, the bottom edge or both.
// At the design size every control is exactly where its row puts it.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <vector>

class EdgeAnchors {
public:
    enum Edge { Right = 1, Bottom = 2 };

    // designSize: the window's inner size the design rows are written for.
    explicit EdgeAnchors(QSize designSize) : design_(designSize) {}

    // Takes the control's position now (its design row) as the one to follow from.
    void add(QWidget* control, int edges);
    // Places every control for the window's inner size.
    void follow(QSize size) const;

private:
    struct Entry {
        QWidget* control;
        QPoint designPosition;
        int edges;
    };
    QSize design_;
    std::vector<Entry> entries_;
};
