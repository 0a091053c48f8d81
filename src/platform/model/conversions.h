// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number and text conversions shared by every window. One module, so that a
// readout, an answer check and an input field all see numbers the same way.
//
// Single- and double-precision values print with 7 and 15 significant digits:
// keep the type a value really has when calling Str or toText.

#include <QChar>
#include <QString>
#include <functional>

namespace num {

// The regional decimal separator (a comma with Russian settings), as the registered
// source says: the program's services while windows exist (see Forms).
QChar decimalSeparator();
void setDecimalSeparatorSource(std::function<QChar()> source);
// A fixed separator, for computing without the program's services (tests of the models).
void setDecimalSeparator(QChar separator);
// The separator of the system locale; the Russian comma where the locale is C/POSIX.
QChar systemDecimalSeparator();

// Explicit number to text: " 1.48", "-.5", " 0", " 1500".
QString Str(float value);
QString Str(double value);
QString Str(int value);

// Implicit number to text (a number put into a caption or text box): "0,759", "-0,5", "3".
QString toText(float value);
QString toText(double value);
QString toText(int value);

// Text to number, tolerant: blanks anywhere are ignored, reading stops at the first
// character that does not fit (a comma included); no digit gives 0. For the program's
// own texts; what a pupil or teacher types is read by readTyped.
double Val(const QString& text);

// A number as a pupil or a teacher types it into a field or an input box. Read as Val
// reads, except that a comma is a decimal separator as well as a point: "0,02" and
// "0.02" are the same number. The first comma or point separates the fraction; a second
// one ends the number ("1,5.2" reads 1.5).
struct TypedNumber {
    double value = 0;       // 0 when the text starts with no number, as Val gives
    bool complete = false;  // the whole text is that number (blanks aside)
};
TypedNumber readTyped(const QString& text);
// The number in a typed field: its value, 0 for a text that starts with no number.
inline double typedNumber(const QString& text) { return readTyped(text).value; }
// Typed text against number: numeric comparison; a text that is not wholly a number
// never equals one.
bool textEqualsNumber(const QString& text, double value);

// The largest whole number not above the value: Int(-2.5) is -3.
double Int(double value);

// Rounding into an integer: nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

}  // namespace num
