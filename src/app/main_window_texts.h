// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the main window shows or asks, in one place.

#include "platform/model/ui_text.h"

#include <QString>
#include <array>

namespace main_window_texts {

inline constexpr char kContext[] = "MainWindow";
using Text = ui::Text<kContext>;

inline constexpr Text kTitle = Text{QT_TRANSLATE_NOOP("MainWindow", "Спектры")};

// Captions of the buttons and labels (UTF-8, as the design rows take them).
inline constexpr const char* kExitCaption = QT_TRANSLATE_NOOP("MainWindow", "Выход");
inline constexpr const char* kResearchCaption = QT_TRANSLATE_NOOP("MainWindow", "Исследование");
inline constexpr const char* kFilmCaption = QT_TRANSLATE_NOOP("MainWindow", "Фильм и слайды");
inline constexpr const char* kWaveOpticsCaption = QT_TRANSLATE_NOOP("MainWindow", "Задачи волновая оптика");
inline constexpr const char* kSpectraExamplesCaption = QT_TRANSLATE_NOOP("MainWindow", "Примеры спектров");
inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("MainWindow", "Справка");
inline constexpr const char* kSlideTestsCaption = QT_TRANSLATE_NOOP("MainWindow", "Тесты — спектры");
inline constexpr const char* kRainbowCaption = QT_TRANSLATE_NOOP("MainWindow", "Радуга");
inline constexpr const char* kQuantumCaption = QT_TRANSLATE_NOOP("MainWindow", "Задачи квантовая физика");
inline constexpr const char* kRefractionCaption = QT_TRANSLATE_NOOP("MainWindow", "Задачи преломление света");
inline constexpr const char* kJournalCaption = QT_TRANSLATE_NOOP("MainWindow", "Журнал");
inline constexpr const char* kTitleLabel = QT_TRANSLATE_NOOP("MainWindow", "Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»");
inline constexpr const char* kColourCaption = QT_TRANSLATE_NOOP("MainWindow", "Код цвета");
inline constexpr const char* kSlideCaption = QT_TRANSLATE_NOOP("MainWindow", "Смена слайда");

inline constexpr Text kProgramHelp = Text{QT_TRANSLATE_NOOP("MainWindow", "Программа предназначена для изучения тем 9–11 классов «Геометрическая оптика. Волновая оптика. Излучение и "
    "спектры», а также для выполнения лабораторных работ «Измерение показателя преломления стекла», «Измерение "
    "длины световой волны», «Наблюдение спектров излучения газов».")};

inline constexpr Text kSlideTestsHelp = Text{QT_TRANSLATE_NOOP("MainWindow", "С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку")};

// The film button's help, one text as the title label shows it (the spacing is the
// window's own: two spaces after the first sentence, none after the third).
inline constexpr Text kFilmHelp{QT_TRANSLATE_NOOP("MainWindow", "Выберите в диалоговом окне фильм или слайд и нажмите «Открыть»: он откроется в программе, "
    "которая показывает такие файлы.  Затем исследуйте явления интерференции и дифракции, нажав кнопку «Исследование» "
    "Кликнув по спектру 1 раз, увидите код цвета.С помощью скроллбара можно посмотреть разные слайды.")};

// The colour-code readout: %1 the code, eighteen spaces, the words, %2 the wavelength in
// nanometres. The words are joined by a no-break space, so that the label wraps before
// them, not between.
inline constexpr Text kColourCodeReadout = Text{QT_TRANSLATE_NOOP("MainWindow", "%1                  длина волны %2 нм")};

// The access prompt in front of the problem sets.
inline constexpr Text kAccessTitle = Text{QT_TRANSLATE_NOOP("MainWindow", "Введите пароль")};
inline constexpr Text kNumberPrompt = Text{QT_TRANSLATE_NOOP("MainWindow", "№ дня недели?")};
inline constexpr Text kNamePrompt = Text{QT_TRANSLATE_NOOP("MainWindow", "название дня недели?")};
// The journal without a teacher's password set.
inline constexpr Text kNoTeacherPassword = Text{QT_TRANSLATE_NOOP("MainWindow", "Пароль учителя не задан, поэтому журнал не открывается.\n\n"
    "Задайте его на компьютере учителя командой\n"
    "    volnetika --set-teacher-password\n"
    "от имени администратора — для всего компьютера (тогда его не заменит ни одна учётная запись ученика), "
    "иначе — для своей учётной записи. Команда выведет открытый ключ учителя: его записывают на компьютерах "
    "учеников, чтобы их результаты в общей папке мог прочитать только учитель. Подробно — в руководстве учителя.")};
// Monday = 1 ... Sunday = 7, as QDate::dayOfWeek counts.
inline constexpr std::array<Text, 7> kWeekdayNames{
    QT_TRANSLATE_NOOP("MainWindow", "понедельник"), QT_TRANSLATE_NOOP("MainWindow", "вторник"), QT_TRANSLATE_NOOP("MainWindow", "среда"), QT_TRANSLATE_NOOP("MainWindow", "четверг"), QT_TRANSLATE_NOOP("MainWindow", "пятница"), QT_TRANSLATE_NOOP("MainWindow", "суббота"), QT_TRANSLATE_NOOP("MainWindow", "воскресенье"),
};

// Names for screen readers.
inline constexpr Text kSlideBarName = Text{QT_TRANSLATE_NOOP("MainWindow", "Смена слайда")};
inline constexpr Text kSpectrumName = Text{QT_TRANSLATE_NOOP("MainWindow", "Спектр")};
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("MainWindow", "Об авторе")};

// Slides 1 to 13 for screen readers: "Слайд k: what it shows".
inline constexpr Text kSlideName = Text{QT_TRANSLATE_NOOP("MainWindow", "Слайд %1: %2")};
inline constexpr std::array<Text, 13> kSlideSubjects = {
    QT_TRANSLATE_NOOP("MainWindow", "спектр видимого света"),
    QT_TRANSLATE_NOOP("MainWindow", "цвета спектра"),
    QT_TRANSLATE_NOOP("MainWindow", "чувствительность глаза и датчика"),
    QT_TRANSLATE_NOOP("MainWindow", "виды спектров"),
    QT_TRANSLATE_NOOP("MainWindow", "сплошной спектр"),
    QT_TRANSLATE_NOOP("MainWindow", "полосатые спектры молекул"),
    QT_TRANSLATE_NOOP("MainWindow", "линейчатые спектры"),
    QT_TRANSLATE_NOOP("MainWindow", "спектры других элементов"),
    QT_TRANSLATE_NOOP("MainWindow", "уровни энергии водорода"),
    QT_TRANSLATE_NOOP("MainWindow", "излучение и поглощение"),
    QT_TRANSLATE_NOOP("MainWindow", "спектры инертных газов"),
    QT_TRANSLATE_NOOP("MainWindow", "спектры ламп"),
    QT_TRANSLATE_NOOP("MainWindow", "спектральный анализ"),
};

}  // namespace main_window_texts
