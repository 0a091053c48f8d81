// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/model/spectra.h"

#include "optics/gas_lines.h"
#include "platform/model/conversions.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace spectra {
namespace {

// The quiz mixtures by gas symbol, in ticking order; nullptr stands for the mixture box.
const std::array<std::vector<const char*>, kMixtureCount> kMixtures{{
    {"H", "He", "Kr"},
    {"Na", "Ne", "Mg"},
    {"Hg", "H", "Ar"},
    {"Ne", "Ar", "Ca"},
    {"Na", "Mg", "Ar"},
    {"H", "Ne", "Hg"},
    {nullptr},
    {"H", "He", "Na", "Ne", "Hg", "Ar"},
    {"H", "He", "Na", "Ne", "Ca", "Kr"},
    {"Na", "Hg", "Mg", "Kr"},
}};

// The gases of the check boxes 1..10 by symbol; box 4 is the mixture box.
constexpr std::array<const char*, 11> kBoxSymbols{nullptr, "H", "He", "Na", nullptr, "Ne",
                                                  "Hg",    "Ar", "Ca", "Mg", "Kr"};

}  // namespace

const optics::GasElement* gasOfCheckBox(int checkBox)
{
    // Box numbers outside 1..10 are rejected. Index 0 of kBoxSymbols is never a box, and the
    // mixture box 4 has a null symbol, so both give nullptr. Any other box is looked up in optics
    // by its symbol.
    if (checkBox < 1 || checkBox >= static_cast<int>(kBoxSymbols.size()) || !kBoxSymbols[checkBox])
        return nullptr;
    return optics::gasElement(QString::fromLatin1(kBoxSymbols[checkBox]));
}

int checkBoxOf(const optics::GasElement& gas)
{
    // This is a linear search from box 1 that skips the null entry of the mixture box. A gas whose
    // symbol is not among the ten boxes falls through to 0.
    for (std::size_t n = 1; n < kBoxSymbols.size(); ++n)
        if (kBoxSymbols[n] && gas.symbol == QLatin1String(kBoxSymbols[n]))
            return static_cast<int>(n);
    return 0;
}

std::vector<int> mixtureCheckBoxes(int mixtureNumber)
{
    std::vector<int> boxes;
    // Mixture numbers are 1-based, so anything outside 1..kMixtureCount returns the empty list.
    if (mixtureNumber < 1 || mixtureNumber > kMixtureCount)
        return boxes;
    // Row mixtureNumber − 1 is read. A null entry becomes the mixture box 4, and a symbol optics
    // does not find is skipped. For example, mixture 3 {"Hg", "H", "Ar"} gives boxes 6, 1, 7 when
    // optics knows all three gases.
    for (const char* gas : kMixtures[mixtureNumber - 1]) {
        if (!gas)
            boxes.push_back(kMixtureBox);
        else if (const optics::GasElement* e = optics::gasElement(QString::fromLatin1(gas)))
            boxes.push_back(checkBoxOf(*e));
    }
    return boxes;
}

// The result is floor(random × 10) + 1, so random 0.0 gives 1 and 0.99 gives floor(9.9) + 1 = 10.
// The input must stay below 1 for the result to stay in 1..10.
int mixtureNumber(double random) { return static_cast<int>(std::floor(random * kMixtureCount)) + 1; }

QString slitCaption(int slitWidth)
{
    // The slit width is counted in tenths of a millimetre, so 3 becomes 0.3 before num::toText
    // formats it.
    return QCoreApplication::translate("GasSpectraWindow", "Ширина щели коллиматора %1 мм").arg(num::toText(slitWidth / 10.0));
}

// The sign is dropped before flooring, so x = −589.7 and x = 589.7 both give 589.
float clickedWavelength(double x) { return static_cast<float>(std::floor(std::abs(x))); }

QString readout(float wavelength, const QString& colourName)
{
    // The micrometre figure is the same float divided by 1000, so 589 shows as 0.589 after
    // num::toText.
    return QStringLiteral("     ") + QCoreApplication::translate("GasSpectraWindow", "%1 нм   %2 мкм.  Цвет %3")
                                      .arg(num::toText(wavelength), num::toText(wavelength / 1000.0f), colourName);
}

}  // namespace spectra
