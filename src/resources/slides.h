// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen slides of the main window's picture area, each drawn from data at the
// size of its image control. Texts in Russian for the lesson.

#include <QImage>
#include <QSize>

namespace resources {

QImage slideVisibleSpectrum(QSize size);     // the visible spectrum, scale 350..800 nm
QImage slideColourBands(QSize size);         // the colour bands with their names
QImage slideSensitivity(QSize size);         // the eye (V(λ), peak 555 nm) and a silicon sensor
QImage slideSpectrumKinds(QSize size);       // continuous, line and band spectra explained
QImage slideContinuous(QSize size);          // the continuous spectrum and its emitters
QImage slideBands(QSize size);               // band spectra of molecules
QImage slideLineExamples(QSize size);        // H, He, Na, Kr, Ne, Ar on one scale
QImage slideFurtherElements(QSize size);     // line spectra of further elements
QImage slideHydrogenLevels(QSize size);      // hydrogen's levels and series
QImage slideHydrogenFormula(QSize size);     // hν = Eₖ − Eₙ, emission and absorption
QImage slideNobleGases(QSize size);          // noble-gas emission spectra
QImage slideLamps(QSize size);               // incandescent lamp against a compact fluorescent lamp
QImage slideSpectralAnalysis(QSize size);    // spectral analysis with two elements

}  // namespace resources
