// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rainbow window's texts: its title, the button captions and the two mnemonic
// sentences, one word per colour from red to violet.

#include "platform/model/ui_text.h"

#include <array>

namespace rainbow_texts {

inline constexpr char kContext[] = "RainbowWindow";
using Text = ui::Text<kContext>;

inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("RainbowWindow", "Радуга");
inline constexpr const char* kFirstSentenceCaption = QT_TRANSLATE_NOOP("RainbowWindow", "Радуга 1");
inline constexpr const char* kSecondSentenceCaption = QT_TRANSLATE_NOOP("RainbowWindow", "Радуга 2");
inline constexpr const char* kClearCaption = QT_TRANSLATE_NOOP("RainbowWindow", "Очистка");

// Words of the sentences, shown with the first letter in the word's colour: a translation
// keeps one word per colour, the first letters naming red, orange, yellow … violet.
inline constexpr std::array<Text, 7> kFirstSentence{{
    {QT_TRANSLATE_NOOP("RainbowWindow", "Каждый")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Охотник")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Желает")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Знать")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Где")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Сидит")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Фазан")},
}};
inline constexpr std::array<Text, 7> kSecondSentence{{
    {QT_TRANSLATE_NOOP("RainbowWindow", "Как")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Однажды")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Жак")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Звонарь")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Головой")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Сломал")},
    {QT_TRANSLATE_NOOP("RainbowWindow", "Фонарь")},
}};

}  // namespace rainbow_texts
