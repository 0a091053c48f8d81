// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/text_fit.h"

#include "platform/window.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <climits>
#include <functional>

namespace {

constexpr double kSmallestPoints = 7;
constexpr double kStepPoints = 0.5;
// A button's caption is laid out 3 pixels in from the sides and 2 from top and bottom.
constexpr QSize kButtonBorder{6, 4};

// The font is the window's design for the control, so that the window shows it at its zoom.
void shrinkUntil(Window& window, QWidget& control, double points, const std::function<bool()>& fits)
{
    window.setFontPoints(&control, points);
    while (!fits() && points > kSmallestPoints) {
        points -= kStepPoints;
        window.setFontPoints(&control, points);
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

void fitFontPoints(Window& window, QLabel& label, double points)
{
    shrinkUntil(window, label, points, [&label] { return textFits(label, label.font(), label.contentsRect().size()); });
}

void fitFontPoints(Window& window, QAbstractButton& button, const QLabel& caption, double points)
{
    shrinkUntil(window, button, points,
                [&] { return textFits(caption, button.font(), button.size() - kButtonBorder); });
}
