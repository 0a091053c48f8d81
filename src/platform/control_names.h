// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen readers announce a control by its accessible name. Buttons, check boxes and
// options carry their caption; a text box or a scroll bar has no caption of its own, so
// one without a name takes the caption of the label that introduces it: the nearest label
// to its left on the same row, else the nearest label above it. Without such a label it
// is named for what it is.

class QWidget;

void nameUnnamedControls(QWidget* window);
