// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"

#include "platform/model/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace optics {
namespace {

// A band holds values in (lower, upper]; the last band of a table also holds its lower bound.
template <class T>
struct Band {
    double lower;
    double upper;
    T value;
};

// Tested from red to violet, every band, no early exit: the last match wins.
template <class T, std::size_t N>
T lookUp(const std::array<Band<T>, N>& bands, double value, T previous)
{
    T result = previous;
    for (std::size_t i = 0; i < N; ++i) {
        const bool closedBelow = i + 1 == N;
        const bool aboveLower = closedBelow ? value >= bands[i].lower : value > bands[i].lower;
        if (value <= bands[i].upper && aboveLower)
            result = bands[i].value;
    }
    return result;
}

constexpr std::array<Band<QRgb>, 7> kPalette{{
    {700, 760, qRgb(255, 0, 0)},
    {650, 700, qRgb(255, 128, 0)},
    {590, 650, qRgb(255, 255, 0)},
    {540, 590, qRgb(0, 255, 0)},
    {490, 540, qRgb(0, 255, 255)},
    {440, 490, qRgb(0, 0, 255)},
    {380, 440, qRgb(255, 0, 255)},
}};

const std::array<Band<QString>, 7>& workbenchNames()
{
    static const std::array<Band<QString>, 7> bands{{
        {700, 760, QStringLiteral(" красный")},
        {640, 700, QStringLiteral(" оранжевый")},
        {580, 640, QStringLiteral(" жёлтый")},
        {530, 580, QStringLiteral(" зелёный")},
        {480, 530, QStringLiteral(" голубой")},
        {430, 480, QStringLiteral(" синий")},
        {380, 430, QStringLiteral(" фиолетовый")},
    }};
    return bands;
}

const std::array<Band<QString>, 7>& laboratoryNames()
{
    static const std::array<Band<QString>, 7> bands{{
        {650, 772, QStringLiteral(" красный")},
        {622, 650, QStringLiteral(" оранжевый")},
        {570, 622, QStringLiteral(" жёлтый")},
        {505, 570, QStringLiteral(" зелёный")},
        {485, 505, QStringLiteral(" голубой")},
        {440, 485, QStringLiteral(" синий")},
        {378, 440, QStringLiteral(" фиолетовый")},
    }};
    return bands;
}

// Relative luminance of a colour (WCAG 2, sRGB channels linearised).
double relativeLuminance(QRgb c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

}  // namespace

QRgb bandColour(double nm, QRgb previous) { return lookUp(kPalette, nm, previous); }

QString bandName(double nm, NameTable table, const QString& previous)
{
    return lookUp(table == NameTable::Workbench ? workbenchNames() : laboratoryNames(), nm, previous);
}

QRgb stripColour(const Surface& strip, double x, double value) { return strip.colourAt(x, value); }


double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb readableTextColour(QRgb text, QRgb background)
{
    if (isColour(text) && contrastRatio(text, background) >= kReadableContrast)
        return text;
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

QRgb lightenedForContrast(QRgb text, QRgb background, double ratio)
{
    // Mixed with white in steps of 1/64: the first mixture that reads keeps most of the hue.
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const double t = double(step) / kSteps;
        auto towardsWhite = [t](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * t)); };
        const QRgb mixed = qRgb(towardsWhite(qRed(text)), towardsWhite(qGreen(text)), towardsWhite(qBlue(text)));
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return kWhite;
}

}  // namespace optics
