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
#include <optional>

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
// character that does not fit (a comma included); no digit gives 0.
double Val(const QString& text);

// A typed text read as a number with the regional format, as when a text is compared
// with a number or takes part in arithmetic. Empty when the text is not such a number.
std::optional<double> regionalNumber(const QString& text);
// The same, with 0 for a text that cannot be read (the program goes on running).
double regionalValue(const QString& text);
// Text against number: numeric comparison; an unreadable text never equals a number.
bool textEqualsNumber(const QString& text, double value);

// The largest whole number not above the value: Int(-2.5) is -3.
double Int(double value);

// Rounding into an integer: nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

}  // namespace num
