// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the spectra slide tests.

#include <QString>

namespace slide_tests_texts {

inline const QString kTitle = QStringLiteral("Тесты — спектры");
inline const QString kWrong = QStringLiteral("Ошибка!");
inline const QString kRight = QStringLiteral("Верно!");
inline constexpr const char* kEnterCaption = "Ввод ответа";
inline constexpr const char* kResultCaption = "Результат";

// Names for screen readers; %1 is the slide's number.
inline const QString kSlideName = QStringLiteral("Тест %1");
inline const QString kSlideBarName = QStringLiteral("Выбор теста");
inline const QString kArrowsName = QStringLiteral("Стрелки: предыдущий и следующий тест");
inline const QString kBadgeName = QStringLiteral("Об авторе");

}  // namespace slide_tests_texts
