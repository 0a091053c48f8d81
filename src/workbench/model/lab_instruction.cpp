// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/model/lab_instruction.h"

#include <QCoreApplication>
#include <array>

namespace workbench {
namespace {

// One line of the instruction: its leading spaces and its source text, which is only marked here
// and translated when the lines are built.
struct InstructionLine {
    int leadingSpaces;
    const char* text;
};

// The leading spaces push each line onto a new row of the text box when the lines are joined.
constexpr std::array<InstructionLine, 8> kInstruction{{
    {0, QT_TRANSLATE_NOOP("InstructionWindow", "1. Откройте папку Вашего класса, откройте папку «Лабораторные работы».")},
    {49, QT_TRANSLATE_NOOP("InstructionWindow", "2. Выберите папку с текущей лабораторной работой.")},
    {70, QT_TRANSLATE_NOOP("InstructionWindow", "3. Выполните работу по описанию учебника.")},
    {12, QT_TRANSLATE_NOOP("InstructionWindow", "4. Выберите работу в программе «Волнетика» / «Исследование» / № работы.")},
    {19, QT_TRANSLATE_NOOP("InstructionWindow", "5. Следуйте указаниям в программе соответствующей лабораторной работы.")},
    {20, QT_TRANSLATE_NOOP("InstructionWindow", "6. Полученные результаты сохраните в своей папке с данной работой.")},
    {56, QT_TRANSLATE_NOOP("InstructionWindow", "7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке.")},
    {12, QT_TRANSLATE_NOOP("InstructionWindow", "8. Желаю удачи!")},
}};

}  // namespace

// The lines are built on each call, so they take the translator that is installed at that moment.
// The count of spaces stays fixed whatever the length of the translation.
QStringList labInstructionLines()
{
    QStringList lines;
    for (const InstructionLine& line : kInstruction)
        lines << QString(line.leadingSpaces, QLatin1Char(' ')) + QCoreApplication::translate("InstructionWindow", line.text);
    return lines;
}

// The lines are joined with no separator, so only the leading spaces and the box's wrapping start
// the rows.
QString labInstructionText() { return labInstructionLines().join(QString()); }

}  // namespace workbench
