// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the workbench shows, in one place, word for word: the spaces count
// (two before "при" in the scene titles, the leading spaces of the instruction lines).

#include <QString>

namespace workbench::text {

inline const QString windowTitle = QStringLiteral("Исследование");
inline const QString spectrumCheck = QStringLiteral("Спектр");
inline const QString instruction = QStringLiteral("Инструкция");
// Names that screen readers give the pictures and the scroll bar.
inline const QString drawingName = QStringLiteral("Рисунок");
inline const QString upperStripName = QStringLiteral("Спектр, красный вверху");
inline const QString lowerStripName = QStringLiteral("Спектр, фиолетовый вверху");
inline const QString wavelengthBarName = QStringLiteral("Длина волны, нм");
inline const QString scrollSpectrumName = QStringLiteral("Спектр для выбора длины волны");
inline const QString badgeName = QStringLiteral("Об авторе");
// Beside the strips when the typed d, X and k put the spectrum off the drawing: the strips
// are then drawn for the design values. No break inside a value ("d = 0,01 мм").
inline const QString stripsForDesignPeriod = QStringLiteral(
    "Полоски спектра нарисованы для d\u00A0=\u00A00,01\u00A0мм, X\u00A0=\u00A0500\u00A0мм, k\u00A0=\u00A01");
// The picture button shares its caption with the check box.
inline const QString spectrumPassName = QStringLiteral("Спектр первого порядка и задание");

inline const QString interferenceTitle = QStringLiteral("Схема хода волн  при интерференции света");
inline const QString diffractionTitle = QStringLiteral("Схема хода лучей  при дифракции света");
// The research task: the order k as typed and the period d go between the pieces.
inline const QString researchTaskStart = QStringLiteral("Выберите мышкой цвет в спектре ");
inline const QString researchTaskOrder = QStringLiteral("-го порядка. Период решётки равен ");
inline const QString researchTaskEnd = QStringLiteral(
    " мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. "
    "Сравните с числом вверху.");
inline const QString spectrumTask = QStringLiteral(
    "Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) и "
    "определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.");

inline const QString chooseColour = QStringLiteral("Выберите цвет");
inline const QString nanometresAfterNumber = QStringLiteral(" нм");
inline const QString micrometresAfterNumber = QStringLiteral(" мкм");

inline const QString micrometres = QStringLiteral("мкм");
inline const QString legY = QStringLiteral("Y мм");
inline const QString legX = QStringLiteral("X мм");
inline const QString defaultLegX = QStringLiteral("500");
inline const QString pause = QStringLiteral("Стоп");
inline const QString resume = QStringLiteral("Пуск");
inline const QString secondOrder = QStringLiteral("2");

inline const QString help = QStringLiteral(
    "Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны (скроллбар со спектром), "
    "передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите "
    "инструкцию.");

inline const QString lab4Title =
    QStringLiteral("Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»");
inline const QString lab4Radius = QStringLiteral("60");
inline const QString lab4UpperLeg = QStringLiteral("50");
inline const QString lab4LowerLeg = QStringLiteral("34");

// Captions of the design rows (UTF-8, as the rows take them).
inline constexpr const char* readoutHeadingCaption = "Длина волны/Цвет";
inline constexpr const char* clearCaption = "Очистка рисунка";
inline constexpr const char* diffractionCaption = "Дифракция";
inline constexpr const char* interferenceCaption = "Интерференция";
inline constexpr const char* researchCaption = "Исследование";
inline constexpr const char* pauseCaption = "Стоп";
inline constexpr const char* spectrumPassCaption = "Спектр";
inline constexpr const char* helpButtonCaption = "Справка";
inline constexpr const char* calculatorButtonCaption = "Калькулятор";
inline constexpr const char* gratingLabCaption = "Лаб. работа 6";
inline constexpr const char* gasSpectraCaption = "Лаб. работа 7";
inline constexpr const char* refractionLabCaption = "Лаб. работа 4";
inline constexpr const char* instructionCaption = "Инструкция";
inline constexpr const char* wavesCaption = "Волны";

}  // namespace workbench::text
