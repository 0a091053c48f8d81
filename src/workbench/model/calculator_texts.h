// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the grating calculator shows, word for word.

#include <QString>

namespace calc::text {

inline const QString windowTitle = QStringLiteral("Калькулятор");
inline const QString badgeName = QStringLiteral("Об авторе");
inline const QString legY = QStringLiteral("Y=");
inline const QString legX = QStringLiteral("X=");
inline const QString period = QStringLiteral("Период диф. решётки");
inline const QString order = QStringLiteral("k");
inline const QString result = QStringLiteral("Результат");
inline const QString count = QStringLiteral("Число длин волн");
inline const QString compute = QStringLiteral("=");
inline const QString showAll = QStringLiteral("Показать все");
inline const QString clear = QStringLiteral("Очистить");
inline const QString firstOrder = QStringLiteral("1");
inline const QString oneWavelength = QStringLiteral("1");
// Names for screen readers of the boxes, which the labels beside them do not tell apart.
inline const QString legYName = QStringLiteral("Катет Y");
inline const QString legXName = QStringLiteral("Катет X");
inline const QString periodName = QStringLiteral("Период диф. решётки");
inline const QString orderName = QStringLiteral("Порядок спектра k");
inline const QString resultName = QStringLiteral("Результат");
inline const QString countName = QStringLiteral("Число длин волн");
inline const QString instruction = QStringLiteral(
    "Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку «Калькулятор», "
    "нажмите кнопку «=», затем кнопку «Показать все»");

}  // namespace calc::text
