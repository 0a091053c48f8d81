// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

QFont programFont(double points, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // Whole pixels, never more than the size asked: a caption shown at a zoom factor then
    // needs no more room than its control, which the factor scales exactly.
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(points * 96.0 / 72.0 + 1e-6))));
    font.setBold(bold);
    return font;
}
