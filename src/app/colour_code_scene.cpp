// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colour_code_scene.h"

#include "app/main_window_texts.h"
#include "optics/colour_model.h"
#include "optics/spectral_colour.h"
#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "platform/model/picture_scene.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// The strip's user rectangle: x in nanometres, the span the strip is drawn over.
constexpr double kLeftNm = 380;
constexpr double kRightNm = 760;
constexpr double kStripHeight = 382;  // design pixels
// The base line runs on beyond the last tick, to the strip's right edge and past it.
constexpr double kBaseLineEndNm = 780;
// The ruler's base line at half height (y in design pixels down the strip), and the ends
// of its three kinds of ticks: 3⅓, 5⅓ and 6⅔ pixels below it.
constexpr double kBaseY = 191;
constexpr double kShortTickY = kBaseY + 10.0 / 3;
constexpr double kMediumTickY = kBaseY + 16.0 / 3;
constexpr double kLongTickY = kBaseY + 20.0 / 3;
// Ticks every 2 nm, medium ones every 10 nm, long ones with a number every 50 nm; the
// number starts 10 nm left of its tick.
constexpr int kTickStepNm = 2;
constexpr int kMediumTickNm = 10;
constexpr int kLongTickNm = 50;
constexpr int kNumberOffsetNm = 10;
constexpr double kNumberPoints = 8.25;

}  // namespace

UserRect ColourCodeScene::userRect() const { return {kLeftNm, 0, kRightNm, kStripHeight}; }

void ColourCodeScene::paint(QPainter& p, const SceneView& view) const
{
    paintPicture(p, strip_);
    if (rulerDot_)
        paintRuler(p, view);
}

void ColourCodeScene::paintRuler(QPainter& p, const SceneView& view) const
{
    // Lines one design pixel wide on whole pixels: crisp at every size, and a click on one
    // reads black.
    auto pixel = [&](double x, double y) { return QPointF(std::floor(view(x, y).x()), std::floor(view(x, y).y())); };
    auto line = [&](double x1, double y1, double x2, double y2) {
        p.fillRect(QRectF(pixel(x1, y1), pixel(x2, y2) + QPointF(1, 1)), Qt::black);
    };
    line(kLeftNm, kBaseY, kBaseLineEndNm, kBaseY);
    const QFont font = programFont(kNumberPoints);
    const double ascent = QFontMetricsF(font).ascent();
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int nm = static_cast<int>(kLeftNm); nm <= static_cast<int>(kRightNm); nm += kTickStepNm) {
        const double tickEnd = nm % kLongTickNm == 0 ? kLongTickY : nm % kMediumTickNm == 0 ? kMediumTickY : kShortTickY;
        line(nm, kBaseY, nm, tickEnd);
        if (nm % kLongTickNm != 0)
            continue;
        const QPointF at = pixel(nm - kNumberOffsetNm, kLongTickY);
        p.fillRect(QRectF(at, QSizeF(1, 1)), QColor(*rulerDot_));
        p.drawText(at + QPointF(0, ascent), num::labelText(nm));
    }
    p.restore();
}

QRgb ColourCodeScene::colourUnder(double x, double y) const
{
    const QSize design = strip_.designSize();
    const QPointF at = userRect().toPixel({x, y}, QSizeF(design));
    const QPoint px(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (!QRect(QPoint(0, 0), design).contains(px))
        return kNoColour;
    // Only the pixel asked for is painted: the painter is moved so that it lands on the one pixel.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(QColor(background()));
    QPainter p(&pixel);
    p.translate(-px.x(), -px.y());
    paint(p, SceneView(userRect(), QSizeF(design)));
    p.end();
    return pixel.pixel(0, 0);
}

ColourCodeReading readColourCode(ColourCodeScene& scene, double x, double y)
{
    using namespace main_window_texts;
    scene.showRuler(optics::spectralColour(std::clamp(x, kLeftNm, kRightNm)).rgb());
    // Read after the ruler: a click on a ruler line reads black, shown as white.
    QRgb background = scene.colourUnder(x, y);
    if (!isColour(background) || colourCode(background) == 0)
        background = kWhite;
    // The text meant over the colour band of the wavelength; where it would not read on the
    // picked background it gives way to black or white.
    const QRgb text = optics::readableTextColour(optics::textColourOver(x), background);
    return {background, text, kColourCodeReadout.arg(num::toText(colourCode(background)), num::toText(std::floor(x)))};
}
