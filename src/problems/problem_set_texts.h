// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts every problem-set window shares; each bank holds its own problems, answers,
// constants and start caption.

#include <QString>

namespace problem_set_texts {

// The instructions after loading and at a start; %1 is the start button's caption.
inline const QString kLoadText = QStringLiteral(
    "При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, введите ответ в требуемых "
    "единицах без наименования, затем смотрите результат.");
inline const QString kStartText = QStringLiteral(
    "При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в "
    "требуемых единицах без наименования, затем смотрите результат.");
inline const QString kHelpText =
    QStringLiteral("Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!");
inline const QString kNamePrompt = QStringLiteral("Ваше имя?");
inline const QString kVariantPrompt = QStringLiteral("выберите № варианта (1 или 2) или введите 3");
// Followed by the problem's number.
inline const QString kAnswerPrompt = QStringLiteral("Ответ к задаче № %1");
inline const QString kRefusal = QStringLiteral("Вы использовали все попытки для варианта ");
inline const QString kDayOver = QStringLiteral("На сегодня всё! Жми «Выход»");
// A variant that is no number (a cancelled box included) starts nothing; %1 is the start
// button's caption.
inline const QString kNotAVariant = QStringLiteral("Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.");
inline const QString kRight = QStringLiteral("Верно!");
inline const QString kWrong = QStringLiteral("Ошибка");

// Captions of the controls (UTF-8, as the design rows take them).
inline constexpr const char* kProblemsFrame = "Задачи";
inline constexpr const char* kCheckCaption = "Проверить";
inline constexpr const char* kAdditionalCaption = "Дополнительная задача";
inline constexpr const char* kHelpCaption = "Справка";
inline constexpr const char* kExitCaption = "Выход";
inline constexpr const char* kResultHeading = "Результат ответа";
inline constexpr const char* kVariantCaption = "Вариант";
inline const QString kBadgeName = QStringLiteral("Об авторе");

// The titles of the three problem-set windows.
inline const QString kWaveOpticsTitle = QStringLiteral("Задачи: волновая оптика");
inline const QString kQuantumTitle = QStringLiteral("Задачи: квантовая физика");
inline const QString kRefractionTitle = QStringLiteral("Задачи: преломление света");

}  // namespace problem_set_texts
