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
    // Points become pixels at 96 per inch: 12 points gives lround(16.0) = 16 pixels, and a tiny,
    // zero or negative size still gets one pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}
