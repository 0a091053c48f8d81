// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/text_fit.h"

#include "platform/controls.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <climits>
#include <functional>

namespace {

constexpr double kSmallestPoints = 7;
constexpr double kStepPoints = 0.5;
// A button's caption is laid out 3 pixels in from the sides and 2 from top and bottom.
constexpr QSize kButtonBorder{6, 4};

template <class Control>
void shrinkUntil(Control& control, double points, const std::function<bool()>& fits)
{
    setFontPoints(&control, points);
    while (!fits() && points > kSmallestPoints) {
        points -= kStepPoints;
        setFontPoints(&control, points);
    }
}

}  // namespace

bool textFits(const QLabel& label, const QFont& font, QSize room)
{
    const int width = room.width() - std::max(0, label.indent());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX), flags, label.text());
    return need.width() <= width && need.height() <= room.height();
}

void fitFontPoints(QLabel& label, double points)
{
    shrinkUntil(label, points, [&label] { return textFits(label, label.font(), label.contentsRect().size()); });
}

void fitFontPoints(QAbstractButton& button, const QLabel& caption, double points)
{
    shrinkUntil(button, points,
                [&] { return textFits(caption, button.font(), button.size() - kButtonBorder); });
}
