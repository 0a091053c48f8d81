// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/model/wave_readout.h"

#include "platform/model/conversions.h"
#include "waves/model/wave_model.h"
#include "waves/model/wave_texts.h"

#include <QStringList>
#include <cmath>

namespace waves {

std::vector<optics::OrderPosition> formulaPositions(const WaveModel& model)
{
    const optics::Slits& s = model.slits();
    // One slit lists the minima by its width, and several slits list the maxima by the period.
    // Both are limited to ±screenLimitMm.
    if (s.count == 1)
        return optics::singleSlitMinima(s.widthMm, model.wavelengthNm(), model.distanceM(), model.screenLimitMm());
    return optics::gratingMaxima(s.periodMm, model.wavelengthNm(), model.distanceM(), model.screenLimitMm());
}

QString millimetresText(double mm)
{
    // From 10 mm on, values are rounded to tenths, and below that to hundredths. So 12.345 gives
    // 12.3 and 3.456 gives 3.46.
    const double unit = std::abs(mm) >= 10 ? 10 : 100;
    const double rounded = std::round(mm * unit) / unit;
    return num::toText(rounded == 0 ? 0.0 : rounded);  // no "-0"
}

QString ordersText(const WaveModel& model)
{
    const bool oneSlit = model.slits().count == 1;
    QStringList entries;
    for (const optics::OrderPosition& at : formulaPositions(model)) {
        // Only k ≥ 0 is written. k = 0 has no sign, and every other entry puts ± on both the order
        // and the position.
        if (at.order < 0)
            continue;  // each pair once, as ±
        const QString sign = at.order == 0 ? QString() : QStringLiteral("±");
        entries << text::orderEntry.arg(sign + QString::number(at.order), sign + millimetresText(at.yMm));
    }
    const QString heading = (oneSlit ? text::minimaHeading : text::maximaHeading).arg(model.wavelengthNm());
    // When nothing falls on the shown screen, noOrders follows the heading in place of an empty
    // list.
    return heading + (entries.isEmpty() ? text::noOrders : entries.join(text::entrySeparator));
}

QString rulerText(const WaveModel& model) { return text::rulerDistance.arg(millimetresText(model.markerDistanceMm())); }

}  // namespace waves
