// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number and text conversions shared by every window. One module, so that a
// readout, an answer check and an input field all see numbers the same way.
//
// Single- and double-precision values print with at most 7 and 15 significant digits:
// keep the type a value really has when calling toText.

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

namespace num {

// The decimal separator of the language the texts are in (the comma of Russian), as the
// registered source says: the program's services while windows exist (see WindowRegistry); the
// comma when nothing is registered.
QChar decimalSeparator();
void setDecimalSeparatorSource(std::function<QChar()> source);
// A fixed separator, for computing without the program's services (tests of the models).
void setDecimalSeparator(QChar separator);

// How many digits toText writes: at most `significant` significant digits, trailing zeros
// dropped; or, with `decimals` set, exactly that many digits after the separator.
struct Digits {
    int significant = 15;
    int decimals = -1;  // -1: as many as the value has, up to `significant`
};
constexpr Digits significantDigits(int count) { return {.significant = count}; }
constexpr Digits decimalPlaces(int count) { return {.decimals = count}; }

// A number as a person reads it, in every caption, field, picture, record and printout:
// a leading zero and the decimal separator, a minus sign only when negative, no blanks:
// "0,562", "-0,5", "1500", "1,48". Beyond 15 digits before or 4 zeros after the separator
// it takes the power-of-ten form a pupil types back: "1,5E+20", "2E-05". Not a number or
// infinity shows "0". The text reads back with readTyped.
QString toText(double value, Digits digits = {});
// Single precision: 7 significant digits, the digits a float holds ("0,55", not "0,550000011920929").
QString toText(float value);
QString toText(int value);
// A reading handed from one window's field to another's: its text, or an empty field for none.
QString toText(std::optional<double> value);
// A number as a picture labels it: toText with the width of a minus sign before it whether
// or not it has one, so that the labels of a scale line up, and a blank after it:
// " 20 ", " 0,5 ", "-1,5 ".
QString labelText(double value);
QString labelText(float value);
QString labelText(int value);

// Text to number, tolerant: blanks anywhere are ignored, reading stops at the first
// character that does not fit (a comma included); no digit gives 0. For the program's
// own texts; what a pupil or teacher types is read by readTyped.
double leadingNumber(const QString& text);

// A number as a pupil or a teacher types it into a field or an input box. Read as leadingNumber
// reads, except that a comma is a decimal separator as well as a point: "0,02" and
// "0.02" are the same number. The first comma or point separates the fraction; a second
// one ends the number ("1,5.2" reads 1.5).
struct TypedNumber {
    double value = 0;       // 0 when the text starts with no number, as leadingNumber gives
    bool complete = false;  // the whole text is that number (blanks aside)
};
TypedNumber readTyped(const QString& text);
// The number in a typed field: its value, 0 for a text that starts with no number.
inline double typedNumber(const QString& text) { return readTyped(text).value; }
// Typed text against number: numeric comparison; a text that is not wholly a number
// never equals one.
bool textEqualsNumber(const QString& text, double value);
// A field's number when its whole text is one (blanks aside); none for an empty field or one
// that holds more than a number.
std::optional<double> wholeNumber(const QString& text);


// Rounding into an integer: nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

}  // namespace num
