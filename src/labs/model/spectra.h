// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gas spectra window's look-ups and texts that depend on numbers: the mixtures
// of the gas quiz, the slit caption and the wavelength readout.

#include <QString>
#include <vector>

namespace optics {
struct GasElement;
}

namespace spectra {

// Laboratory marks kept on the picture; further clicks only give the readout.
inline constexpr int kMaxMarks = 150;
// One pass lasts passSeconds times this many seconds.
inline constexpr double kPassUnitSeconds = 0.005;
// Check box 4 is the mixture box that stands for H, He and Na together.
inline constexpr int kMixtureBox = 4;
// The check boxes of H, He and Na, which the mixture box ticks.
inline constexpr int kMixtureBoxGases[] = {1, 2, 3};
inline constexpr int kMixtureCount = 10;

// The gas whose check box has this number (1..10), or nullptr (the mixture box).
const optics::GasElement* gasOfCheckBox(int checkBox);
// The number of the gas's check box (1..10), 0 for a gas the window has no box for.
int checkBoxOf(const optics::GasElement& gas);

// The check boxes a quiz mixture (1..10) ticks, in the order they are ticked;
// empty for any other number.
std::vector<int> mixtureCheckBoxes(int mixtureNumber);
// 1..10 with equal chances from a random number in [0, 1).
int mixtureNumber(double random);

// "Ширина щели коллиматора  .3 мм" for a slit of 3 tenths of a millimetre.
QString slitCaption(int slitWidth);

// The whole nanometre of a click at abscissa x.
float clickedWavelength(double x);
// The readout after the instructions: five spaces, " 589 нм    .589 мкм.  Цвет  жёлтый".
QString readout(float wavelength, const QString& colourName);

}  // namespace spectra
