// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text that the gas spectra window shows, in one place. Spaces inside and at the
// ends belong to the texts.

#include "platform/model/ui_text.h"

#include <QString>

namespace spectra::text {

// Every QT_TRANSLATE_NOOP below repeats this context as a literal, because the macro takes only a
// literal; renaming it means changing each one.
inline constexpr char kContext[] = "GasSpectraWindow";
using Text = ui::Text<kContext>;

// The window's title in the demonstration, and in the laboratory work.
inline constexpr Text kWindowTitle = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Примеры спектров")};
// setMode puts this text in the title bar and puts kLaboratory in modeLabel.
inline constexpr Text kLaboratoryWindowTitle = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Лабораторная работа № 7")};
inline constexpr Text kDemonstration = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Демонстрация спектров")};
inline constexpr Text kLaboratory = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Лабораторная работа № 7")};

// The window always puts this text before elementTask_ in messageLabel. That is why each element
// task begins with a space.
inline constexpr Text kLineColourTask = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Выберите цвет линий, которые Вы видите в спектре излучения газа.")};
// The element task as the window first shows it, as a laboratory pass shows it, and after "Очистить".
inline constexpr Text kElementTaskFirst = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»")};
// pass() puts kScreenshotTask after this text in laboratory mode, so kScreenshotTask begins with a
// space too.
inline constexpr Text kElementTaskPass = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп».")};
inline constexpr Text kElementTaskCleared = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", " Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте "
    "вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»")};
inline constexpr Text kScreenshotTask = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", " Сделайте копию экрана (скриншот) и, вставив в Paint, сохраните её в свою папку")};
// clear() shows this text only in demonstration mode while the window is visible. Otherwise
// clear() switches to the laboratory.
inline constexpr Text kDemoInstructions = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие "
    "элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»")};
// startQuiz shows this text in black on white, whatever colour a readout left.
inline constexpr Text kMixtureInstructions = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не "
    "меняется. При неверном выборе появятся новые линии.")};

// kStart and kStop swap on startButton as a display starts and stops. kStartCaption is the
// button's first caption, so the two should read alike.
inline constexpr Text kStart = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Пуск")};
inline constexpr Text kStop = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Стоп")};
// startOrStop sets this caption on absorptionLabel at each start. A gas tick or a quiz may replace
// it while the label is shown.
inline constexpr Text kAbsorption = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Спектр  поглощения")};
inline constexpr Text kEmission = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Спектр  излучения")};
// These are chemical symbols and are not translated. The leading space matches the caption
// onGasTicked builds for one gas: a space, then its symbol.
inline const QString kMixtureGases = QStringLiteral(" H He Na");
inline constexpr Text kSlitLabel = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Ширина щели коллиматора")};
// This text is set once on labTitleLabel when the controls are made.
inline constexpr Text kLabTitle = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "«Наблюдение спектров излучения газов»")};

// Captions of the design rows (UTF-8, as the rows take them) and names for screen readers.
inline constexpr const char* kMixtureCaption = QT_TRANSLATE_NOOP("GasSpectraWindow", "Смесь газов");
// The slit bar has no caption, so screen readers get this name instead.
inline constexpr Text kSlitBarName = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Ширина щели")};
inline constexpr Text kMixtureBoxName = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Смесь газов H, He и Na")};
inline constexpr Text kQuizButtonName = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Смесь газов — задание")};
// These captions are plain pointers and not Text, because the design table takes raw UTF-8
// captions.
inline constexpr const char* kStartCaption = QT_TRANSLATE_NOOP("GasSpectraWindow", "Пуск");
inline constexpr const char* kClearCaption = QT_TRANSLATE_NOOP("GasSpectraWindow", "Очистить");
// emissionLabel starts with this caption. Each start replaces it with kEmission.
inline constexpr const char* kEmissionCaption = QT_TRANSLATE_NOOP("GasSpectraWindow", "Спектр излучения");
// The spectrum picture and the badge show only pictures, so these names are all a screen reader
// has.
inline constexpr Text kPictureName = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Спектр")};
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("GasSpectraWindow", "Об авторе")};

}  // namespace spectra::text
