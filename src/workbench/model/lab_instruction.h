// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruction for the laboratory works, shown by the instruction window and also
// remembered by the workbench (its first line is the workbench's fallback colour name).

#include <QString>
#include <QStringList>

namespace workbench {

// Eight lines, each with the leading spaces that start it on a new row of the
// instruction window once the lines are joined.
QStringList labInstructionLines();
QString labInstructionText();

}  // namespace workbench
