// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/conversions.h"

#include <QLocale>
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

// Digits of a number with the given significant digits: "1.48", "0.01", "-0.5", "1E+20".
QString plainDigits(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', significantDigits);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // Exponent form as "1E+20" / "1E-05".
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    QChar sign = QLatin1Char('+');
    if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+'))) {
        sign = exponent.front();
        exponent.remove(0, 1);
    }
    while (exponent.size() < 2)
        exponent.prepend(QLatin1Char('0'));
    return mantissa + QLatin1Char('E') + sign + exponent;
}

QString strForm(double value, int significantDigits)
{
    QString digits = plainDigits(value, significantDigits);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString implicitForm(double value, int significantDigits)
{
    QString digits = plainDigits(value, significantDigits);
    digits.replace(QLatin1Char('.'), decimalSeparator());
    return digits;
}

// Str and the implicit form write 15 significant digits, so the largest doubles come out as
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

}  // namespace

QChar decimalSeparator()
{
    const std::function<QChar()>& source = separatorSource();
    return source ? source() : systemDecimalSeparator();
}

void setDecimalSeparatorSource(std::function<QChar()> source) { separatorSource() = std::move(source); }

void setDecimalSeparator(QChar separator)
{
    setDecimalSeparatorSource([separator] { return separator; });
}

QChar systemDecimalSeparator()
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return QLatin1Char(',');
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QLatin1Char(',') : point.front();
}

QString Str(float value) { return strForm(static_cast<double>(value), 7); }
QString Str(double value) { return strForm(value, 15); }
QString Str(int value) { return strForm(static_cast<double>(value), 15); }

QString toText(float value) { return implicitForm(static_cast<double>(value), 7); }
QString toText(double value) { return implicitForm(value, 15); }
QString toText(int value) { return QString::number(value); }

double Val(const QString& text)
{
    QString compact;
    for (QChar c : text)
        if (!isBlank(c))
            compact.append(c);

    qsizetype i = 0;
    const qsizetype n = compact.size();
    auto at = [&](qsizetype k) { return k < n ? compact.at(k) : QChar(); };
    QString number;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
        number.append(compact.at(i++));
    bool digits = false;
    bool point = false;
    while (i < n) {
        const QChar c = compact.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        number.append(c);
        ++i;
    }
    if (!digits)
        return 0.0;
    const QChar e = at(i).toUpper();
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        qsizetype j = i + 1;
        QString exponent;
        if (at(j) == QLatin1Char('+') || at(j) == QLatin1Char('-'))
            exponent.append(compact.at(j++));
        bool expDigits = false;
        while (j < n && compact.at(j).isDigit() && compact.at(j).unicode() < 128) {
            exponent.append(compact.at(j++));
            expDigits = true;
        }
        if (expDigits)
            number += QLatin1Char('e') + exponent;
    }
    return plainNumber(number).value_or(0.0);
}

std::optional<double> regionalNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QChar separator = decimalSeparator();
    QString normal;
    bool seenSeparator = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            normal.append(c);
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            normal.append(QLatin1Char('.'));
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && i == 0) {
            normal.append(c);
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && seenDigit) {
            normal.append(QLatin1Char('e'));
            // The exponent: an optional sign and at least one digit, nothing after.
            qsizetype j = i + 1;
            if (j < trimmed.size() && (trimmed.at(j) == QLatin1Char('+') || trimmed.at(j) == QLatin1Char('-')))
                normal.append(trimmed.at(j++));
            if (j >= trimmed.size())
                return std::nullopt;
            for (; j < trimmed.size(); ++j) {
                if (!trimmed.at(j).isDigit() || trimmed.at(j).unicode() >= 128)
                    return std::nullopt;
                normal.append(trimmed.at(j));
            }
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    return plainNumber(normal);
}

double regionalValue(const QString& text) { return regionalNumber(text).value_or(0.0); }

bool textEqualsNumber(const QString& text, double value)
{
    const auto number = regionalNumber(text);
    return number && *number == value;
}

double Int(double value) { return std::floor(value); }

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
