// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text that the gas spectra window shows, in one place. Spaces inside and at the
// ends belong to the texts.

#include <QString>

namespace spectra::text {

// The window's title in the demonstration, and in the laboratory work.
inline const QString kWindowTitle = QStringLiteral("Примеры спектров");
inline const QString kLaboratoryWindowTitle = QStringLiteral("Лабораторная работа № 7");
inline const QString kDemonstration = QStringLiteral("Демонстрация спектров");
inline const QString kLaboratory = QStringLiteral("Лабораторная работа № 7");

inline const QString kLineColourTask =
    QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
// The element task as the window first shows it, as a laboratory pass shows it, and after "Очистить".
inline const QString kElementTaskFirst = QStringLiteral(
    " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»");
inline const QString kElementTaskPass =
    QStringLiteral(" Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп».");
inline const QString kElementTaskCleared = QStringLiteral(
    " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте "
    "вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»");
inline const QString kScreenshotTask =
    QStringLiteral(" Сделайте копию экрана (скриншот) и, вставив в Paint, сохраните её в свою папку");
inline const QString kDemoInstructions = QStringLiteral(
    "Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие "
    "элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»");
inline const QString kMixtureInstructions = QStringLiteral(
    "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не "
    "меняется. При неверном выборе появятся новые линии.");

inline const QString kStart = QStringLiteral("Пуск");
inline const QString kStop = QStringLiteral("Стоп");
inline const QString kAbsorption = QStringLiteral("Спектр  поглощения");
inline const QString kEmission = QStringLiteral("Спектр  излучения");
inline const QString kMixtureGases = QStringLiteral(" H He Na");
inline const QString kSlitLabel = QStringLiteral("Ширина щели коллиматора");
inline const QString kLabTitle = QStringLiteral("«Наблюдение спектров излучения газов»");

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline constexpr const char* kMixtureCaption = "Смесь газов";
inline const QString kSlitBarName = QStringLiteral("Ширина щели");
inline const QString kMixtureBoxName = QStringLiteral("Смесь газов H, He и Na");
inline const QString kQuizButtonName = QStringLiteral("Смесь газов — задание");
inline constexpr const char* kStartCaption = "Пуск";
inline constexpr const char* kClearCaption = "Очистить";
inline constexpr const char* kEmissionCaption = "Спектр излучения";
inline const QString kPictureName = QStringLiteral("Спектр");
inline const QString kBadgeName = QStringLiteral("Об авторе");

}  // namespace spectra::text
