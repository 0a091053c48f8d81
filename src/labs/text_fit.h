// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that must fit their control: the font is made smaller, half a point at a
// time, until the text fits its room (wrapped where the label wraps).

#include <QAbstractButton>
#include <QLabel>

class Window;

// Whether the label's text fits a room of this size in the given font.
bool textFits(const QLabel& label, const QFont& font, QSize room);
// A label's caption at `points`, or smaller until it fits the label; never below 7 pt.
void fitFontPoints(Window& window, QLabel& label, double points);
// A button's caption likewise, in the room the button leaves inside its border.
void fitFontPoints(Window& window, QAbstractButton& button, const QLabel& caption, double points);
