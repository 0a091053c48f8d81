// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the instruction, program-help and About windows.

#include "platform/model/ui_text.h"

#include <QString>

namespace text_windows_texts {

// The literal "TextWindows" in each QT_TRANSLATE_NOOP below repeats kContext, and lupdate reads
// only the literal, so a change to one must be made in the other as well.
inline constexpr char kContext[] = "TextWindows";
using Text = ui::Text<kContext>;

// The titles are handed to the Window constructors of the instruction, program-help and About
// windows.
inline constexpr Text kInstructionTitle = Text{QT_TRANSLATE_NOOP("TextWindows", "Инструкция")};
inline constexpr Text kProgramHelpTitle = Text{QT_TRANSLATE_NOOP("TextWindows", "Справка")};
inline constexpr Text kAboutTitle = Text{QT_TRANSLATE_NOOP("TextWindows", "О программе")};

// The same close hint is laid out in both text windows, on a label whose click hides the window.
inline constexpr Text kCloseHint = Text{QT_TRANSLATE_NOOP("TextWindows", "Для закрытия окна кликните мышкой в любом месте формы")};
inline constexpr Text kInstructionButton = Text{QT_TRANSLATE_NOOP("TextWindows", "Инструкция для выполнения лабораторных работ")};

// The heading and text shown by AboutWindow.
inline constexpr Text kAboutHeading = Text{QT_TRANSLATE_NOOP("TextWindows", "Волнетика")};
inline constexpr Text kAboutText = Text{QT_TRANSLATE_NOOP("TextWindows", "Уроки оптики, волн и спектров для 9–11 классов.")};

// Names for screen readers.
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("TextWindows", "Об авторе")};
// These two name the About window's picture and emblem for screen readers; they are never drawn.
inline constexpr Text kAboutPictureName = Text{QT_TRANSLATE_NOOP("TextWindows", "Призма и спектр")};
inline constexpr Text kEmblemName = Text{QT_TRANSLATE_NOOP("TextWindows", "Эмблема программы")};

}  // namespace text_windows_texts
