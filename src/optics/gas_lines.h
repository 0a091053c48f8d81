// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line spectra of the nine gases of the spectra window, the slides and the slide
// tests: one table, so that every picture of a gas shows the same lines.

#include <QString>
#include <span>
#include <vector>

namespace optics {

struct GasElement {
    QString symbol;        // "Na"
    QString name;          // "натрий"
    std::vector<int> nm;   // line wavelengths in nanometres, in drawing order
};

// The nine gases in the order a display pass draws them: Na, H, He, Ar, Mg, Hg, Kr, Ne, Ca.
const std::vector<GasElement>& gasElements();
// The element with this symbol, or nullptr.
const GasElement* gasElement(const QString& symbol);

}  // namespace optics
