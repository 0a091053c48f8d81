// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the wave picture window, in one place.

#include <QString>

namespace waves::text {

inline const QString windowTitle = QStringLiteral("Волновая картина");
inline const QString run = QStringLiteral("Пуск");
inline const QString pause = QStringLiteral("Пауза");
inline const QString step = QStringLiteral("Шаг");
inline const QString speedFrame = QStringLiteral("Скорость");
inline const QString slow = QStringLiteral("медленно");
inline const QString normal = QStringLiteral("нормально");
inline const QString slitsFrame = QStringLiteral("Число щелей N");
inline const QString whiteLight = QStringLiteral("Белый свет");
inline const QString showFormula = QStringLiteral("Показать формулу");

// The value labels beside the scroll bars: the symbol, the number, the unit.
inline const QString wavelengthValue = QStringLiteral("λ = %1 нм");
inline const QString periodValue = QStringLiteral("d = %1 мм");
inline const QString widthValue = QStringLiteral("a = %1 мм");
inline const QString distanceValue = QStringLiteral("L = %1 м");

// Names screen readers give the scroll bars and the pictures.
inline const QString wavelengthBarName = QStringLiteral("Длина волны λ, нм");
inline const QString periodBarName = QStringLiteral("Период d, мкм");
inline const QString widthBarName = QStringLiteral("Ширина щели a, полмикрометра");
inline const QString distanceBarName = QStringLiteral("Расстояние до экрана L, дм");
inline const QString fieldName = QStringLiteral("Волны за щелями: гребни цветом длины волны, впадины тёмные");
inline const QString graphName = QStringLiteral(
    "Экран и график интенсивности. Линейка: стрелки вверх и вниз двигают метку, Enter выбирает другую метку");
inline const QString slitCountName = QStringLiteral("N = %1");

// The pictures' own words.
inline const QString micrometres = QStringLiteral("%1 мкм");
inline const QString screenHeading = QStringLiteral("Экран, L = %1 м");
inline const QString millimetres = QStringLiteral("y, мм");
inline const QString intensity = QStringLiteral("I");
inline const QString gratingFormula = QStringLiteral("d·sin φ = k·λ");
inline const QString slitFormula = QStringLiteral("a·sin φ = k·λ");
inline const QString orderMark = QStringLiteral("k = %1");

// The readouts.
inline const QString maximaHeading = QStringLiteral("Максимумы при λ = %1 нм, мм: ");
inline const QString minimaHeading = QStringLiteral("Минимумы при λ = %1 нм, мм: ");
inline const QString orderEntry = QStringLiteral("k = %1: %2");
inline const QString entrySeparator = QStringLiteral("; ");
inline const QString noOrders = QStringLiteral("нет на экране");
inline const QString rulerDistance = QStringLiteral("Линейка: между метками %1 мм");

}  // namespace waves::text
