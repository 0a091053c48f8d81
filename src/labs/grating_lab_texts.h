// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text that Lab 6 shows, in one place. Spaces inside and at the ends belong
// to the texts: they shape the line breaks in the labels.

#include <QString>
#include <array>

namespace lab6::text {

inline const QString kWindowTitle = QStringLiteral("Лабораторная работа № 6");
inline const QString kSlitLabel = QStringLiteral("Ширина щели коллиматора");
inline const QString kOrderLabel = QStringLiteral("k=");
inline const QString kSignPlaceholder = QStringLiteral("<>");
inline const QString kPupilCaption = QStringLiteral("Ваше значение длины волны");
inline const QString kComputedCaption = QStringLiteral("Компьютер вычислил");
inline const QString kTitle = QStringLiteral("Лабораторная работа № 6            «Измерение длины световой волны»");
// The program's own value is a reference mark, not an absorption spectrum.
inline const QString kUpperCaption = QStringLiteral("Длина    волны     вычисленная   компьютером");
inline const QString kLowerCaption = QStringLiteral("Длина    волны     измеренная    Вами. (Спектр излучения)");
inline const QString kEnterB = QStringLiteral(" Введите b=                  мм");
inline const QString kPeriodLabel = QStringLiteral("d=                     мм");
inline const QString kDistanceLabel = QStringLiteral(" a=                 мм");
inline const QString kEnterWavelength =
    QStringLiteral(" Введите длину волны в мкм и      нажмите «Пуск» или  Enter");

inline const QString kHelp = QStringLiteral("Справка");
inline const QString kTask = QStringLiteral("Задание");

// The message panel after loading.
inline const QString kLoadMessage = QStringLiteral(
    "Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале клик мышкой), вычислите и "
    "введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько "
    "измерений. Нажмите «Пуск».");
// At the start of a check from "Пуск" (A) and from Enter (B).
inline const QString kStartMessageA = QStringLiteral(
    "Введите k — порядок спектра, введите «b», нажмите «Координата b» и на белой шкале клик мышкой, вычислите и "
    "введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».");
inline const QString kStartMessageB = QStringLiteral(
    "Введите k — порядок спектра, введите «b», вычислите и введите длину волны, если линии совпали, то всё верно. "
    "Допускается погрешность 0,025 мкм. Далее нажмите «Пуск» и «Координата b»");
// When a check finds no value typed or a finished check still shown.
inline const QString kResetMessageA = QStringLiteral(
    "Введите длину волны «Координата b» и нажмите «Пуск» или Enter! После завершения работы сделайте копию экрана и "
    "сохраните её через «Paint» в своей папке.");
inline const QString kResetMessageB = QStringLiteral("Введите длину волны («Координата b») и нажмите «Пуск» или Enter!");
inline const QString kClearMessage = QStringLiteral(
    "Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите "
    "и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».");

inline const QString kCloser = QStringLiteral("Вычислите точнее");
// A check without k or a cannot divide by them: it asks for them instead.
inline const QString kNeedOrderAndDistance = QStringLiteral("Введите k и a");
inline const QString kMicrometres = QStringLiteral(" мкм");

inline const std::array<QString, 4> kHelpLines{
    QStringLiteral("Выполните работу по описанию в учебнике. "),
    QStringLiteral("Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть "
                   "мышкой), вычислите и введите длину волны, если линии совпали, то всё верно."),
    QStringLiteral(" Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Сделайте копию экрана и "
                   "сохраните её через Paint в своей папке с соответствующей работой."),
    QStringLiteral(" Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка»."),
};
inline const std::array<QString, 4> kTaskLines{
    QStringLiteral("1) Вычислите длину волны зелёного света в спектре 1-го порядка.        "),
    QStringLiteral("2) Вычислите длину волны красного света в спектре 1-го порядка.        "),
    QStringLiteral("3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           "),
    QStringLiteral("4) Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. "
                   "Нажмите кнопку «Задание»."),
};
inline const std::array<QString, 3> kQuestions{
    QStringLiteral("1) Почему лучи красного света отклоняются на больший угол?                    "),
    QStringLiteral("2) Для спектра какого порядка вычисления будут точнее и почему? "),
    QStringLiteral("3) Чем отличается дифракционный спектр от дисперсионного? "),
};

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline constexpr const char* kScaleCaption = "Координата b";
inline constexpr const char* kQuestionsCaption = "Контрольные вопросы";
inline constexpr const char* kStartCaption = "Пуск";
inline constexpr const char* kClearCaption = "Очистить";
inline constexpr const char* kHelpCaption = "Справка";
inline const QString kSlitBarName = QStringLiteral("Ширина щели");
inline const QString kCoordinateBName = QStringLiteral("b, мм");
inline const QString kPeriodName = QStringLiteral("d, мм");
inline const QString kDistanceName = QStringLiteral("a, мм");
inline const QString kWavelengthName = QStringLiteral("Ваше значение длины волны, мкм");
inline const QString kBadgeName = QStringLiteral("Об авторе");
inline const QString kSpectrumName = QStringLiteral("Спектр");
inline const QString kScaleName = QStringLiteral("Шкала");

}  // namespace lab6::text
