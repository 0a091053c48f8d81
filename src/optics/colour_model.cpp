// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/colour_model.h"

#include "optics/spectral_colour.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace optics {
namespace {

// Band edges belong to the lower band, since each row holds (fromNm, toNm]: 450 nm is violet and
// 480 nm is blue. typicalNm is the wavelength bandColour renders for the whole band.
constexpr BandRange kBands[] = {
    {ColourBand::Violet, 380, 450, QT_TRANSLATE_NOOP("Colours", "фиолетовый"), 415},  {ColourBand::Blue, 450, 480, QT_TRANSLATE_NOOP("Colours", "синий"), 465},
    {ColourBand::LightBlue, 480, 500, QT_TRANSLATE_NOOP("Colours", "голубой"), 490},  {ColourBand::Green, 500, 565, QT_TRANSLATE_NOOP("Colours", "зелёный"), 530},
    {ColourBand::Yellow, 565, 590, QT_TRANSLATE_NOOP("Colours", "жёлтый"), 577},      {ColourBand::Orange, 590, 625, QT_TRANSLATE_NOOP("Colours", "оранжевый"), 607},
    {ColourBand::Red, 625, 760, QT_TRANSLATE_NOOP("Colours", "красный"), 680},
};

const BandRange* rangeOf(double nm)
{
    for (const BandRange& r : kBands) {
        // Violet alone includes its lower edge, so 380 nm is violet while 379.9 nm gets no band.
        const bool aboveLower = r.band == ColourBand::Violet ? nm >= r.fromNm : nm > r.fromNm;
        if (aboveLower && nm <= r.toNm)
            return &r;
    }
    // Reached outside 380..760 nm, and for NaN, where every comparison is false; callers then fall
    // back to their `previous` value.
    return nullptr;
}

// Relative luminance of a colour (WCAG 2, sRGB channels linearised).
double relativeLuminance(QRgb c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        // Each channel byte maps to 0..1 before linearising, so white has luminance 1 and black 0.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

}  // namespace

std::span<const BandRange> colourBands() { return kBands; }

std::optional<ColourBand> colourBand(double nm)
{
    const BandRange* r = rangeOf(nm);
    return r ? std::optional<ColourBand>(r->band) : std::nullopt;
}

QRgb bandColour(ColourBand band)
{
    for (const BandRange& r : kBands)
        if (r.band == band)
            return spectralColour(r.typicalNm).rgb();
    // Reached only by a ColourBand value that none of the seven table rows holds.
    return kBlack;
}

QRgb bandColour(double nm, QRgb previous)
{
    const BandRange* r = rangeOf(nm);
    return r ? bandColour(r->band) : previous;
}

QString bandName(double nm, const QString& previous)
{
    const BandRange* r = rangeOf(nm);
    // The "Colours" context must match the QT_TRANSLATE_NOOP marks in kBands, or the Russian name
    // is shown untranslated.
    return r ? QLatin1Char(' ') + QCoreApplication::translate("Colours", r->name) : previous;
}

QRgb textColourOver(double nm)
{
    // A wavelength without a band counts as Red here, which gives white text.
    switch (colourBand(nm).value_or(ColourBand::Red)) {
    case ColourBand::LightBlue:
    case ColourBand::Green:
    case ColourBand::Yellow:
    case ColourBand::Orange: return kBlack;
    case ColourBand::Violet:
    case ColourBand::Blue:
    case ColourBand::Red: break;
    }
    return kWhite;
}


double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; identical colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb readableTextColour(QRgb text, QRgb background)
{
    if (isColour(text) && contrastRatio(text, background) >= kReadableContrast)
        return text;
    // On a tie the >= picks black.
    return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

QRgb lightenedForContrast(QRgb text, QRgb background, double ratio)
{
    // Mixed with white in steps of 1/64: the first mixture that reads keeps most of the hue.
    constexpr int kSteps = 64;
    // Step 0 tests the unmixed colour, so a colour that already reads comes back unchanged. Step
    // 64 has t = 1, which is pure white. At t = 0.5 a channel of 100 becomes lround(177.5) = 178.
    for (int step = 0; step <= kSteps; ++step) {
        const double t = double(step) / kSteps;
        auto towardsWhite = [t](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * t)); };
        const QRgb mixed = qRgb(towardsWhite(qRed(text)), towardsWhite(qGreen(text)), towardsWhite(qBlue(text)));
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    // Reached only when even white falls short of `ratio` against this background.
    return kWhite;
}

}  // namespace optics
