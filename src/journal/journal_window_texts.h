// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the teacher's journal window shows or asks, in one place.

#include "platform/model/ui_text.h"

#include <QString>

namespace journal_window_texts {

inline constexpr char kContext[] = "JournalWindow";
using Text = ui::Text<kContext>;

inline constexpr Text kTitle = Text{QT_TRANSLATE_NOOP("JournalWindow", "Журнал результатов")};

// The filters.
inline constexpr Text kFromLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "С")};
inline constexpr Text kToLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "по")};
inline constexpr Text kWorkLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "Работа")};
inline constexpr Text kEveryWork = Text{QT_TRANSLATE_NOOP("JournalWindow", "Все работы")};
inline constexpr Text kNameLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "Ученик")};
inline constexpr Text kNamePlaceholder = Text{QT_TRANSLATE_NOOP("JournalWindow", "часть имени")};

// The buttons.
inline constexpr Text kRefresh = Text{QT_TRANSLATE_NOOP("JournalWindow", "Обновить")};
inline constexpr Text kSaveCsv = Text{QT_TRANSLATE_NOOP("JournalWindow", "Сохранить в CSV…")};
inline constexpr Text kPrint = Text{QT_TRANSLATE_NOOP("JournalWindow", "Печать…")};
inline constexpr Text kDelete = Text{QT_TRANSLATE_NOOP("JournalWindow", "Удалить…")};

// Names for screen readers.
inline constexpr Text kFromName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Дата с")};
inline constexpr Text kToName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Дата по")};
inline constexpr Text kTableName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Записи журнала")};
inline constexpr Text kSummaryName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Сводка")};
inline constexpr Text kChartName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Диаграмма: средняя оценка по работам")};
inline constexpr Text kProblemsName = Text{QT_TRANSLATE_NOOP("JournalWindow", "Непрочитанные файлы")};

// Files that could not be read: "Не прочитан файл класс-3.sqlite: файл занят другой программой".
inline constexpr Text kUnreadFile = Text{QT_TRANSLATE_NOOP("JournalWindow", "Не прочитан файл %1: %2")};
// What to know of a file that was read: "Файл класс-3.sqlite: показаны только первые 100000 записей файла".
inline constexpr Text kFileRemark = Text{QT_TRANSLATE_NOOP("JournalWindow", "Файл %1: %2")};
// After the summary: the records marked in red, and a reading still under way.
inline constexpr Text kDoubtful = Text{QT_TRANSLATE_NOOP("JournalWindow", " Под сомнением (красным): %1 — причина в подсказке к строке.")};
inline constexpr Text kStillReading = Text{QT_TRANSLATE_NOOP("JournalWindow", " Файлы ещё читаются…")};

// Saving.
inline constexpr Text kSaveTitle = Text{QT_TRANSLATE_NOOP("JournalWindow", "Сохранить журнал")};
inline constexpr Text kCsvFilter = Text{QT_TRANSLATE_NOOP("JournalWindow", "Таблица CSV (*.csv)")};
// Followed by today's date: "журнал-2026-12-09.csv".
inline constexpr Text kCsvName = Text{QT_TRANSLATE_NOOP("JournalWindow", "журнал-%1.csv")};
inline constexpr Text kSaveFailed = Text{QT_TRANSLATE_NOOP("JournalWindow", "Не удалось сохранить файл %1: %2")};

// Printing.
inline constexpr Text kPrintFailed = Text{QT_TRANSLATE_NOOP("JournalWindow", "Не удалось напечатать журнал.")};
// The selection in words: "с 01.12.2026 по 09.12.2026; Лабораторная работа № 6; имя содержит «Ив»".
inline constexpr Text kSelectionDates = Text{QT_TRANSLATE_NOOP("JournalWindow", "с %1 по %2")};
inline constexpr Text kSelectionName = Text{QT_TRANSLATE_NOOP("JournalWindow", "имя содержит «%1»")};

// Deleting.
inline constexpr Text kNothingSelected = Text{QT_TRANSLATE_NOOP("JournalWindow", "Выберите в таблице записи, которые нужно удалить.")};
inline constexpr Text kConfirmDelete = Text{QT_TRANSLATE_NOOP("JournalWindow", "Удалить выбранные записи (%1)? Вернуть их будет нельзя.")};
inline constexpr Text kDeleteFailed = Text{QT_TRANSLATE_NOOP("JournalWindow", "Не удалось удалить записи из файла %1: %2")};

// The teacher's login on the school's journal server.
inline constexpr Text kLoginTitle = Text{QT_TRANSLATE_NOOP("JournalWindow", "Вход на сервер журнала")};
inline constexpr Text kLoginPrompt = Text{QT_TRANSLATE_NOOP("JournalWindow", "Журнал хранится на %1. Войдите под своим именем учителя: пароль нигде не сохраняется.")};
inline constexpr Text kUserLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "&Имя:")};
inline constexpr Text kPasswordLabel = Text{QT_TRANSLATE_NOOP("JournalWindow", "&Пароль:")};
inline constexpr Text kSignIn = Text{QT_TRANSLATE_NOOP("JournalWindow", "Войти")};
inline constexpr Text kCancelSignIn = Text{QT_TRANSLATE_NOOP("JournalWindow", "Отмена")};

}  // namespace journal_window_texts
