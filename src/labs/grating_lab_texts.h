// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text that Lab 6 shows, in one place. Spaces inside and at the ends belong
// to the texts: they shape the line breaks in the labels.

#include "platform/model/ui_text.h"

#include <QString>
#include <array>

namespace lab6::text {

inline constexpr char kContext[] = "GratingLab";
using Text = ui::Text<kContext>;

inline constexpr Text kWindowTitle = Text{QT_TRANSLATE_NOOP("GratingLab", "Лабораторная работа № 6")};
inline constexpr Text kSlitLabel = Text{QT_TRANSLATE_NOOP("GratingLab", "Ширина щели коллиматора")};
inline const QString kOrderLabel = QStringLiteral("k=");
inline const QString kSignPlaceholder = QStringLiteral("<>");
inline constexpr Text kPupilCaption = Text{QT_TRANSLATE_NOOP("GratingLab", "Ваше значение длины волны")};
inline constexpr Text kComputedCaption = Text{QT_TRANSLATE_NOOP("GratingLab", "Компьютер вычислил")};
inline constexpr Text kTitle = Text{QT_TRANSLATE_NOOP("GratingLab", "Лабораторная работа № 6            «Измерение длины световой волны»")};
// The program's own value is a reference mark, not an absorption spectrum.
inline constexpr Text kUpperCaption = Text{QT_TRANSLATE_NOOP("GratingLab", "Длина    волны     вычисленная   компьютером")};
inline constexpr Text kLowerCaption = Text{QT_TRANSLATE_NOOP("GratingLab", "Длина    волны     измеренная    Вами. (Спектр излучения)")};
inline constexpr Text kEnterB = Text{QT_TRANSLATE_NOOP("GratingLab", " Введите b=                  мм")};
inline constexpr Text kPeriodLabel = Text{QT_TRANSLATE_NOOP("GratingLab", "d=                     мм")};
inline constexpr Text kDistanceLabel = Text{QT_TRANSLATE_NOOP("GratingLab", " a=                 мм")};
inline constexpr Text kEnterWavelength = Text{QT_TRANSLATE_NOOP("GratingLab", " Введите длину волны в мкм и      нажмите «Пуск» или  Enter")};

inline constexpr Text kHelp = Text{QT_TRANSLATE_NOOP("GratingLab", "Справка")};
inline constexpr Text kTask = Text{QT_TRANSLATE_NOOP("GratingLab", "Задание")};

// The message panel after loading.
inline constexpr Text kLoadMessage = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале клик мышкой), вычислите и "
    "введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько "
    "измерений. Нажмите «Пуск».")};
// At the start of a check from "Пуск" (A) and from Enter (B).
inline constexpr Text kStartMessageA = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите k — порядок спектра, введите «b», нажмите «Координата b» и на белой шкале клик мышкой, вычислите и "
    "введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».")};
inline constexpr Text kStartMessageB = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите k — порядок спектра, введите «b», вычислите и введите длину волны, если линии совпали, то всё верно. "
    "Допускается погрешность 0,025 мкм. Далее нажмите «Пуск» и «Координата b»")};
// When a check finds no value typed or a finished check still shown.
inline constexpr Text kResetMessageA = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите длину волны «Координата b» и нажмите «Пуск» или Enter! После завершения работы сделайте копию экрана и "
    "сохраните её через «Paint» в своей папке.")};
inline constexpr Text kResetMessageB = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите длину волны («Координата b») и нажмите «Пуск» или Enter!")};
inline constexpr Text kClearMessage = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите "
    "и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».")};

inline constexpr Text kCloser = Text{QT_TRANSLATE_NOOP("GratingLab", "Вычислите точнее")};
// A check without k or a cannot divide by them: it asks for them instead.
inline constexpr Text kNeedOrderAndDistance = Text{QT_TRANSLATE_NOOP("GratingLab", "Введите k и a")};
// The computed wavelength: "0,546 мкм".
inline constexpr Text kComputedMicrometres = Text{QT_TRANSLATE_NOOP("GratingLab", "%1 мкм")};

// The panel's help, task and questions: the spaces at the ends of lines wrap each
// numbered line onto a row of its own at the panel's width.
inline constexpr Text kHelpLines{QT_TRANSLATE_NOOP("GratingLab",
    "Выполните работу по описанию в учебнике. "
    "Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно."
    " Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой."
    " Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка».")};
inline constexpr Text kTaskLines{QT_TRANSLATE_NOOP("GratingLab",
    "1) Вычислите длину волны зелёного света в спектре 1-го порядка.        "
    "2) Вычислите длину волны красного света в спектре 1-го порядка.        "
    "3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           "
    "4) Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Нажмите кнопку «Задание».")};
inline constexpr Text kQuestions{QT_TRANSLATE_NOOP("GratingLab",
    "1) Почему лучи красного света отклоняются на больший угол?                    "
    "2) Для спектра какого порядка вычисления будут точнее и почему? "
    "3) Чем отличается дифракционный спектр от дисперсионного? ")};

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline constexpr const char* kScaleCaption = QT_TRANSLATE_NOOP("GratingLab", "Координата b");
inline constexpr const char* kQuestionsCaption = QT_TRANSLATE_NOOP("GratingLab", "Контрольные вопросы");
inline constexpr const char* kStartCaption = QT_TRANSLATE_NOOP("GratingLab", "Пуск");
inline constexpr const char* kClearCaption = QT_TRANSLATE_NOOP("GratingLab", "Очистить");
inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("GratingLab", "Справка");
inline constexpr Text kSlitBarName = Text{QT_TRANSLATE_NOOP("GratingLab", "Ширина щели")};
inline constexpr Text kCoordinateBName = Text{QT_TRANSLATE_NOOP("GratingLab", "b, мм")};
inline constexpr Text kPeriodName = Text{QT_TRANSLATE_NOOP("GratingLab", "d, мм")};
inline constexpr Text kDistanceName = Text{QT_TRANSLATE_NOOP("GratingLab", "a, мм")};
inline constexpr Text kWavelengthName = Text{QT_TRANSLATE_NOOP("GratingLab", "Ваше значение длины волны, мкм")};
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("GratingLab", "Об авторе")};
inline constexpr Text kSpectrumName = Text{QT_TRANSLATE_NOOP("GratingLab", "Спектр")};
inline constexpr Text kScaleName = Text{QT_TRANSLATE_NOOP("GratingLab", "Шкала")};

}  // namespace lab6::text
