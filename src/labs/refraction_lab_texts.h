// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Lab 4 (the refraction lab) shows, in one place so that the window and its tests agree.

#include <QString>

namespace lab4::text {

inline const QString kTitle =
    QStringLiteral("Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»");
inline const QString kWindowTitle = QStringLiteral("Лабораторная работа № 4");
inline const QString kExample = QStringLiteral("Введите данные в миллиметрах. Эти данные в качестве примера");
inline const QString kInMillimetres = QStringLiteral("Введите данные в миллиметрах.");
inline const QString kPressStart = QStringLiteral("Введите данные в миллиметрах и нажмите «Пуск»");
inline const QString kLegTooLong = QStringLiteral("Катет не может быть больше гипотенузы!");
inline const QString kEnterData = QStringLiteral("Введите данные");
inline const QString kIndexPrefix = QStringLiteral("n = ");
inline const QString kRayIndex = QStringLiteral("Ход лучей для данного значения n = ");
inline const QString kStop = QStringLiteral("Стоп");
inline const QString kHelp = QStringLiteral("Выполните работу по описанию в учебнике. ")
                             + QStringLiteral("После выполнения построений измерьте катеты и введите их в "
                                              "соответствующие окна программы. ")
                             + QStringLiteral("Результаты выпишите в тетрадь. После 2–3 измерений сравните "
                                              "результат и сделайте вывод.")
                             + QStringLiteral(" Нажмите «Пуск», смотрите образец, а также ход лучей в призме.");

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline const QString kRainbowStripName = QStringLiteral("Радужная полоска");
inline const QString kConstructionName = QStringLiteral("Построение");
inline constexpr const char* kPrismCaption = "Призма";
inline constexpr const char* kCompareCaption = "Сравнение результатов";
inline constexpr const char* kClearCaption = "Очистка";
inline constexpr const char* kStartCaption = "Пуск";
inline const QString kPrismSpeedName = QStringLiteral("Скорость призмы");
inline constexpr const char* kHelpCaption = "Справка";
inline const QString kBadgeName = QStringLiteral("Об авторе");
inline constexpr const char* kRadiusCaption = "Введите радиус окружности (Enter)";
inline constexpr const char* kUpperLegCaption = "Введите верхний катет (Enter)";
inline constexpr const char* kLowerLegCaption = "Введите нижний катет (Enter)";
inline constexpr const char* kResultCaption = "Результат";

}  // namespace lab4::text
