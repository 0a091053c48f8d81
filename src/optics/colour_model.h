// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour bands of the visible spectrum and what the windows take from them: the
// colour name of a wavelength, the palette colour of its band, the text colour meant
// over it, and the rule that makes a read colour usable as a text colour. One table for
// every window, the one pupils learn (the program's slide 2 shows it).

#include "platform/model/colour.h"

#include <QString>
#include <optional>
#include <span>

namespace optics {

enum class ColourBand { Violet, Blue, LightBlue, Green, Yellow, Orange, Red };

struct BandRange {
    ColourBand band;
    int fromNm;  // a band holds (fromNm, toNm]; the violet band also holds 380 nm itself
    int toNm;
    const char* name;  // "фиолетовый", UTF-8
    int typicalNm;     // where its colour looks most like its name
};
// фиолетовый 380–450, синий 450–480, голубой 480–500, зелёный 500–565, жёлтый 565–590,
// оранжевый 590–625, красный 625–760 nm: violet first.
std::span<const BandRange> colourBands();
// The band that holds a wavelength (nm), or none outside 380..760 nm.
std::optional<ColourBand> colourBand(double nm);

// The palette colour of a band: the colour model's colour at its typical wavelength.
QRgb bandColour(ColourBand band);
// The palette colour of the band holding the wavelength (nm), or `previous` when none does.
QRgb bandColour(double nm, QRgb previous);
// " красный" ... " фиолетовый" (with a leading space, to follow a number and a unit), or
// `previous` when no band holds the wavelength.
QString bandName(double nm, const QString& previous);
// The text colour meant over the colour of a wavelength: black over the bright bands from
// light blue to orange, white over violet, blue and red (and outside the bands).
QRgb textColourOver(double nm);

// The contrast ratio of two colours by the WCAG 2 formula, (L1 + 0.05) / (L2 + 0.05) with
// L the relative luminance of the lighter (L1) and the darker (L2) colour: 1 to 21.
double contrastRatio(QRgb a, QRgb b);
// The text colour for a picked colour written on the given background: the picked colour
// itself where its contrast with the background is at least kReadableContrast, otherwise
// black or white, whichever contrasts more with the background (black on a tie). No colour
// (kNoColour) as text is never kept; as background it counts as white.
inline constexpr double kReadableContrast = 3.0;
QRgb readableTextColour(QRgb text, QRgb background);
// The contrast WCAG 2 asks of normal text (level AA).
inline constexpr double kTextContrast = 4.5;
// Coloured letters on a dark ground: the colour itself where it contrasts with the
// background by at least `ratio`, otherwise the least mixture with white that does
// (white when none does). The hue stays recognisable, unlike a fall-back to white.
QRgb lightenedForContrast(QRgb text, QRgb background, double ratio);

}  // namespace optics
