// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the teacher's journal window shows or asks, in one place.

#include <QString>

namespace journal_window_texts {

inline const QString kTitle = QStringLiteral("Журнал результатов");

// The filters.
inline const QString kFromLabel = QStringLiteral("С");
inline const QString kToLabel = QStringLiteral("по");
inline const QString kWorkLabel = QStringLiteral("Работа");
inline const QString kEveryWork = QStringLiteral("Все работы");
inline const QString kNameLabel = QStringLiteral("Ученик");
inline const QString kNamePlaceholder = QStringLiteral("часть имени");
inline const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// The buttons.
inline const QString kRefresh = QStringLiteral("Обновить");
inline const QString kSaveCsv = QStringLiteral("Сохранить в CSV…");
inline const QString kPrint = QStringLiteral("Печать…");
inline const QString kDelete = QStringLiteral("Удалить…");

// Names for screen readers.
inline const QString kFromName = QStringLiteral("Дата с");
inline const QString kToName = QStringLiteral("Дата по");
inline const QString kTableName = QStringLiteral("Записи журнала");
inline const QString kSummaryName = QStringLiteral("Сводка");
inline const QString kChartName = QStringLiteral("Диаграмма: средняя оценка по работам");
inline const QString kProblemsName = QStringLiteral("Непрочитанные файлы");

// Files that could not be read: "Не прочитан файл класс-3.sqlite: файл занят другой программой".
inline const QString kUnreadFile = QStringLiteral("Не прочитан файл %1: %2");
// What to know of a file that was read: "Файл класс-3.sqlite: показаны только первые 100000 записей файла".
inline const QString kFileRemark = QStringLiteral("Файл %1: %2");
// After the summary: the records marked in red, and a reading still under way.
inline const QString kDoubtful = QStringLiteral(" Под сомнением (красным): %1 — причина в подсказке к строке.");
inline const QString kStillReading = QStringLiteral(" Файлы ещё читаются…");

// Saving.
inline const QString kSaveTitle = QStringLiteral("Сохранить журнал");
inline const QString kCsvFilter = QStringLiteral("Таблица CSV (*.csv)");
// Followed by today's date: "журнал-2026-12-09.csv".
inline const QString kCsvName = QStringLiteral("журнал-%1.csv");
inline const QString kSaveFailed = QStringLiteral("Не удалось сохранить файл %1: %2");

// Printing.
inline const QString kPrintFailed = QStringLiteral("Не удалось напечатать журнал.");
// The selection in words: "с 01.12.2026 по 09.12.2026; Лабораторная работа № 6; имя содержит «Ив»".
inline const QString kSelectionDates = QStringLiteral("с %1 по %2");
inline const QString kSelectionName = QStringLiteral("имя содержит «%1»");

// Deleting.
inline const QString kNothingSelected = QStringLiteral("Выберите в таблице записи, которые нужно удалить.");
inline const QString kConfirmDelete =
    QStringLiteral("Удалить выбранные записи (%1)? Вернуть их будет нельзя.");
inline const QString kDeleteFailed = QStringLiteral("Не удалось удалить записи из файла %1: %2");

// The teacher's login on the school's journal server.
inline const QString kLoginTitle = QStringLiteral("Вход на сервер журнала");
inline const QString kLoginPrompt = QStringLiteral(
    "Журнал хранится на %1. Войдите под своим именем учителя: пароль нигде не сохраняется.");
inline const QString kUserLabel = QStringLiteral("&Имя:");
inline const QString kPasswordLabel = QStringLiteral("&Пароль:");
inline const QString kSignIn = QStringLiteral("Войти");
inline const QString kCancelSignIn = QStringLiteral("Отмена");

}  // namespace journal_window_texts
