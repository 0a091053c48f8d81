// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the spectra slide tests.

#include "platform/model/ui_text.h"

#include <QString>

namespace slide_tests_texts {

// The context must match the one written in every QT_TRANSLATE_NOOP below, since the translation
// tools take the literal.
inline constexpr char kContext[] = "SlideTests";
using Text = ui::Text<kContext>;

// The slide tests window's title.
inline constexpr Text kTitle = Text{QT_TRANSLATE_NOOP("SlideTests", "Тесты — спектры")};
// enterAnswer shows this verdict first and replaces it with kRight only when the answer is right.
inline constexpr Text kWrong = Text{QT_TRANSLATE_NOOP("SlideTests", "Ошибка!")};
inline constexpr Text kRight = Text{QT_TRANSLATE_NOOP("SlideTests", "Верно!")};
// The captions are plain UTF-8 pointers, because the design table rows take them in that form.
inline constexpr const char* kEnterCaption = QT_TRANSLATE_NOOP("SlideTests", "Ввод ответа");
inline constexpr const char* kResultCaption = QT_TRANSLATE_NOOP("SlideTests", "Результат");

// Names for screen readers; %1 is the slide's number.
inline constexpr Text kSlideName = Text{QT_TRANSLATE_NOOP("SlideTests", "Тест %1")};
// Screen-reader names for the slide bar, the arrows picture and the badge.
inline constexpr Text kSlideBarName = Text{QT_TRANSLATE_NOOP("SlideTests", "Выбор теста")};
inline constexpr Text kArrowsName = Text{QT_TRANSLATE_NOOP("SlideTests", "Стрелки: предыдущий и следующий тест")};
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("SlideTests", "Об авторе")};

}  // namespace slide_tests_texts
