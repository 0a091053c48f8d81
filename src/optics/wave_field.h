// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light field near a barrier with slits, by Huygens' principle: a plane wave of
// wavelength λ arrives from the left; behind the barrier every slit sends out the waves of
// a few point sources spread over its width, and the field is their sum. In the plane of
// the picture each source is a line source, whose wave falls off as 1/√r.
//
// Light of one wavelength is steady: the field at a point is Re[A·e^(−iωt)] with a complex
// amplitude A that depends only on the point. WaveField computes A once per pixel when the
// slits, λ or the raster change (tens of milliseconds); a frame of the moving field is then
// one pass over the pixels, two multiply-adds and a colour look-up each (about a millisecond).
//
// Lengths in micrometres: x from the barrier to the right, y from the axis of the slits.

#include "optics/wave_optics.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <complex>
#include <cstdint>
#include <vector>

namespace optics {

// More sources than this cost more than the picture gains: a wide slit of a grating of
// ten gets fewer sources per slit.
inline constexpr int kMaxSources = 60;

// The y positions (µm) of the Huygens sources of all slits: N slits, centred on the axis,
// a period d apart; each slit as one source when it is narrower than λ/2, otherwise as
// sources at most λ/2 apart across its width (fewer when kMaxSources would be passed).
std::vector<double> huygensSources(const Slits& slits, double nm);

// The complex amplitude at (x, y), µm, x > 0, of equal sources at the barrier's y positions:
// Σ e^(ikr)/√(r/λ). For tests and for checking the picture against the screen formulas.
std::complex<double> sourcesAmplitude(const std::vector<double>& sourcesUm, double nm, double xUm, double yUm);

struct FieldFrame {
    Slits slits;
    double nm = 500;
    QSize pixels;             // the raster the field is computed for
    double umPerPixel = 0.1;  // its scale
    double barrierColumn = 0; // the barrier's x in pixel columns from the raster's left edge
};

class WaveField {
public:
    // Computes the amplitude of every pixel. The picture's brightness follows the amplitude
    // through a tone curve: zero stays dark, amplitudes above the mean behind the barrier
    // come close to full brightness, the strong field next to a slit saturates.
    void compute(const FieldFrame& frame);
    const FieldFrame& frame() const { return frame_; }
    bool computed() const { return !re_.empty(); }

    // The field at phase ωt (radians) into image (resized to the raster when it differs,
    // Format_RGB32): crests in the crest colour, troughs black, no wave half bright.
    void render(double phase, QRgb crest, QImage& image) const;
    // The tone-mapped amplitude at a pixel, 0 to 1 (for tests).
    double amplitudeAt(int column, int row) const;

private:
    FieldFrame frame_;
    // Tone-mapped real and imaginary parts, ×kUnit, row by row.
    std::vector<std::int16_t> re_;
    std::vector<std::int16_t> im_;
};

}  // namespace optics
