// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_names.h"

#include "platform/controls.h"

#include <QCoreApplication>
#include <limits>

namespace {

// The widget's rectangle in the window's coordinates, so that labels and controls under different
// parents can be compared in one frame.
QRect placeIn(const QWidget* window, const QWidget* w) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// Ranges overlap when each begins before the other ends; ranges that only touch do not count.
bool overlaps(int a1, int a2, int b1, int b2) { return a1 < b2 && b1 < a2; }

// The label that introduces a control, or none.
const Label* introducingLabel(QWidget* window, const QRect& control)
{
    const Label* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    bool bestOnRow = false;
    // A label on the control's row always beats one above it. Among labels of the same kind the
    // smaller gap wins, and on a tie the first one found stays. Example: a row label 40 px away
    // wins over a label 5 px above.
    for (const Label* label : window->findChildren<Label*>()) {
        // Blank or hidden labels introduce nothing.
        if (label->text().trimmed().isEmpty() || !label->isVisibleTo(window))
            continue;
        const QRect r = placeIn(window, label);
        const bool onRow = overlaps(r.top(), r.bottom(), control.top(), control.bottom()) && r.right() < control.left();
        const bool above = overlaps(r.left(), r.right(), control.left(), control.right()) && r.bottom() < control.top();
        if (!onRow && !above)
            continue;
        // The gap from the label's right edge to the control's left edge, or from its bottom edge
        // to the control's top edge.
        const int distance = onRow ? control.left() - r.right() : control.top() - r.bottom();
        if ((onRow && !bestOnRow) || (onRow == bestOnRow && distance < bestDistance)) {
            best = label;
            bestDistance = distance;
            bestOnRow = onRow;
        }
    }
    return best;
}

QString roleName(const QWidget* control)
{
    if (qobject_cast<const ScrollBar*>(control))
        return QCoreApplication::translate("Controls", "Полоса прокрутки");
    // A read-only text area is named as text to read, not as a field to type in.
    if (const auto* box = qobject_cast<const TextArea*>(control); box && box->isReadOnly())
        return QCoreApplication::translate("Controls", "Текст");
    return QCoreApplication::translate("Controls", "Поле ввода");
}

}  // namespace

void nameUnnamedControls(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool nameless = qobject_cast<TextField*>(control) || qobject_cast<TextArea*>(control) ||
                              qobject_cast<ScrollBar*>(control);
        // Only text fields, text areas and scroll bars are named, and a name already set is kept.
        if (!nameless || !control->accessibleName().isEmpty())
            continue;
        const Label* label = introducingLabel(window, placeIn(window, control));
        // simplified() folds a wrapped caption's line breaks and runs of spaces into single
        // spaces.
        control->setAccessibleName(label ? label->text().simplified() : roleName(control));
    }
}
