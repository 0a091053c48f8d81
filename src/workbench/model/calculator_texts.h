// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the grating calculator shows, word for word.

#include "platform/model/ui_text.h"

#include <QString>

namespace calc::text {

// The context appears twice: here, and as the literal in each QT_TRANSLATE_NOOP below. The macro
// marks a text for extraction only under its literal, so the two must stay equal.
inline constexpr char kContext[] = "GratingCalculator";
using Text = ui::Text<kContext>;

inline constexpr Text windowTitle = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Калькулятор")};
inline constexpr Text badgeName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Об авторе")};
// legY, legX, order, compute, firstOrder and oneWavelength are plain QStrings, not Text. They hold
// symbols and digits that are never marked for translation.
inline const QString legY = QStringLiteral("Y=");
inline const QString legX = QStringLiteral("X=");
inline constexpr Text period = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Период диф. решётки")};
inline const QString order = QStringLiteral("k");
inline constexpr Text result = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Результат")};
inline constexpr Text count = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Число длин волн")};
inline const QString compute = QStringLiteral("=");
inline constexpr Text showAll = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Показать все")};
inline constexpr Text clear = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Очистить")};
// firstOrder and oneWavelength hold the same "1" but stay separate, so either can change without
// the other.
inline const QString firstOrder = QStringLiteral("1");
inline const QString oneWavelength = QStringLiteral("1");
// Names for screen readers of the boxes, which the labels beside them do not tell apart.
inline constexpr Text legYName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Катет Y")};
inline constexpr Text legXName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Катет X")};
// periodName and resultName repeat the source texts of period and result under the same context.
// The translator therefore sees one entry for each pair, not two.
inline constexpr Text periodName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Период диф. решётки")};
inline constexpr Text orderName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Порядок спектра k")};
inline constexpr Text resultName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Результат")};
inline constexpr Text countName = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Число длин волн")};
// The compiler joins the two literals into one source text. The quoted captions are those of
// windowTitle, compute and showAll, so changing one of those means changing this text too.
inline constexpr Text instruction = Text{QT_TRANSLATE_NOOP("GratingCalculator", "Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку «Калькулятор», "
    "нажмите кнопку «=», затем кнопку «Показать все»")};

}  // namespace calc::text
