// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes text to number (Val, the reading of typed numbers) and number to text (toText):
// readings are finite, texts never show nan or inf, stay short and read back as the number
// they were made from; a typed comma reads as a point.

#include "fuzz_checks.h"
#include "platform/model/conversions.h"

#include <cmath>
#include <limits>

namespace {

using namespace fuzzcheck;

// Whether a number read back from its text is the number, to the digits printed.
bool readsBack(double original, double read, double relative)
{
    if (original == 0.0)
        return read == 0.0;
    const double smallest = std::numeric_limits<double>::denorm_min() * 4;
    return std::fabs(read - original) <= std::max(std::fabs(original) * relative, smallest);
}

void checkDouble(double value)
{
    const QString text = num::toText(value);
    shownNumber(text, 24);
    if (!std::isfinite(value))
        return;
    require(!text.startsWith(num::decimalSeparator()) && !text.startsWith(QLatin1Char('-') + num::decimalSeparator()),
            "a number without its leading zero", text);
    const num::TypedNumber typed = num::readTyped(text);
    require(typed.complete, "the text is not wholly a typed number", text);
    require(readsBack(value, typed.value, 1e-14), "the text does not read back", text);

    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) {
        const QString singleText = num::toText(single);
        shownNumber(singleText, 16);
        require(readsBack(single, num::readTyped(singleText).value, 1e-6), "single text does not read back", singleText);
    }
    const int rounded = num::roundHalfEven(value);
    require(std::fabs(rounded - value) <= 0.5 || std::fabs(value) >= std::numeric_limits<int>::max(),
            "rounding off by more than a half", text);
    shownNumber(num::toText(rounded), 12);
}

void checkText(const QString& text)
{
    const double val = num::leadingNumber(text);
    require(std::isfinite(val), "Val not finite", text);
    checkDouble(val);
    const num::TypedNumber typed = num::readTyped(text);
    require(std::isfinite(typed.value), "typed number not finite", text);
    require(num::typedNumber(text) == typed.value, "the two typed readings differ", text);
    require(num::textEqualsNumber(text, typed.value) == typed.complete, "text against its own number", text);
    // A comma reads exactly as a point would.
    require(typed.value == num::leadingNumber(QString(text).replace(QLatin1Char(','), QLatin1Char('.'))),
            "a comma reads otherwise than a point", text);
    checkDouble(typed.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    num::setDecimalSeparator(input.byte() & 1 ? QLatin1Char('.') : QLatin1Char(','));
    checkDouble(input.rawDouble());
    checkText(input.rest());
    return 0;
}
