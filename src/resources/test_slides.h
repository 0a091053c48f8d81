// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five slides of the spectra test and the arrow picture under its scroll bar.
// Each slide asks a question in Russian about four numbered spectra. The line
// spectra come from the gas line table, so a slide shows a gas exactly as the
// spectra window does; a mixture shows every line of each of its gases.

#include "optics/gas_lines.h"
#include "platform/model/picture_source.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <array>
#include <vector>

namespace resources {

enum class SpectrumKind {
    Emission,    // bright lines of the gases on black
    Continuous,  // the whole visible spectrum, as from a glowing solid
    Absorption,  // the whole spectrum crossed by dark lines of the gases
};

struct TestSpectrum {
    SpectrumKind kind;
    QStringList gases;  // symbols in the gas line table ("H", "He", "Na")
    QString name;       // written next to the number; empty where naming it would give the answer away
};

struct TestSlide {
    QString question;
    std::array<TestSpectrum, 4> spectra;  // numbered 1 to 4
};

inline constexpr int kTestSlides = 5;
// Every test slide fills the same picture area of the test window (576 × 432 design pixels).
inline constexpr QSize kTestSlideSize{576, 432};
inline constexpr double kTestSlideNmLeft = 380;
inline constexpr double kTestSlideNmRight = 760;

// Slides 1 to 5 at index 0 to 4.
const std::array<TestSlide, kTestSlides>& testSlides();

// The lines of a spectrum: the union of its gases' lines, ascending, each at the
// brightness of the gas line table (the brighter one where two gases share a nanometre).
std::vector<optics::GasLine> spectrumLines(const TestSpectrum& spectrum);

// Where the parts of a slide stand in its picture.
struct TestSlideLayout {
    QRect question;
    std::array<QRect, 4> bands;  // spectrum 1 at index 0
    QRect numbers;               // left column with the numbers and names
    int scaleTop = 0;            // the nanometre scale under the last band
    // The column of a wavelength in the bands.
    int x(double nm) const;
};
TestSlideLayout testSlideLayout(QSize size);

// The picture of slide 1..5.
PictureSource testSlide(int number);
// Slide 1..5 painted on a device of kTestSlideSize (the tests measure its texts on one).
void paintTestSlide(QPainter& painter, int number);
// A left and a right arrow under the slide scroll bar (176 x 33).
PictureSource slideArrows();

}  // namespace resources
