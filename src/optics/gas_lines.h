// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line spectra of the nine gases of the spectra window, the slides and the slide
// tests: one table, so that every picture of a gas shows the same lines.

#include <QColor>
#include <QString>
#include <vector>

namespace optics {

// How bright a line is drawn: its relative intensity in the strong-line tables, in three
// steps. Bright: at least a quarter of the element's strongest visible line; medium: an
// eighth to a quarter; faint: weaker still.
enum class Brightness { Faint, Medium, Bright };

struct GasLine {
    int nm;  // wavelength in air, whole nanometres
    Brightness brightness;
};

struct GasElement {
    QString symbol;              // "Na"
    QString name;                // "натрий", the Russian source: shownName() for the reader

    // The name in the language installed.
    QString shownName() const;
    std::vector<GasLine> lines;  // in drawing order
};

// The nine gases in the order a display pass draws them: Na, H, He, Ar, Mg, Hg, Kr, Ne, Ca.
const std::vector<GasElement>& gasElements();
// The element with this symbol, or nullptr.
const GasElement* gasElement(const QString& symbol);

// No line is drawn fainter than this value of its brightest channel, so that every line
// of the table stays visible on a classroom projector.
inline constexpr int kFaintestChannel = 64;
// The share of its full colour a line of this brightness is drawn with: 1, 0.6 or 0.35,
// raised where the full colour is dark (the ends of the spectrum) to keep kFaintestChannel.
double lineShare(const QColor& full, Brightness brightness);
// The full colour of a line dimmed to its share.
QColor lineColour(const QColor& full, Brightness brightness);

}  // namespace optics
