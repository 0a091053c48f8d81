// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts every problem-set window shares; each bank holds its own problems, answers,
// constants and start caption.

#include "platform/model/ui_text.h"

#include <QString>

namespace problem_set_texts {

inline constexpr char kContext[] = "ProblemSetWindow";
using Text = ui::Text<kContext>;

// The instructions after loading and at a start; %1 is the start button's caption.
inline constexpr Text kLoadText = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, введите ответ в требуемых "
    "единицах без наименования, затем смотрите результат.")};
inline constexpr Text kStartText = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в "
    "требуемых единицах без наименования, затем смотрите результат.")};
inline constexpr Text kHelpText = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!")};
inline constexpr Text kNamePrompt = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Ваше имя?")};
inline constexpr Text kVariantPrompt = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "выберите № варианта (1 или 2) или введите 3")};
// Followed by the problem's number.
inline constexpr Text kAnswerPrompt = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Ответ к задаче № %1")};
inline constexpr Text kRefusal = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Вы использовали все попытки для варианта %1")};
inline constexpr Text kDayOver = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "На сегодня всё! Жми «Выход»")};
// A variant that is no number (a cancelled box included) starts nothing; %1 is the start
// button's caption.
inline constexpr Text kNotAVariant = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.")};
inline constexpr Text kRight = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Верно!")};
inline constexpr Text kWrong = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Ошибка")};

// Captions of the controls (UTF-8, as the design rows take them).
inline constexpr const char* kProblemsFrame = QT_TRANSLATE_NOOP("ProblemSetWindow", "Задачи");
inline constexpr const char* kCheckCaption = QT_TRANSLATE_NOOP("ProblemSetWindow", "Проверить");
inline constexpr const char* kAdditionalCaption = QT_TRANSLATE_NOOP("ProblemSetWindow", "Дополнительная задача");
inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("ProblemSetWindow", "Справка");
inline constexpr const char* kExitCaption = QT_TRANSLATE_NOOP("ProblemSetWindow", "Выход");
inline constexpr const char* kResultHeading = QT_TRANSLATE_NOOP("ProblemSetWindow", "Результат ответа");
inline constexpr const char* kVariantCaption = QT_TRANSLATE_NOOP("ProblemSetWindow", "Вариант");
inline constexpr Text kBadgeName = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Об авторе")};

// The titles of the three problem-set windows.
inline constexpr Text kWaveOpticsTitle = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Задачи: волновая оптика")};
inline constexpr Text kQuantumTitle = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Задачи: квантовая физика")};
inline constexpr Text kRefractionTitle = Text{QT_TRANSLATE_NOOP("ProblemSetWindow", "Задачи: преломление света")};

}  // namespace problem_set_texts
