// SPDX-License-Identifier: GPL-3.0-or-later
// Refraction of light: indices, speeds in a medium, limiting angles.
#include "problems/model/problem_bank.h"

namespace problems {

namespace {

// Texts keep their leading and doubled spaces: they are shown as written.
constexpr ProblemBank kRefraction{
    .variants = {{{
        .problemTexts = {
            QT_TRANSLATE_NOOP("problems", "   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость "
            "света в воде равна 2,25 * Е8 м/с? (Е = 10, ответ выразить с точностью до сотых)"),
            QT_TRANSLATE_NOOP("problems", "  Световой пучок падает на границу раздела двух сред, из стекла, а выходит в воздух. Угол падения 30 "
            "градусов, показатель преломления стекла n = 1,53. Под каким углом луч выйдет из стекла? (Ответ "
            "выразить целым числом)"),
            QT_TRANSLATE_NOOP("problems", "  На плоскопараллельную пластину падает луч света под углом 45 градусов. Под каким углом после "
            "преломления выходит из неё? (Ответ выразить целым числом)"),
            QT_TRANSLATE_NOOP("problems", "  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен 2,42. (Ответ "
            "выразить в км/с, целым числом)"),
            QT_TRANSLATE_NOOP("problems", "  Предельный угол падения света из стекла в воздух равен 40 градусов. Чему равен показатель "
            "преломления стекла? (Ответ округлить до сотых)"),
            QT_TRANSLATE_NOOP("problems", "6. Угол падения луча на поверхность подсолнечного масла равен 60 градусов, а угол преломления 36 "
            "град. Найти показатель преломления масла. (Ответ округлить до сотых)"),
        },
        .expectedAnswers = {"1.33", "50", "45", "123967", "1.56", "1.47"},
        .answerUnits = {nullptr, "°", "°", "км/с", nullptr, nullptr},
        .otherRightAnswers = {},
    }, {
        .problemTexts = {
            QT_TRANSLATE_NOOP("problems", " Зная скорость света в вакууме, найдите скорость света в алмазе. Показатель преломления алмаза "
            "равен 2,42. (Ответ выразить в км/с, целым числом)"),
            QT_TRANSLATE_NOOP("problems", " Луч света падает на поверхность воды под углом 40 град. Под каким углом должен упасть луч на "
            "поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до "
            "десятых)"),
            QT_TRANSLATE_NOOP("problems", " Луч света падает из воды в стекло. Угол падения равен 35 град. Найдите угол преломления. "
            "(абсолютные показатели преломления воды и стекла соответственно равны 1,33 и 1,6). (Ответ выразить "
            "с точностью до десятых)"),
            QT_TRANSLATE_NOOP("problems", " С повышением температуры воды показатель преломления несколько уменьшается. Как при этом "
            "изменяется предельный угол полного внутреннего отражения? (Ответ выразить словом с маленькой буквы)"),
            QT_TRANSLATE_NOOP("problems", " Найти показатель преломления рубина, если предельный угол полного отражения для рубина равен 34 "
            "град. (Ответ округлить до десятых)"),
            QT_TRANSLATE_NOOP("problems", "6.  Найти угол падения луча света на поверхность воды, если известно, что он больше угла "
            "преломления на 10 град. (Ответ выразить целым числом)"),
        },
        .expectedAnswers = {"123967", "50.6", "28.5", "увеличивается", "1.8", "37"},
        .answerUnits = {"км/с", "°", "°", nullptr, nullptr, "°"},
        // Problem 2 gives 50,649°, on the edge between two tenths: rounded in steps (50,65) or
        // with sines taken to three places it is 50,7.
        .otherRightAnswers = {nullptr, "50.7", nullptr, nullptr, nullptr, nullptr},
    }}},
    .constantsTexts = {QT_TRANSLATE_NOOP("problems", " Абсолютные показатели преломления: воды 1,33, стекла 1,6, алмаза 2,42"),
                       QT_TRANSLATE_NOOP("problems", " Скорость света в вакууме c = 3 * Е8 м/с  Константы, кликай мышкой")},
    .constantsCaption = QT_TRANSLATE_NOOP("problems", "Константы, кликай мышкой"),
    .constantsLoadCaption = QT_TRANSLATE_NOOP("problems", " Константы, кликай мышкой"),
    .startCaption = QT_TRANSLATE_NOOP("problems", "Начало"),
    .problem1FallsBackToVariant2 = false,
};

}  // namespace

// Returns the one refraction bank; workOf maps a pass to Work::Refraction by comparing with this
// address, so the bank must be passed by reference, not copied. As problem1FallsBackToVariant2 is
// false, askedVariant gives 0 for problem 1 unless variant 1 or 2 was typed. Variant 1 problem 2
// answered "50°" has its unit stripped and compares 50 with the key "50". Variant 2 problem 2
// takes "50,6" or the other right answer "50,7", while "50,65" matches neither. Variant 2 problem
// 4 takes "растёт" or "increases", which share the key word's meaning group.
const ProblemBank& refractionBank() { return kRefraction; }

}  // namespace problems
