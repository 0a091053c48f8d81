// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the main window shows or asks, in one place.

#include <QString>
#include <array>

namespace main_window_texts {

inline const QString kTitle = QStringLiteral("Спектры");

// Captions of the buttons and labels (UTF-8, as the design rows take them).
inline constexpr const char* kExitCaption = "Выход";
inline constexpr const char* kResearchCaption = "Исследование";
inline constexpr const char* kFilmCaption = "Фильм и слайды";
inline constexpr const char* kWaveOpticsCaption = "Задачи волновая оптика";
inline constexpr const char* kSpectraExamplesCaption = "Примеры спектров";
inline constexpr const char* kHelpCaption = "Справка";
inline constexpr const char* kSlideTestsCaption = "Тесты — спектры";
inline constexpr const char* kRainbowCaption = "Радуга";
inline constexpr const char* kQuantumCaption = "Задачи квантовая физика";
inline constexpr const char* kRefractionCaption = "Задачи преломление света";
inline constexpr const char* kJournalCaption = "Журнал";
inline constexpr const char* kTitleLabel = "Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»";
inline constexpr const char* kColourCaption = "Код цвета";
inline constexpr const char* kSlideCaption = "Смена слайда";

inline const QString kProgramHelp = QStringLiteral(
    "Программа предназначена для изучения тем 9–11 классов «Геометрическая оптика. Волновая оптика. Излучение и "
    "спектры», а также для выполнения лабораторных работ «Измерение показателя преломления стекла», «Измерение "
    "длины световой волны», «Наблюдение спектров излучения газов».");

inline const QString kSlideTestsHelp =
    QStringLiteral("С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку");

// The film button's help, four pieces joined without separators: the third ends with a
// full stop that the fourth follows directly.
inline const std::array<QString, 4> kFilmHelp{
    QStringLiteral("Выберите в диалоговом окне фильм или слайд и нажмите «Открыть»: он откроется в программе, "
                   "которая показывает такие файлы. "),
    QStringLiteral(" Затем исследуйте явления интерференции и дифракции, нажав кнопку «Исследование»"),
    QStringLiteral(" Кликнув по спектру 1 раз, увидите код цвета."),
    QStringLiteral("С помощью скроллбара можно посмотреть разные слайды."),
};

// The colour-code readout: the code, eighteen spaces, the words, the wavelength. The
// words are joined by a no-break space, so that the label wraps before them, not between.
inline const QString kWavelengthWords = QStringLiteral("                  длина\u00a0волны ");
inline const QString kNanometres = QStringLiteral(" нм");

// The access prompt in front of the problem sets.
inline const QString kAccessTitle = QStringLiteral("Введите пароль");
inline const QString kNumberPrompt = QStringLiteral("№ дня недели?");
inline const QString kNamePrompt = QStringLiteral("название дня недели?");
// The journal without a teacher's password set.
inline const QString kNoTeacherPassword = QStringLiteral(
    "Пароль учителя не задан, поэтому журнал не открывается.\n\n"
    "Задайте его на компьютере учителя командой\n"
    "    volnetika --set-teacher-password\n"
    "от имени администратора — для всего компьютера (тогда его не заменит ни одна учётная запись ученика), "
    "иначе — для своей учётной записи. Команда выведет открытый ключ учителя: его записывают на компьютерах "
    "учеников, чтобы их результаты в общей папке мог прочитать только учитель. Подробно — в руководстве учителя.");
// Monday = 1 ... Sunday = 7, as QDate::dayOfWeek counts.
inline constexpr std::array<const char*, 7> kWeekdayNames{
    "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье",
};

// Names for screen readers.
inline const QString kSlideBarName = QStringLiteral("Смена слайда");
inline const QString kSpectrumName = QStringLiteral("Спектр");
inline const QString kBadgeName = QStringLiteral("Об авторе");

// Slides 1 to 13 for screen readers: "Слайд k: what it shows".
inline const QString kSlideName = QStringLiteral("Слайд %1: %2");
inline constexpr std::array<const char*, 13> kSlideSubjects = {
    "спектр видимого света",
    "цвета спектра",
    "чувствительность глаза и датчика",
    "виды спектров",
    "сплошной спектр",
    "полосатые спектры молекул",
    "линейчатые спектры",
    "спектры других элементов",
    "уровни энергии водорода",
    "излучение и поглощение",
    "спектры инертных газов",
    "спектры ламп",
    "спектральный анализ",
};

}  // namespace main_window_texts
