// SPDX-License-Identifier: GPL-3.0-or-later
#include "waves/model/field_scene.h"

#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "waves/model/wave_model.h"
#include "waves/model/wave_texts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace waves {
namespace {

using namespace field;

// These are the bounds of fieldPixelsPerMicrometre. The value computed from the aperture is
// clamped between them.
constexpr double kMinPixelsPerUm = 13;
constexpr double kMaxPixelsPerUm = 40;
constexpr double kFilledHeight = 0.8;   // of the picture's height
constexpr double kMarginUm = 2;         // above and below the outer slits
constexpr double kMinGap = 2;           // a slit stays visible however narrow, design pixels
constexpr QRgb kBarrier = hexColour(0x9A9A9A);
constexpr QRgb kInk = kWhite;
constexpr QRgb kLabelBack = qRgb(0, 0, 0);
constexpr double kTextPoints = 11;
constexpr double kPad = 6;
// The scale bar: its length in µm, the first of these that is at least kMinBar design pixels.
constexpr double kBarLengthsUm[] = {1, 2, 5, 10, 20, 50};
constexpr double kMinBar = 60;

// The aperture runs from the outer edge of the first slit to the outer edge of the last: (count −
// 1) periods plus one width, turned from mm into µm. For example, 3 slits with a period of 0.01 mm
// and a width of 0.002 mm give 22 µm.
double apertureUm(const optics::Slits& s) { return ((s.count - 1) * s.periodMm + s.widthMm) * 1e3; }

// A text on a dark plate, so that it reads over the moving field.
void plateText(QPainter& p, QPointF topLeft, const QString& text, QRgb colour)
{
    // The plate is kPad wider than the text's advance on each side and one kPad taller than a
    // line. The text is centred in it.
    const QFontMetricsF metrics(p.font());
    const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(text) + 2 * kPad, metrics.height() + kPad));
    p.fillRect(box, QColor(kLabelBack));
    p.setPen(QColor(colour));
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

double fieldPixelsPerMicrometre(const optics::Slits& slits)
{
    // Example: an aperture of 12 µm plus 2·2 µm of margin gives 0.8·520/16 = 26 design pixels per
    // µm, which lies inside [13, 40].
    const double wanted = kFilledHeight * kHeight / (apertureUm(slits) + 2 * kMarginUm);
    return std::clamp(wanted, kMinPixelsPerUm, kMaxPixelsPerUm);
}

void FieldScene::renderFrame(double rasterScale)
{
    // The scale is held between 0.1 and kMaxRasterScale. A tiny device ratio still gets a raster
    // of at least 78 × 52, and a dense screen never gets more than one field pixel per design
    // pixel.
    const double scale = std::clamp(rasterScale, 0.1, kMaxRasterScale);
    const QSize raster(static_cast<int>(std::lround(kWidth * scale)), static_cast<int>(std::lround(kHeight * scale)));
    const optics::FieldFrame& was = field.frame();
    // The costly amplitudes are rebuilt only when the scene was invalidated, none exist yet, or
    // the raster size changed. Otherwise only the phase pass below runs.
    if (stale || !field.computed() || was.pixels != raster) {
        optics::FieldFrame frame;
        frame.slits = model.slits();
        frame.nm = model.wavelengthNm();
        frame.pixels = raster;
        // This is µm per raster pixel. For example, at 26 design pixels per µm and a raster scale
        // of 0.5, one raster pixel covers 1/13 µm.
        frame.umPerPixel = 1 / (fieldPixelsPerMicrometre(frame.slits) * scale);
        // The barrier column is given in raster pixels, so it scales with the raster just as the
        // size does.
        frame.barrierColumn = kBarrierX * scale;
        field.compute(frame);
        stale = false;
    }
    // This runs on every paint: the cached amplitudes are coloured at the current phase in λ's
    // spectral colour and written into the image.
    field.render(model.phase(), optics::spectralColour(model.wavelengthNm()).rgb(), image);
}

void FieldScene::paint(QPainter& p, double rasterScale)
{
    // renderFrame must come first because it brings the image drawn next up to date.
    renderFrame(rasterScale);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The raster is stretched to the full design size whatever its pixel count. Smoothing keeps a
    // raster scale below 1 from looking blocky.
    p.drawImage(QRectF(0, 0, kWidth, kHeight), image);
    // Antialiasing is turned on only after the image is drawn, so it affects the barrier, the
    // plates and the bar. save and restore keep these settings off the caller's painter.
    p.setRenderHint(QPainter::Antialiasing);
    drawBarrier(p);
    p.setFont(programFont(kTextPoints));
    drawWavelength(p);
    drawScaleBar(p);
    p.restore();
}

void FieldScene::drawBarrier(QPainter& p) const
{
    const double perUm = fieldPixelsPerMicrometre(model.slits());
    // A slit whose width at the field's scale is under kMinGap design pixels is widened to
    // kMinGap.
    const double gap = std::max(kMinGap, model.slits().widthMm * 1e3 * perUm);
    const double left = kBarrierX - kBarrierWidth / 2;
    double top = 0;
    const int count = model.slits().count;
    // The slits sit symmetrically about the middle, one period apart. Each pass fills the barrier
    // from the previous slit's lower edge (top) down to this slit's upper edge. Example: 2 slits
    // 10 µm apart at 26 px/µm have centres at 260 ∓ 130.
    for (int s = 0; s < count; ++s) {
        const double centre = kHeight / 2 + (s - (count - 1) / 2.0) * model.slits().periodMm * 1e3 * perUm;
        // The max with 0 keeps a piece between gaps that meet from getting a negative height.
        p.fillRect(QRectF(left, top, kBarrierWidth, std::max(0.0, centre - gap / 2 - top)), QColor(kBarrier));
        top = centre + gap / 2;
    }
    // The last piece runs from below the last slit down to the bottom edge.
    p.fillRect(QRectF(left, top, kBarrierWidth, std::max(0.0, kHeight - top)), QColor(kBarrier));
}

void FieldScene::drawWavelength(QPainter& p) const
{
    // The label takes λ's own colour, lightened only as far as needed to reach kTextContrast
    // against the black plate.
    const QRgb colour =
        optics::lightenedForContrast(optics::spectralColour(model.wavelengthNm()).rgb(), kLabelBack, optics::kTextContrast);
    plateText(p, QPointF(kPad, kPad), text::wavelengthValue.arg(model.wavelengthNm()), colour);
}

void FieldScene::drawScaleBar(QPainter& p) const
{
    const double perUm = fieldPixelsPerMicrometre(model.slits());
    // The longest bar is the fallback; the loop takes the first length that reaches kMinBar. At 26
    // px/µm, 1 µm is 26 px and 2 µm is 52 px, both too short, so the bar is 5 µm (130 px).
    double lengthUm = kBarLengthsUm[std::size(kBarLengthsUm) - 1];
    for (const double um : kBarLengthsUm)
        if (um * perUm >= kMinBar) {
            lengthUm = um;
            break;
        }
    const double length = lengthUm * perUm;
    const QString label = text::micrometres.arg(num::toText(lengthUm));
    const QFontMetricsF metrics(p.font());
    const double plateHeight = metrics.height() + kPad;
    // The bar stands 3·kPad from the right and bottom edges. Its plate reaches kPad beyond it on
    // each side and holds the label line above the 3-pixel-high bar.
    const QPointF at(kWidth - length - 3 * kPad, kHeight - plateHeight - 3 * kPad);
    p.fillRect(QRectF(at.x() - kPad, at.y(), length + 2 * kPad, plateHeight + 2 * kPad), QColor(kLabelBack));
    p.setPen(QColor(kInk));
    p.drawText(QRectF(at.x(), at.y(), length, metrics.height()), Qt::AlignCenter, label);
    p.fillRect(QRectF(at.x(), at.y() + plateHeight, length, 3), QColor(kInk));
}

}  // namespace waves
