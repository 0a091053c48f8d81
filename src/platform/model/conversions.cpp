// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace num {
namespace {

// Where the separator comes from. The program's services are its one home (the window
// registry registers them); with nothing registered the system's separator applies.
std::function<QChar()>& separatorSource()
{
    static std::function<QChar()> source;
    return source;
}

// The exponent as a pupil types it: "E+20", "E-05".
QString exponentForm(QString exponent)
{
    QChar sign = QLatin1Char('+');
    if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+'))) {
        sign = exponent.front();
        exponent.remove(0, 1);
    }
    while (exponent.size() < 2)
        exponent.prepend(QLatin1Char('0'));
    return QLatin1Char('E') + sign + exponent;
}

// Digits with a point: "1.48", "0.01", "-0.5", "1E+20", "656.0".
QString plainDigits(double value, Digits digits)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Fixed decimals up to 15 digits before the separator; a larger value takes the power form.
    if (digits.decimals >= 0 && std::abs(value) < 1e15) {
        QString text = QString::number(value, 'f', std::min(digits.decimals, 15));
        // A value that rounds to zero keeps no sign: "-0,0" is no number a pupil writes.
        const bool zero = std::none_of(text.cbegin(), text.cend(),
                                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
        if (zero)
            text.remove(QLatin1Char('-'));
        return text;
    }
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', std::clamp(digits.significant, 1, 15));
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    return text.left(e) + exponentForm(text.mid(e + 1));
}

// toText writes 15 significant digits, so the largest doubles come out as
// ±1.79769313486232E+308, a little beyond the double range. Such a text reads back as the
// largest double; anything larger still is no number the program wrote. `number` is plain
// ASCII ("-1.79769313486232e308").
constexpr long double kLargestWritten = 1.79769313486232e308L;

std::optional<double> largestWritten(const QString& number)
{
    const QByteArray ascii = number.toLatin1();
    const char* first = ascii.constData();
    if (*first == '+')
        ++first;
    long double wide = 0;
    const auto [end, error] = std::from_chars(first, ascii.constData() + ascii.size(), wide);
    if (error != std::errc() || !std::isfinite(wide) || std::fabs(wide) > kLargestWritten)
        return std::nullopt;
    return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
}

// The value of a plain ASCII number, or nothing when it lies beyond what the program writes.
std::optional<double> plainNumber(const QString& number)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    return largestWritten(number);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isAsciiDigit(QChar c) { return c.isDigit() && c.unicode() < 128; }

// Reads a leading number the way leadingNumber does: blanks anywhere are skipped, then an optional
// sign, digits with at most one decimal separator, and an optional exponent ("E" or "D"
// with a signed integer). `commaToo` lets a comma separate the fraction as a point does.
TypedNumber scanNumber(const QString& text, bool commaToo)
{
    QString compact;
    for (QChar c : text)
        if (!isBlank(c))
            compact.append(c);

    qsizetype i = 0;
    const qsizetype n = compact.size();
    auto at = [&](qsizetype k) { return k < n ? compact.at(k) : QChar(); };
    auto isSeparator = [commaToo](QChar c) {
        return c == QLatin1Char('.') || (commaToo && c == QLatin1Char(','));
    };
    QString number;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
        number.append(compact.at(i++));
    bool digits = false;
    bool separator = false;
    while (i < n) {
        const QChar c = compact.at(i);
        if (isAsciiDigit(c)) {
            digits = true;
            number.append(c);
        } else if (isSeparator(c) && !separator) {
            separator = true;
            number.append(QLatin1Char('.'));
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return {};
    const QChar e = at(i).toUpper();
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        qsizetype j = i + 1;
        QString exponent;
        if (at(j) == QLatin1Char('+') || at(j) == QLatin1Char('-'))
            exponent.append(compact.at(j++));
        bool expDigits = false;
        while (j < n && isAsciiDigit(compact.at(j))) {
            exponent.append(compact.at(j++));
            expDigits = true;
        }
        if (expDigits) {
            number += QLatin1Char('e') + exponent;
            i = j;
        }
    }
    const std::optional<double> value = plainNumber(number);
    return {value.value_or(0.0), value.has_value() && i == n};
}

}  // namespace

QChar decimalSeparator()
{
    const std::function<QChar()>& source = separatorSource();
    return source ? source() : QLatin1Char(',');
}

void setDecimalSeparatorSource(std::function<QChar()> source) { separatorSource() = std::move(source); }

void setDecimalSeparator(QChar separator)
{
    setDecimalSeparatorSource([separator] { return separator; });
}

QString toText(double value, Digits digits)
{
    return plainDigits(value, digits).replace(QLatin1Char('.'), decimalSeparator());
}
QString toText(float value) { return toText(static_cast<double>(value), significantDigits(7)); }
QString toText(int value) { return QString::number(value); }

namespace {
QString signedLabel(bool negative, const QString& number)
{
    return (negative ? QString() : QStringLiteral(" ")) + number + QLatin1Char(' ');
}
}  // namespace

QString labelText(double value) { return signedLabel(value < 0, toText(value)); }
QString labelText(float value) { return signedLabel(value < 0, toText(value)); }
QString labelText(int value) { return signedLabel(value < 0, toText(value)); }

double leadingNumber(const QString& text) { return scanNumber(text, false).value; }

TypedNumber readTyped(const QString& text) { return scanNumber(text, true); }

bool textEqualsNumber(const QString& text, double value)
{
    const TypedNumber typed = readTyped(text);
    return typed.complete && typed.value == value;
}

std::optional<double> wholeNumber(const QString& text)
{
    const TypedNumber typed = readTyped(text);
    return typed.complete ? std::optional<double>(typed.value) : std::nullopt;
}

QString toText(std::optional<double> value) { return value ? toText(*value) : QString(); }

int roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (value <= lo)
        return std::numeric_limits<int>::min();
    if (value >= hi)
        return std::numeric_limits<int>::max();
    const double below = std::floor(value);
    const double fraction = value - below;
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        result = below + 1.0;
    return static_cast<int>(result);
}

}  // namespace num
