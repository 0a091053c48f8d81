// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the wave picture window, in one place.

#include "platform/model/ui_text.h"

#include <QString>

namespace waves::text {

// kContext is the template argument of every Text here. The QT_TRANSLATE_NOOP calls name the same
// context, so the strings are extracted together under "WaveWindow".
inline constexpr char kContext[] = "WaveWindow";
using Text = ui::Text<kContext>;

inline constexpr Text windowTitle = Text{QT_TRANSLATE_NOOP("WaveWindow", "Волновая картина")};
inline constexpr Text run = Text{QT_TRANSLATE_NOOP("WaveWindow", "Пуск")};
inline constexpr Text pause = Text{QT_TRANSLATE_NOOP("WaveWindow", "Пауза")};
inline constexpr Text step = Text{QT_TRANSLATE_NOOP("WaveWindow", "Шаг")};
inline constexpr Text speedFrame = Text{QT_TRANSLATE_NOOP("WaveWindow", "Скорость")};
inline constexpr Text slow = Text{QT_TRANSLATE_NOOP("WaveWindow", "медленно")};
inline constexpr Text normal = Text{QT_TRANSLATE_NOOP("WaveWindow", "нормально")};
inline constexpr Text slitsFrame = Text{QT_TRANSLATE_NOOP("WaveWindow", "Число щелей N")};
inline constexpr Text whiteLight = Text{QT_TRANSLATE_NOOP("WaveWindow", "Белый свет")};
inline constexpr Text showFormula = Text{QT_TRANSLATE_NOOP("WaveWindow", "Показать формулу")};

// The value labels beside the scroll bars: the symbol, the number, the unit.
inline constexpr Text wavelengthValue = Text{QT_TRANSLATE_NOOP("WaveWindow", "λ = %1 нм")};
// The caller fills %1 with the number; the symbol and the unit stay in the translatable text.
inline constexpr Text periodValue = Text{QT_TRANSLATE_NOOP("WaveWindow", "d = %1 мм")};
inline constexpr Text widthValue = Text{QT_TRANSLATE_NOOP("WaveWindow", "a = %1 мм")};
inline constexpr Text distanceValue = Text{QT_TRANSLATE_NOOP("WaveWindow", "L = %1 м")};

// Names screen readers give the scroll bars and the pictures.
inline constexpr Text wavelengthBarName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Длина волны λ, нм")};
// The bar names give their units as µm, half micrometres and decimetres, while the value labels
// show mm and m.
inline constexpr Text periodBarName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Период d, мкм")};
inline constexpr Text widthBarName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Ширина щели a, полмикрометра")};
inline constexpr Text distanceBarName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Расстояние до экрана L, дм")};
inline constexpr Text fieldName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Волны за щелями: гребни цветом длины волны, впадины тёмные")};
inline constexpr Text graphName = Text{QT_TRANSLATE_NOOP("WaveWindow", "Экран и график интенсивности. Линейка: стрелки вверх и вниз двигают метку, Enter выбирает другую метку")};
// Plain QStrings such as this one are not marked for translation: they hold symbols, formulas and
// separators.
inline const QString slitCountName = QStringLiteral("N = %1");

// The pictures' own words.
inline constexpr Text micrometres = Text{QT_TRANSLATE_NOOP("WaveWindow", "%1 мкм")};
// %1 is L in metres as num::toText writes it.
inline constexpr Text screenHeading = Text{QT_TRANSLATE_NOOP("WaveWindow", "Экран, L = %1 м")};
inline constexpr Text millimetres = Text{QT_TRANSLATE_NOOP("WaveWindow", "y, мм")};
inline const QString intensity = QStringLiteral("I");
// drawFormula writes this for several slits, slitFormula for one slit, above the graph's top
// right.
inline const QString gratingFormula = QStringLiteral("d·sin φ = k·λ");
inline const QString slitFormula = QStringLiteral("a·sin φ = k·λ");
// This labels each dashed formula line; %1 is the order with its sign.
inline const QString orderMark = QStringLiteral("k = %1");

// The readouts.
inline constexpr Text maximaHeading = Text{QT_TRANSLATE_NOOP("WaveWindow", "Максимумы при λ = %1 нм, мм: ")};
// %1 is λ in nm. ordersText appends the entries, or noOrders, straight after the trailing space.
inline constexpr Text minimaHeading = Text{QT_TRANSLATE_NOOP("WaveWindow", "Минимумы при λ = %1 нм, мм: ")};
// %1 is the order with its sign and %2 the position in mm, for example "k = ±1: ±25".
inline const QString orderEntry = QStringLiteral("k = %1: %2");
inline const QString entrySeparator = QStringLiteral("; ");
// This stands in place of the entries when formulaPositions finds no position on the shown screen.
inline constexpr Text noOrders = Text{QT_TRANSLATE_NOOP("WaveWindow", "нет на экране")};
// %1 is the marker distance as millimetresText writes it.
inline constexpr Text rulerDistance = Text{QT_TRANSLATE_NOOP("WaveWindow", "Линейка: между метками %1 мм")};

}  // namespace waves::text
