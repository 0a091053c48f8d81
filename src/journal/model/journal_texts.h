// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal's texts that its table, summary, chart, reports and file messages show.

#include <QString>

namespace journal::text {

// Work names, in the order of journal::kWorks.
inline const QString kWaveOptics = QStringLiteral("Задачи: волновая оптика");
inline const QString kQuantumPhysics = QStringLiteral("Задачи: квантовая физика");
inline const QString kRefraction = QStringLiteral("Задачи: преломление света");
inline const QString kSlideTests = QStringLiteral("Тесты — спектры");
inline const QString kLab4 = QStringLiteral("Лабораторная работа № 4");
inline const QString kLab6 = QStringLiteral("Лабораторная работа № 6");
inline const QString kLab7 = QStringLiteral("Лабораторная работа № 7");
inline const QString kGasMixture = QStringLiteral("Смесь газов");

// Column headers of the table, the CSV file and the printout.
inline const QString kWhenColumn = QStringLiteral("Дата и время");
inline const QString kPupilColumn = QStringLiteral("Ученик");
inline const QString kWorkColumn = QStringLiteral("Работа");
inline const QString kMarkColumn = QStringLiteral("Оценка");
inline const QString kVerdictColumn = QStringLiteral("Итог");
inline const QString kDetailsColumn = QStringLiteral("Подробности");
inline const QString kComputerColumn = QStringLiteral("Компьютер");

inline const QString kRight = QStringLiteral("верно");
inline const QString kWrong = QStringLiteral("неверно");
// Dates and times as a Russian reader writes them (and a Russian spreadsheet reads them).
inline const QString kDateTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm");
inline const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// The summary line.
inline const QString kRecordCount = QStringLiteral("Записей: %1.");
inline const QString kMeanMarks = QStringLiteral(" Средняя оценка: %1.");
inline const QString kRightShares = QStringLiteral(" Верно: %1.");
// "Задачи: волновая оптика — 4,2"
inline const QString kWorkValue = QStringLiteral("%1 — %2");
// "Лабораторная работа № 6 — 3 из 4"
inline const QString kRightOf = QStringLiteral("%1 — %2 из %3");
inline const QString kListSeparator = QStringLiteral("; ");

// The chart: its title, the short names of the works on its rows (in the order of
// journal::kWorks) and what it says without marks.
inline const QString kChartTitle = QStringLiteral("Средняя оценка по работам");
inline const QString kChartEmpty = QStringLiteral("Оценок нет");
inline const QString kShortTitles[] = {
    QStringLiteral("Волновая оптика"), QStringLiteral("Квантовая физика"), QStringLiteral("Преломление"),
    QStringLiteral("Тесты"),           QStringLiteral("Лаб. № 4"),         QStringLiteral("Лаб. № 6"),
    QStringLiteral("Лаб. № 7"),        QStringLiteral("Смесь газов"),
};

// The printout.
inline const QString kReportTitle = QStringLiteral("Журнал результатов");
inline const QString kPrintedOn = QStringLiteral("Напечатано %1");
inline const QString kSelection = QStringLiteral("Отбор: %1");

// The question the laboratory works and the slide tests ask once per run.
inline const QString kPupilPrompt = QStringLiteral("Ваши имя и фамилия? Результат запишется в журнал.");
inline const QString kPupilTitle = QStringLiteral("Запись результата");
// What the pupil is told, once a run, when a result could not go into the journal at once.
inline const QString kResultWaits = QStringLiteral(
    "Журнал сейчас занят другой программой. Результат сохранён и будет записан в журнал позже — "
    "продолжайте работу.");
inline const QString kResultNotSaved = QStringLiteral(
    "Результат не удалось сохранить в журнал (%1). Не закрывайте программу и сообщите учителю: "
    "программа попробует записать его снова со следующим результатом.");

// Why a journal file could not be read or written.
inline const QString kNotAJournal = QStringLiteral("это не журнал Волнетики или файл повреждён");
inline const QString kNewerVersion = QStringLiteral("файл записан более новой версией программы");
inline const QString kCannotOpen = QStringLiteral("файл не открывается");
inline const QString kBusy = QStringLiteral("файл занят другой программой");
inline const QString kReadOnly = QStringLiteral("файл только для чтения");
inline const QString kDiskFull = QStringLiteral("диск заполнен");
inline const QString kFolderMissing = QStringLiteral("папка недоступна");
inline const QString kFolderUnreadable = QStringLiteral("папка не читается");
inline const QString kOtherError = QStringLiteral("ошибка чтения или записи");
inline const QString kNoDriver = QStringLiteral("нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)");
// Entries of the shared folder named like a journal that are not read.
inline const QString kIsAFolder = QStringLiteral("это папка, а не файл журнала");
inline const QString kNotARegularFile = QStringLiteral("это не обычный файл (канал или устройство)");
inline const QString kLinkOutside = QStringLiteral("это ссылка на файл вне общей папки");
inline const QString kTooLarge = QStringLiteral("файл слишком большой (%1 МБ)");
// Files that are not read because of what they hold or how long they take.
inline const QString kUnsafeSchema = QStringLiteral("в файле есть представления или триггеры — журнал Волнетики их не содержит");
inline const QString kNotARecordsTable = QStringLiteral("таблица записей устроена не так, как в журнале Волнетики");
inline const QString kTooSlow = QStringLiteral("файл читается слишком долго (дольше %1 с)");
// Remarks on files that were read.
inline const QString kRowsCut = QStringLiteral("показаны только первые %1 записей файла");
inline const QString kTextsCut = QStringLiteral("длинные тексты показаны не целиком, до %1 знаков (записей: %2)");
inline const QString kOtherComputers = QStringLiteral("записи других компьютеров, не того, чей это файл: %1");
inline const QString kSealsBroken =
    QStringLiteral("запечатанные записи, которые не открываются ключом учителя (изменены после записи): %1");
inline const QString kSealedUnread = QStringLiteral("запечатанные записи не прочитаны — нужен пароль учителя: %1");
inline const QString kIdsRepeat = QStringLiteral("записи с теми же номерами, что в других файлах, но с другим содержанием: %1");
// Why a record is shown in red (its tooltip).
inline const QString kDoubtOtherComputer =
    QStringLiteral("Запись другого компьютера в файле этого компьютера: её могли подложить.");
inline const QString kDoubtIdRepeats =
    QStringLiteral("Запись с тем же номером, но другим содержанием есть в другом файле: одна из них подложена.");
inline const QString kDoubtTextCut = QStringLiteral("Текст записи слишком длинный и показан не целиком.");
inline const QString kDoubtSealBroken = QStringLiteral(
    "Запечатанная запись не открывается ключом учителя: её изменили после записи. Имя и оценка не показаны.");
// A deletion that did not hold.
inline const QString kDeleteUndone = QStringLiteral("после удаления записи снова в файле (%1)");
// Why records wait on a pupil's computer instead of going to the shared folder.
inline const QString kNoTeacherKey = QStringLiteral(
    "не задан открытый ключ учителя (journal/teacherPublicKey): записи ждут на этом компьютере, "
    "чтобы в общей папке никто, кроме учителя, не прочитал их");
inline const QString kNoLibrary = QStringLiteral("программа установлена не полностью: нет библиотеки журнала (%1)");

}  // namespace journal::text
