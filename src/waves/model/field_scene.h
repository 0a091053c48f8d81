// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moving field behind the slits: a plane wave comes from the left, the barrier with its
// slits stands at kBarrierX, and the sum of the slits' waves spreads to the right. The picture
// is drawn in design pixels; a bar says its scale in micrometres, and the wavelength is
// written at the source.
//
// The field is slow to compute, so this scene caches it: the complex amplitudes for the
// model's slits and λ (WaveField), at a raster of at most one pixel per design pixel, and the
// frame image of the model's phase. A frame that only moves the phase costs one pass over the
// raster; the image is scaled smoothly to the shown size.

#include "optics/wave_field.h"

#include <QImage>
#include <QSizeF>

class QPainter;

namespace waves {

class WaveModel;

namespace field {
// The picture's design size and where the barrier stands in it, design pixels.
inline constexpr double kWidth = 780;
inline constexpr double kHeight = 520;
inline constexpr double kBarrierX = 110;
inline constexpr double kBarrierWidth = 6;
// The field raster never has more pixels than this many a design pixel.
inline constexpr double kMaxRasterScale = 1.0;
}  // namespace field

// Design pixels per micrometre for these slits: the whole aperture and a margin fill about
// four fifths of the height, between 13 (the shortest wave still 5 pixels) and 40.
// It does not depend on λ: a longer wave shows wider crests on the same scale.
double fieldPixelsPerMicrometre(const optics::Slits& slits);

class FieldScene {
public:
    explicit FieldScene(const WaveModel& model) : model(model) {}

    // The whole frame, in design pixels (the painter maps them to the widget), with the
    // raster at rasterScale device pixels a design pixel (at most kMaxRasterScale).
    void paint(QPainter& painter, double rasterScale);
    // The model's slits or λ changed: the amplitudes are computed again at the next paint.
    void invalidate() { stale = true; }

    // The frame image as last painted (for tests and benchmarks).
    const QImage& frameImage() const { return image; }
    // Makes the frame image of the model's state at the raster scale without painting it.
    void renderFrame(double rasterScale);

private:
    void drawBarrier(QPainter& painter) const;
    void drawScaleBar(QPainter& painter) const;
    void drawWavelength(QPainter& painter) const;

    const WaveModel& model;
    optics::WaveField field;
    QImage image;
    bool stale = true;
};

}  // namespace waves
