// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Lab 4 (the refraction lab) shows, in one place so that the window and its tests agree.

#include <QString>

namespace lab4::text {

inline const QString kTitle =
    QStringLiteral("Лабораторная работа №4 'Измерение относительного показателя преломления стекла'");
inline const QString kWindowTitle = QStringLiteral("Лабораторная работа № 4");
inline const QString kAir = QStringLiteral("Воздух");
inline const QString kGlass = QStringLiteral("Стекло");
inline const QString kExample = QStringLiteral("Введите данные в миллиметрах. Эти данные в качестве примера");
inline const QString kInMillimetres = QStringLiteral("Введите данные в миллиметрах.");
inline const QString kPressStart = QStringLiteral("Введите данные в миллиметрах и нажмите 'Пуск'");
inline const QString kLegTooLong = QStringLiteral("Катет не может быть больше гипотенузы!");
inline const QString kEnterData = QStringLiteral("Введите данные");
inline const QString kIndexPrefix = QStringLiteral("n= ");
inline const QString kRayIndex = QStringLiteral("Ход лучей для данного значения n=");
inline const QString kStop = QStringLiteral("Стоп");
inline const QString kHelp = QStringLiteral("Выполните работу по описанию в учебнике. ")
                             + QStringLiteral("После выполнения построений, измерьте катеты и введите их в "
                                              "соответствующие окна программы. ")
                             + QStringLiteral("Результаты выпишите в тетрадь. После 2-3-х измерений сравните "
                                              "результат и сделайте вывод.")
                             + QStringLiteral(" Нажмите 'Пуск', смотрите образец, а также ход лучей в призме.");

}  // namespace lab4::text
