// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the workbench shows, in one place, word for word: the spaces count
// (two before "при" in the scene titles, the leading spaces of the instruction lines).

#include "platform/model/ui_text.h"

#include <QString>

namespace workbench::text {

inline constexpr char kContext[] = "Workbench";
using Text = ui::Text<kContext>;

inline constexpr Text windowTitle = Text{QT_TRANSLATE_NOOP("Workbench", "Исследование")};
inline constexpr Text spectrumCheck = Text{QT_TRANSLATE_NOOP("Workbench", "Спектр")};
inline constexpr Text instruction = Text{QT_TRANSLATE_NOOP("Workbench", "Инструкция")};
// Names that screen readers give the pictures and the scroll bar.
inline constexpr Text drawingName = Text{QT_TRANSLATE_NOOP("Workbench", "Рисунок")};
inline constexpr Text upperStripName = Text{QT_TRANSLATE_NOOP("Workbench", "Спектр, красный вверху")};
inline constexpr Text lowerStripName = Text{QT_TRANSLATE_NOOP("Workbench", "Спектр, фиолетовый вверху")};
inline constexpr Text wavelengthBarName = Text{QT_TRANSLATE_NOOP("Workbench", "Длина волны, нм")};
inline constexpr Text scrollSpectrumName = Text{QT_TRANSLATE_NOOP("Workbench", "Спектр для выбора длины волны")};
inline constexpr Text badgeName = Text{QT_TRANSLATE_NOOP("Workbench", "Об авторе")};
// Beside the strips when the typed d, X and k put the spectrum off the drawing: the strips
// are then drawn for the design values. No break inside a value ("d = 0,01 мм").
inline constexpr Text stripsForDesignPeriod = Text{QT_TRANSLATE_NOOP("Workbench", "Полоски спектра нарисованы для d = 0,01 мм, X = 500 мм, k = 1")};
// The picture button shares its caption with the check box.
inline constexpr Text spectrumPassName = Text{QT_TRANSLATE_NOOP("Workbench", "Спектр первого порядка и задание")};

inline constexpr Text interferenceTitle = Text{QT_TRANSLATE_NOOP("Workbench", "Схема хода волн  при интерференции света")};
inline constexpr Text diffractionTitle = Text{QT_TRANSLATE_NOOP("Workbench", "Схема хода лучей  при дифракции света")};
// The research task: %1 the order k as read from its box, %2 the period d in millimetres.
inline constexpr Text researchTask = Text{QT_TRANSLATE_NOOP("Workbench", "Выберите мышкой цвет в спектре %1-го порядка. Период решётки равен %2 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. "
    "Сравните с числом вверху.")};
inline constexpr Text spectrumTask = Text{QT_TRANSLATE_NOOP("Workbench", "Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) и "
    "определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.")};

inline constexpr Text chooseColour = Text{QT_TRANSLATE_NOOP("Workbench", "Выберите цвет")};
// The readouts: "569 нм жёлтый" (%2 the colour's name after a space, or nothing), "0,523 мкм".
inline constexpr Text stripReadout = Text{QT_TRANSLATE_NOOP("Workbench", "%1 нм%2")};
inline constexpr Text surfaceReadout = Text{QT_TRANSLATE_NOOP("Workbench", "%1 мкм")};

inline constexpr Text micrometres = Text{QT_TRANSLATE_NOOP("Workbench", "мкм")};
inline constexpr Text legY = Text{QT_TRANSLATE_NOOP("Workbench", "Y мм")};
inline constexpr Text legX = Text{QT_TRANSLATE_NOOP("Workbench", "X мм")};
inline const QString defaultLegX = QStringLiteral("500");
inline constexpr Text pause = Text{QT_TRANSLATE_NOOP("Workbench", "Стоп")};
inline constexpr Text resume = Text{QT_TRANSLATE_NOOP("Workbench", "Пуск")};
inline const QString secondOrder = QStringLiteral("2");

inline constexpr Text help = Text{QT_TRANSLATE_NOOP("Workbench", "Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны (скроллбар со спектром), "
    "передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите "
    "инструкцию.")};

// Captions of the design rows (UTF-8, as the rows take them).
inline constexpr const char* readoutHeadingCaption = QT_TRANSLATE_NOOP("Workbench", "Длина волны/Цвет");
inline constexpr const char* clearCaption = QT_TRANSLATE_NOOP("Workbench", "Очистка рисунка");
inline constexpr const char* diffractionCaption = QT_TRANSLATE_NOOP("Workbench", "Дифракция");
inline constexpr const char* interferenceCaption = QT_TRANSLATE_NOOP("Workbench", "Интерференция");
inline constexpr const char* researchCaption = QT_TRANSLATE_NOOP("Workbench", "Исследование");
inline constexpr const char* pauseCaption = QT_TRANSLATE_NOOP("Workbench", "Стоп");
inline constexpr const char* spectrumPassCaption = QT_TRANSLATE_NOOP("Workbench", "Спектр");
inline constexpr const char* helpButtonCaption = QT_TRANSLATE_NOOP("Workbench", "Справка");
inline constexpr const char* calculatorButtonCaption = QT_TRANSLATE_NOOP("Workbench", "Калькулятор");
inline constexpr const char* gratingLabCaption = QT_TRANSLATE_NOOP("Workbench", "Лаб. работа 6");
inline constexpr const char* gasSpectraCaption = QT_TRANSLATE_NOOP("Workbench", "Лаб. работа 7");
inline constexpr const char* refractionLabCaption = QT_TRANSLATE_NOOP("Workbench", "Лаб. работа 4");
inline constexpr const char* instructionCaption = QT_TRANSLATE_NOOP("Workbench", "Инструкция");
inline constexpr const char* wavesCaption = QT_TRANSLATE_NOOP("Workbench", "Волны");

}  // namespace workbench::text
