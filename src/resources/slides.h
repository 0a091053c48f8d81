// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen slides of the main window's picture area, drawn from data. Each is laid
// out at the picture area's design size and scaled to the size it is shown at. Texts
// in Russian for the lesson.

#include "platform/model/picture_source.h"

namespace resources {

namespace slides {
class Page;
}

inline constexpr int kSlideCount = 13;

// Slide k (1..13), laid out at the picture area's design size.
PictureSource slidePicture(int k);
// Slide k (1..13) drawn on a page.
void drawSlide(int k, slides::Page& page);

void slideVisibleSpectrum(slides::Page& page);   // the visible spectrum, scale 350..800 nm, and a prism
void slideColourBands(slides::Page& page);       // the colour bands with their names
void slideSensitivity(slides::Page& page);       // the eye (V(λ), peak 555 nm) and a silicon sensor
void slideSpectrumKinds(slides::Page& page);     // continuous, line and band spectra explained
void slideContinuous(slides::Page& page);        // the continuous spectrum and its emitters
void slideBands(slides::Page& page);             // band spectra of molecules
void slideLineExamples(slides::Page& page);      // H, He, Na, Kr, Ne, Ar on one scale
void slideFurtherElements(slides::Page& page);   // line spectra of further elements
void slideHydrogenLevels(slides::Page& page);    // hydrogen's levels and series
void slideHydrogenFormula(slides::Page& page);   // hν = Eₖ − Eₙ, emission and absorption
void slideNobleGases(slides::Page& page);        // noble-gas emission spectra
void slideLamps(slides::Page& page);             // incandescent lamp against a compact fluorescent lamp
void slideSpectralAnalysis(slides::Page& page);  // spectral analysis with two elements

}  // namespace resources
