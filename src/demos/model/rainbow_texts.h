// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rainbow window's texts: its title, the button captions and the two mnemonic
// sentences, one word per colour from red to violet.

#include <array>

namespace rainbow_texts {

inline constexpr const char* kTitle = "Радуга";
inline constexpr const char* kFirstSentenceCaption = "Радуга 1";
inline constexpr const char* kSecondSentenceCaption = "Радуга 2";
inline constexpr const char* kClearCaption = "Очистка";

// A word of the sentence: its first letter, written in the word's colour, and the rest.
struct Word {
    const char* first;
    const char* rest;
};

inline constexpr std::array<Word, 7> kFirstSentence{{
    {"К", "аждый"}, {"О", "хотник"}, {"Ж", "елает"}, {"З", "нать"}, {"Г", "де"}, {"С", "идит"}, {"Ф", "азан"},
}};
inline constexpr std::array<Word, 7> kSecondSentence{{
    {"К", "ак"}, {"О", "днажды"}, {"Ж", "ак"}, {"З", "вонарь"}, {"Г", "оловой"}, {"С", "ломал"}, {"Ф", "онарь"},
}};

}  // namespace rainbow_texts
