// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lab 6, the wavelength of light from a diffraction-grating spectrum: the white
// measuring scale, the reading of b, the program's own wavelength and the judging
// of the pupil's value. No widgets: the window calls these, the tests too.
//
// Units: d, b and a in millimetres, wavelengths in nanometres unless a name says µm.

#include "platform/model/colour.h"
#include "platform/model/user_rect.h"

#include <QString>
#include <optional>
#include <vector>

namespace lab6 {

// The spectrum picture's rows: y runs from −200 at the top to 200 at the bottom.
inline constexpr double kSpectrumTop = -200;
inline constexpr double kSpectrumBottom = 200;
// The program's value: a black line from here up to the top edge.
inline constexpr double kAbsorptionFromY = -40;
// The pupil's value: a line in its colour from here down to the bottom edge.
inline constexpr double kEmissionFromY = 0;

// The white scale is drawn for four pairs of grating period d and order k.
// A: d = 0.01, k 1; B: d = 0.01, k 2; C: d = 0.0067, k 1; D: d = 0.0067, k 2.
enum class ScaleCase { None, A, B, C, D };

// The case the scale is drawn for: d compared as a number, k as the text typed.
ScaleCase drawnCase(double gratingPeriod, const QString& orderText);
// The case of the typed d and k, for drawing the scale and for reading a click on it:
// d read as typed (a comma or a point), so every scale drawn also reads.
ScaleCase readingCase(const QString& periodText, const QString& orderText);

// The scale's user coordinates: b in mm across, 0..20 down. The scale is as wide as the
// spectrum picture, and its two ends are the b = λ·k·a/d (a = 500 mm) of the picture's
// wavelengths at its two edges, so scale and spectrum share one geometry (case B: b/2).
UserRect scaleRect(ScaleCase c);

struct Tick {
    double x, y1, y2;
};
struct ScaleLabel {
    double x;        // the position labelled; the text starts 0.3 mm to its left
    QString text;    // " 20 мм", " 28 "
    bool majorTick;  // a tick from (x, 2) to (x, 7) goes with the label
};
// The labels that fit on the scale, left to right.
std::vector<ScaleLabel> scaleLabels(ScaleCase c);
// The minor ticks on the scale, right to left; long at even whole millimetres.
std::vector<Tick> minorTicks(ScaleCase c);
// The scale's base line: from (x1, y) to (x2, y).
struct BaseLine {
    double x1, x2, y;
};
std::optional<BaseLine> baseLine(ScaleCase c);
// A label's text starts this far left of the position it labels, mm, and this far down, in
// the scale's units.
inline constexpr double kLabelLead = 0.3;
inline constexpr double kLabelTop = 8;
// A major tick runs from y 2 to y 7 under its label.
inline constexpr double kMajorTickTop = 2;
inline constexpr double kMajorTickBottom = 7;

// b from a click at x on the scale: cut down to a tenth of a millimetre and, in case B
// (labels twice the position), doubled. Nothing for ScaleCase::None.
std::optional<float> readingB(ScaleCase c, double x);

// The colour of the spectrum picture itself at a wavelength, in the colour band, from the
// colour model: what lines drawn over it show does not count. No colour off the picture.
QRgb spectrumColour(double nm);

// The program's wavelength, whole nanometres cut down, from d·b/(k·a) evaluated in this
// order. Nothing when k or a is 0 or the result is not a finite number.
std::optional<double> computedNm(double gratingPeriod, double coordinateB, double spectrumOrder,
                                 double distanceA);
// The pupil's value is accepted within 0.025 µm (25 nm) of the program's, the bound
// included. Compared in nanometres with a margin far below any digit a pupil types, so
// that a value typed exactly on the bound ("0,521" against 546 nm) is never rejected by
// the rounding of its decimal digits to binary.
inline constexpr double kToleranceUm = 0.025;
bool accepted(double pupilNm, double computedNm);
// The sign between the pupil's value (left) and the program's (right): " =", " >", " <".
QString comparisonSign(double computedUm, double pupilNm);

// "Ширина щели коллиматора  .3 мм" for the scroll bar value 3 (tenths of a millimetre).
QString slitWidthText(int value);

// The readout of a click on the spectrum: " 546 нм    .546 мкм.  Цвет  зелёный".
QString readoutText(float clickedNm, const QString& colourName);

}  // namespace lab6
