// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grating calculator: the wavelength from one measurement with a diffraction
// grating, and the numbered list of results the pupil collects colour after colour.
//
// λ = d · Y / (X · k): d the grating period, Y the distance of the line from the
// centre of the screen, X the distance from the grating to the screen (all in mm),
// k the order of the spectrum. The result is in micrometres (mm · 1000).

#include <QString>
#include <array>

namespace calc {

// Why a wavelength could not be computed.
enum class Problem {
    None,
    XIsZero,     // the screen distance divides
    KIsZero,     // the order divides
    OutOfRange,  // the inputs are so large that no single-precision number holds the result
};

struct Wavelength {
    float micrometres = 0;  // single precision, as the list keeps it; 0 when there is a problem
    Problem problem = Problem::None;
};

Wavelength wavelength(double d, double y, double x, double k);

// A short hint for the result box when there is no result; empty for Problem::None.
QString hint(Problem problem);

// " .5 мкм": the result as the result box and the list show it.
QString resultText(float micrometres);
// " 1  -  .5 мкм": line i of the printed list.
QString listLine(int i, float micrometres);

// The numbered positions 1..50 of the list. 0 marks an empty position.
class ResultList {
public:
    static constexpr int kPositions = 50;

    // The positions a count n covers: 1 up to n, never past the last position
    // (n = 2.5 covers 1 and 2; n <= 0 covers none).
    static int positionsCovered(double n);

    float at(int position) const;  // 0 outside 1..50
    // Puts the value into every empty position from 1 to n; filled positions keep
    // theirs. Returns how many positions were empty.
    int fillEmpty(double n, float value);
    // Empties positions 1 to n.
    void clear(double n);

private:
    std::array<float, kPositions> values_{};
};

// The count n of wavelengths as the pupil typed it into its box: the whole part of the
// number (a comma or a point), 0 for no number, held within ±1,000,000.
int typedCount(const QString& typed);

}  // namespace calc
