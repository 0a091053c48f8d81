// SPDX-License-Identifier: GPL-3.0-or-later
// Wave optics: interference, the frequency of light, the grating, total internal
// reflection, the plane mirror; the additional problem is the grating lab on paper.
#include "problems/model/problem_bank.h"

namespace problems {

namespace {

// Texts keep their leading and doubled spaces: they are shown as written.
constexpr ProblemBank kWaveOptics{
    .variants = {{{
        .problemTexts = {
            QT_TRANSLATE_NOOP("problems", " Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 2,25 мкм. "
            "Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, "
            "1 — максимум)"),
            QT_TRANSLATE_NOOP("problems", " Длина  электромагнитной  волны   (в  вакууме)  равна 750 нм. Определите, какова её частота "
            "колебаний? Результат выразите в ТГц"),
            QT_TRANSLATE_NOOP("problems", " Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную "
            "решётку разность хода волн, образующих максимум третьего порядка, равна 1,35 мкм. (Ответ выразить в "
            "мкм)"),
            QT_TRANSLATE_NOOP("problems", " Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен "
            "42 градуса? (Ответ выразить с точностью до сотых)"),
            QT_TRANSLATE_NOOP("problems", " Угол между зеркалом и отражённым от него лучом равен 40°. Чему равен угол между зеркалом и "
            "падающим на него лучом?"),
            QT_TRANSLATE_NOOP("problems", "6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом "
            "0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 55 мм в спектре 2-го "
            "порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в "
            "нм без наименования, через пробел написать цвет)"),
        },
        .expectedAnswers = {"1", "400", "0.45", "1.49", "40", "550 зелёный"},
        .answerUnits = {nullptr, "ТГц", "мкм", nullptr, "°", "нм"},
        // sin φ instead of tg φ ≈ sin φ for the angle of the line: 546,7 nm.
        .otherRightAnswers = {nullptr, nullptr, nullptr, nullptr, nullptr, "547 зелёный"},
    }, {
        .problemTexts = {
            QT_TRANSLATE_NOOP("problems", " Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 1,5 мкм. "
            "Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, "
            "1 — максимум)"),
            QT_TRANSLATE_NOOP("problems", " Длина  электромагнитной  волны   (в  вакууме)  равна 655 нм. Определите, какова её частота "
            "колебаний? Результат выразите в ТГц (целым числом)"),
            QT_TRANSLATE_NOOP("problems", " Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную "
            "решётку разность хода волн, образующих максимум третьего порядка, равна 2,35 мкм. (Ответ выразить в "
            "мкм, с точностью до сотых)"),
            QT_TRANSLATE_NOOP("problems", " Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен "
            "48 градусов? (Ответ выразить с точностью до сотых)"),
            QT_TRANSLATE_NOOP("problems", " Угол между зеркалом и падающим на него лучом равен 46°. Чему равен угол между зеркалом и "
            "отражённым от него лучом?"),
            QT_TRANSLATE_NOOP("problems", "6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом "
            "0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 49 мм в спектре 2-го "
            "порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в "
            "нм без наименования, через пробел написать цвет)"),
        },
        .expectedAnswers = {"1", "458", "0.78", "1.35", "46", "490 голубой"},
        .answerUnits = {nullptr, "ТГц", "мкм", nullptr, "°", "нм"},
        // sin φ instead of tg φ ≈ sin φ for the angle of the line: 487,7 nm.
        .otherRightAnswers = {nullptr, nullptr, nullptr, nullptr, nullptr, "488 голубой"},
    }}},
    .constantsTexts = {QT_TRANSLATE_NOOP("problems", "Модуль заряда электрона e = 1,6 * Е-19 Кл. Константы, кликай мышкой"),
                       QT_TRANSLATE_NOOP("problems", " Скорость света в вакууме c = 3 * Е8 м/с, масса электрона m = 9,1 * Е-31 кг ")},
    .constantsCaption = QT_TRANSLATE_NOOP("problems", "Константы, кликай мышкой"),
    .constantsLoadCaption = nullptr,
    .startCaption = QT_TRANSLATE_NOOP("problems", "Начать"),
    .problem1FallsBackToVariant2 = true,
};

}  // namespace

// Returns the one wave-optics bank; workOf also falls back to WaveOptics for any bank it does not
// recognise. As problem1FallsBackToVariant2 is true, askedVariant gives 2 for problem 1 whenever
// variant 1 is not typed. Problem 6 mixes a number and a colour. For "550 нм зеленый", "нм" is
// taken as the number's unit, "550" matches the key's number, and "зеленый" shares the meaning
// group of "зелёный". "547 green" matches the other right answer the same way. A unit other than a
// spelling of "нм" is left in place, and the extra part makes the answer wrong.
const ProblemBank& waveOpticsBank() { return kWaveOptics; }

}  // namespace problems
