// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal's texts that its table, summary, chart, reports and file messages show.

#include "platform/model/ui_text.h"

#include <QString>

namespace journal::text {

inline constexpr char kContext[] = "Journal";
using Text = ui::Text<kContext>;

// Work names, in the order of journal::kWorks.
inline constexpr Text kWaveOptics = Text{QT_TRANSLATE_NOOP("Journal", "Задачи: волновая оптика")};
inline constexpr Text kQuantumPhysics = Text{QT_TRANSLATE_NOOP("Journal", "Задачи: квантовая физика")};
inline constexpr Text kRefraction = Text{QT_TRANSLATE_NOOP("Journal", "Задачи: преломление света")};
inline constexpr Text kSlideTests = Text{QT_TRANSLATE_NOOP("Journal", "Тесты — спектры")};
inline constexpr Text kLab4 = Text{QT_TRANSLATE_NOOP("Journal", "Лабораторная работа № 4")};
inline constexpr Text kLab6 = Text{QT_TRANSLATE_NOOP("Journal", "Лабораторная работа № 6")};
inline constexpr Text kLab7 = Text{QT_TRANSLATE_NOOP("Journal", "Лабораторная работа № 7")};
inline constexpr Text kGasMixture = Text{QT_TRANSLATE_NOOP("Journal", "Смесь газов")};

// Column headers of the table, the CSV file and the printout.
inline constexpr Text kWhenColumn = Text{QT_TRANSLATE_NOOP("Journal", "Дата и время")};
inline constexpr Text kPupilColumn = Text{QT_TRANSLATE_NOOP("Journal", "Ученик")};
inline constexpr Text kWorkColumn = Text{QT_TRANSLATE_NOOP("Journal", "Работа")};
inline constexpr Text kMarkColumn = Text{QT_TRANSLATE_NOOP("Journal", "Оценка")};
inline constexpr Text kVerdictColumn = Text{QT_TRANSLATE_NOOP("Journal", "Итог")};
inline constexpr Text kDetailsColumn = Text{QT_TRANSLATE_NOOP("Journal", "Подробности")};
inline constexpr Text kComputerColumn = Text{QT_TRANSLATE_NOOP("Journal", "Компьютер")};

inline constexpr Text kRight = Text{QT_TRANSLATE_NOOP("Journal", "верно")};
inline constexpr Text kWrong = Text{QT_TRANSLATE_NOOP("Journal", "неверно")};
// Dates and times as a Russian reader writes them (and a Russian spreadsheet reads them).
inline constexpr Text kDateTimeFormat = Text{QT_TRANSLATE_NOOP("Journal", "dd.MM.yyyy HH:mm")};
inline constexpr Text kDateFormat = Text{QT_TRANSLATE_NOOP("Journal", "dd.MM.yyyy")};

// The summary line.
inline constexpr Text kRecordCount = Text{QT_TRANSLATE_NOOP("Journal", "Записей: %1.")};
inline constexpr Text kMeanMarks = Text{QT_TRANSLATE_NOOP("Journal", " Средняя оценка: %1.")};
inline constexpr Text kRightShares = Text{QT_TRANSLATE_NOOP("Journal", " Верно: %1.")};
// "Задачи: волновая оптика — 4,2"
inline const QString kWorkValue = QStringLiteral("%1 — %2");
// "Лабораторная работа № 6 — 3 из 4"
inline constexpr Text kRightOf = Text{QT_TRANSLATE_NOOP("Journal", "%1 — %2 из %3")};
inline const QString kListSeparator = QStringLiteral("; ");
// After the works a list names: "и ещё работ: 8"
inline constexpr Text kMoreWorks = Text{QT_TRANSLATE_NOOP("Journal", "и ещё работ: %1")};

// The chart: its title, the short names of the works on its rows (in the order of
// journal::kWorks) and what it says without marks.
inline constexpr Text kChartTitle = Text{QT_TRANSLATE_NOOP("Journal", "Средняя оценка по работам")};
inline constexpr Text kChartEmpty = Text{QT_TRANSLATE_NOOP("Journal", "Оценок нет")};
inline constexpr Text kShortTitles[] = {
    Text{QT_TRANSLATE_NOOP("Journal", "Волновая оптика")}, Text{QT_TRANSLATE_NOOP("Journal", "Квантовая физика")}, Text{QT_TRANSLATE_NOOP("Journal", "Преломление")},
    Text{QT_TRANSLATE_NOOP("Journal", "Тесты")},           Text{QT_TRANSLATE_NOOP("Journal", "Лаб. № 4")},         Text{QT_TRANSLATE_NOOP("Journal", "Лаб. № 6")},
    Text{QT_TRANSLATE_NOOP("Journal", "Лаб. № 7")},        Text{QT_TRANSLATE_NOOP("Journal", "Смесь газов")},
};

// The printout.
inline constexpr Text kReportTitle = Text{QT_TRANSLATE_NOOP("Journal", "Журнал результатов")};
inline constexpr Text kPrintedOn = Text{QT_TRANSLATE_NOOP("Journal", "Напечатано %1")};
inline constexpr Text kSelection = Text{QT_TRANSLATE_NOOP("Journal", "Отбор: %1")};

// The question the laboratory works and the slide tests ask once per run.
inline constexpr Text kPupilPrompt = Text{QT_TRANSLATE_NOOP("Journal", "Ваши имя и фамилия? Результат запишется в журнал.")};
inline constexpr Text kPupilTitle = Text{QT_TRANSLATE_NOOP("Journal", "Запись результата")};
// What the pupil is told, once a run, when a result could not go into the journal at once.
inline constexpr Text kResultWaits = Text{QT_TRANSLATE_NOOP("Journal", "Журнал сейчас занят другой программой. Результат сохранён и будет записан в журнал позже — "
    "продолжайте работу.")};
inline constexpr Text kResultNotSaved = Text{QT_TRANSLATE_NOOP("Journal", "Результат не удалось сохранить в журнал (%1). Не закрывайте программу и сообщите учителю: "
    "программа попробует записать его снова со следующим результатом.")};

// Why a journal file could not be read or written.
inline constexpr Text kNotAJournal = Text{QT_TRANSLATE_NOOP("Journal", "это не журнал Волнетики или файл повреждён")};
inline constexpr Text kNewerVersion = Text{QT_TRANSLATE_NOOP("Journal", "файл записан более новой версией программы")};
inline constexpr Text kCannotOpen = Text{QT_TRANSLATE_NOOP("Journal", "файл не открывается")};
inline constexpr Text kBusy = Text{QT_TRANSLATE_NOOP("Journal", "файл занят другой программой")};
inline constexpr Text kReadOnly = Text{QT_TRANSLATE_NOOP("Journal", "файл только для чтения")};
inline constexpr Text kDiskFull = Text{QT_TRANSLATE_NOOP("Journal", "диск заполнен")};
inline constexpr Text kFolderMissing = Text{QT_TRANSLATE_NOOP("Journal", "папка недоступна")};
inline constexpr Text kFolderUnreadable = Text{QT_TRANSLATE_NOOP("Journal", "папка не читается")};
inline constexpr Text kOtherError = Text{QT_TRANSLATE_NOOP("Journal", "ошибка чтения или записи")};
inline constexpr Text kNoDriver = Text{QT_TRANSLATE_NOOP("Journal", "нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)")};
// Entries of the shared folder named like a journal that are not read.
inline constexpr Text kIsAFolder = Text{QT_TRANSLATE_NOOP("Journal", "это папка, а не файл журнала")};
inline constexpr Text kNotARegularFile = Text{QT_TRANSLATE_NOOP("Journal", "это не обычный файл (канал или устройство)")};
inline constexpr Text kLinkOutside = Text{QT_TRANSLATE_NOOP("Journal", "это ссылка на файл вне общей папки")};
inline constexpr Text kTooLarge = Text{QT_TRANSLATE_NOOP("Journal", "файл слишком большой (%1 МБ)")};
// Files that are not read because of what they hold or how long they take.
inline constexpr Text kUnsafeSchema = Text{QT_TRANSLATE_NOOP("Journal", "в файле есть представления или триггеры — журнал Волнетики их не содержит")};
inline constexpr Text kNotARecordsTable = Text{QT_TRANSLATE_NOOP("Journal", "таблица записей устроена не так, как в журнале Волнетики")};
inline constexpr Text kTooSlow = Text{QT_TRANSLATE_NOOP("Journal", "файл читается слишком долго (дольше %1 с)")};
// Remarks on files that were read.
// %n the limit (the words agree with it); %1 how many records it cut.
inline constexpr Text kRowsCut = Text{QT_TRANSLATE_N_NOOP("Journal", "показаны только первые %n записей файла")};
inline constexpr Text kTextsCut = Text{QT_TRANSLATE_N_NOOP("Journal", "длинные тексты показаны не целиком, до %n знаков (записей: %1)")};
inline constexpr Text kOtherComputers = Text{QT_TRANSLATE_NOOP("Journal", "записи других компьютеров, не того, чей это файл: %1")};
inline constexpr Text kSealsBroken = Text{QT_TRANSLATE_NOOP("Journal", "запечатанные записи, которые не открываются ключом учителя (изменены после записи): %1")};
inline constexpr Text kSealedUnread = Text{QT_TRANSLATE_NOOP("Journal", "запечатанные записи не прочитаны — нужен пароль учителя: %1")};
inline constexpr Text kIdsRepeat = Text{QT_TRANSLATE_NOOP("Journal", "записи с теми же номерами, что в других файлах, но с другим содержанием: %1")};
// Why a record is shown in red (its tooltip).
inline constexpr Text kDoubtOtherComputer = Text{QT_TRANSLATE_NOOP("Journal", "Запись другого компьютера в файле этого компьютера: её могли подложить.")};
inline constexpr Text kDoubtIdRepeats = Text{QT_TRANSLATE_NOOP("Journal", "Запись с тем же номером, но другим содержанием есть в другом файле: одна из них подложена.")};
inline constexpr Text kDoubtTextCut = Text{QT_TRANSLATE_NOOP("Journal", "Текст записи слишком длинный и показан не целиком.")};
inline constexpr Text kDoubtSealBroken = Text{QT_TRANSLATE_NOOP("Journal", "Запечатанная запись не открывается ключом учителя: её изменили после записи. Имя и оценка не показаны.")};
// A deletion that did not hold.
inline constexpr Text kDeleteUndone = Text{QT_TRANSLATE_NOOP("Journal", "после удаления записи снова в файле (%1)")};
// Why records wait on a pupil's computer instead of going to the shared folder.
inline constexpr Text kNoTeacherKey = Text{QT_TRANSLATE_NOOP("Journal", "не задан открытый ключ учителя (journal/teacherPublicKey): записи ждут на этом компьютере, "
    "чтобы в общей папке никто, кроме учителя, не прочитал их")};
inline constexpr Text kNoLibrary = Text{QT_TRANSLATE_NOOP("Journal", "программа установлена не полностью: нет библиотеки журнала (%1)")};

}  // namespace journal::text
