// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

// The program's font: a sans-serif face with Cyrillic letters, sized in points as at
// 96 dots per inch, so that texts fit their controls whatever the screen reports.
QFont programFont(double points, bool bold = true);
