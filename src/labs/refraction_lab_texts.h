// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Lab 4 (the refraction lab) shows, in one place so that the window and its tests agree.

#include "labs/model/lab4_texts.h"

#include <QString>

namespace lab4::text {

// The full heading of the lab, shown inside the window; kWindowTitle is the shorter form for the
// window frame.
inline constexpr Text kTitle = Text{QT_TRANSLATE_NOOP("RefractionLab", "Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»")};
inline constexpr Text kWindowTitle = Text{QT_TRANSLATE_NOOP("RefractionLab", "Лабораторная работа № 4")};
// Three wordings of the same request for millimetres: with a note that the values already shown
// are an example, plain, and with the prompt to press «Пуск».
inline constexpr Text kExample = Text{QT_TRANSLATE_NOOP("RefractionLab", "Введите данные в миллиметрах. Эти данные в качестве примера")};
inline constexpr Text kInMillimetres = Text{QT_TRANSLATE_NOOP("RefractionLab", "Введите данные в миллиметрах.")};
inline constexpr Text kPressStart = Text{QT_TRANSLATE_NOOP("RefractionLab", "Введите данные в миллиметрах и нажмите «Пуск»")};
// Warning that a leg may not be longer than the hypotenuse.
inline constexpr Text kLegTooLong = Text{QT_TRANSLATE_NOOP("RefractionLab", "Катет не может быть больше гипотенузы!")};
inline constexpr Text kEnterData = Text{QT_TRANSLATE_NOOP("RefractionLab", "Введите данные")};
// A plain QString and not a Text: it is not marked for translation and reads the same in every
// language. Being a QString, it cannot be constexpr, so it is only inline const.
inline const QString kIndexPrefix = QStringLiteral("n = ");
// %1 is the place the index value goes.
inline constexpr Text kRayIndex = Text{QT_TRANSLATE_NOOP("RefractionLab", "Ход лучей для данного значения n = %1")};
// The caption the clear button takes once the prism has run.
inline constexpr Text kStop = Text{QT_TRANSLATE_NOOP("RefractionLab", "Стоп")};
// Adjacent literals join with no separator, so each fragment carries its own space: the first
// three end with one and the last begins with one.
inline constexpr Text kHelp = Text{QT_TRANSLATE_NOOP("RefractionLab",
    "Выполните работу по описанию в учебнике. "
    "После выполнения построений измерьте катеты и введите их в соответствующие окна программы. "
    "Результаты выпишите в тетрадь. После 2–3 измерений сравните результат и сделайте вывод."
    " Нажмите «Пуск», смотрите образец, а также ход лучей в призме.")};

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline constexpr Text kRainbowStripName = Text{QT_TRANSLATE_NOOP("RefractionLab", "Радужная полоска")};
inline constexpr Text kConstructionName = Text{QT_TRANSLATE_NOOP("RefractionLab", "Построение")};
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the source literal as the value,
// so any translation happens where the caption is used.
inline constexpr const char* kPrismCaption = QT_TRANSLATE_NOOP("RefractionLab", "Призма");
inline constexpr const char* kCompareCaption = QT_TRANSLATE_NOOP("RefractionLab", "Сравнение результатов");
inline constexpr const char* kClearCaption = QT_TRANSLATE_NOOP("RefractionLab", "Очистка");
inline constexpr const char* kStartCaption = QT_TRANSLATE_NOOP("RefractionLab", "Пуск");
inline constexpr Text kPrismSpeedName = Text{QT_TRANSLATE_NOOP("RefractionLab", "Скорость призмы")};
inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("RefractionLab", "Справка");
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("RefractionLab", "Об авторе")};
// Each "(Enter)" caption names the key that takes the field's value.
inline constexpr const char* kRadiusCaption = QT_TRANSLATE_NOOP("RefractionLab", "Введите радиус окружности (Enter)");
inline constexpr const char* kUpperLegCaption = QT_TRANSLATE_NOOP("RefractionLab", "Введите верхний катет (Enter)");
inline constexpr const char* kLowerLegCaption = QT_TRANSLATE_NOOP("RefractionLab", "Введите нижний катет (Enter)");
inline constexpr const char* kResultCaption = QT_TRANSLATE_NOOP("RefractionLab", "Результат");

}  // namespace lab4::text
