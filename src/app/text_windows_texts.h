// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the instruction, program-help and About windows.

#include <QString>

namespace text_windows_texts {

inline const QString kInstructionTitle = QStringLiteral("Инструкция");
inline const QString kProgramHelpTitle = QStringLiteral("Справка");
inline const QString kAboutTitle = QStringLiteral("О программе");

inline const QString kCloseHint = QStringLiteral("Для закрытия окна кликните мышкой в любом месте формы");
inline const QString kInstructionButton = QStringLiteral("Инструкция для выполнения лабораторных работ");

inline const QString kAboutHeading = QStringLiteral("Волнетика");
inline const QString kAboutText = QStringLiteral("Уроки оптики, волн и спектров для 9–11 классов.");

// Names for screen readers.
inline const QString kBadgeName = QStringLiteral("Об авторе");
inline const QString kAboutPictureName = QStringLiteral("Призма и спектр");
inline const QString kEmblemName = QStringLiteral("Эмблема программы");

}  // namespace text_windows_texts
