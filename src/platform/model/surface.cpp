// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model/surface.h"

#include "platform/model/conversions.h"
#include "platform/model/fonts.h"
#include "platform/model/ring_raster.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Rounding errors of a raster coordinate, pixels.
constexpr double kEdge = 1e-7;

QSize rasterSize(QSize design, double scale) { return PictureSource::scaled(design, scale); }

QPen pixelPen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

Surface::Surface(QSize pixels, QRgb back)
    : size_(pixels.expandedTo(QSize(1, 1))), image_(size_, QImage::Format_RGB32), back_(back)
{
    rect_ = {0, 0, double(size_.width()), double(size_.height())};
    font_.setBold(true);
    applyFont();
    image_.fill(QColor(back_));
    cleared_ = {rect_, current_, penColour_, penWidth_, fontSize_, true};
}

void Surface::resize(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == size_)
        return;
    drawHeldFrame();
    size_ = pixels;
    // New area shows the background and the stored picture; old area keeps what it showed.
    // What is kept is pixels now: the drawing steps no longer describe it.
    QImage next(rasterSize(size_, scale_), QImage::Format_RGB32);
    std::swap(next, image_);
    paintBackground();
    if (!pristine_) {
        QPainter(&image_).drawImage(0, 0, next);
        steps_.clear();
        stepsComplete_ = false;
    }
    const bool wasPristine = pristine_;
    notify();
    pristine_ = wasPristine;
}

void Surface::setRasterScale(double scale)
{
    if (!(scale > 0) || scale == scale_)
        return;
    drawHeldFrame();
    scale_ = scale;
    image_ = QImage(rasterSize(size_, scale_), QImage::Format_RGB32);
    const State live = liveState();
    const bool wasPristine = pristine_;
    if (stepsComplete_) {
        restoreState(cleared_);
        paintBackground();
        replay(cleared_, steps_);
    } else {
        // The steps were not all kept: the picture starts again from here.
        restoreState(cleared_);
        paintBackground();
        steps_.clear();
        stepsComplete_ = true;
        cleared_ = live;
    }
    restoreState(live);
    notify();
    pristine_ = wasPristine;
}

int Surface::devicePixels(double designPixels) const
{
    return std::max(1, static_cast<int>(std::lround(designPixels * scale_)));
}

void Surface::applyFont()
{
    font_ = programFont(fontSize_ * scale_, font_.bold());
    font_.setStyleStrategy(QFont::NoAntialias);
}

void Surface::paintBackground()
{
    // The picture at this scale is kept by its source: a new scale draws it once.
    const QImage picture = picture_.atScale(scale_);
    if (picture.size() == image_.size()) {
        // The picture covers the raster pixel for pixel: share its pixels until the first drawing
        // copies them (a picture as large as its box costs its memory once, not twice).
        image_ = picture;
        return;
    }
    image_.fill(QColor(back_));
    if (!picture.isNull())
        QPainter(&image_).drawImage(0, 0, picture);
}

void Surface::setUserRect(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 || y1 == y2)
        return;  // an empty rectangle would map every point to infinity
    record({.op = Step::Op::UserRect, .a = x1, .b = y1, .c = x2, .d = y2});
    rect_ = {x1, y1, x2, y2};
}

void Surface::setUserRect(const Rect& r)
{
    record({.op = Step::Op::UserRect, .a = r.x1, .b = r.y1, .c = r.x2, .d = r.y2});
    rect_ = r;
}

void Surface::resetUserRect() { setUserRect(Rect{0, 0, double(size_.width()), double(size_.height())}); }

void Surface::setPen(QRgb colour, int width)
{
    record({.op = Step::Op::Pen, .colour = colour, .width = width});
    penColour_ = colour;
    penWidth_ = width;
}

void Surface::setPenColor(QRgb colour) { setPen(colour, penWidth_); }
void Surface::setPenWidth(int width) { setPen(penColour_, width); }

void Surface::moveTo(double x, double y)
{
    record({.op = Step::Op::MoveTo, .a = x, .b = y});
    current_ = {x, y};
}

QPointF Surface::toPixel(double x, double y) const
{
    return {(x - rect_.x1) / (rect_.x2 - rect_.x1) * size_.width(), (y - rect_.y1) / (rect_.y2 - rect_.y1) * size_.height()};
}

QPointF Surface::toUser(QPointF pixel) const
{
    return {rect_.x1 + pixel.x() / size_.width() * (rect_.x2 - rect_.x1),
            rect_.y1 + pixel.y() / size_.height() * (rect_.y2 - rect_.y1)};
}

double Surface::pixelsPerUnitX() const { return size_.width() / std::abs(rect_.x2 - rect_.x1); }

QPointF Surface::toRaster(double x, double y) const
{
    return {(x - rect_.x1) / (rect_.x2 - rect_.x1) * image_.width(),
            (y - rect_.y1) / (rect_.y2 - rect_.y1) * image_.height()};
}

QPoint Surface::pixelOf(double x, double y) const
{
    const QPointF p = toRaster(x, y);
    // Far-away points are clamped so that integer conversion stays defined; clipping does the rest.
    // A point a rounding error short of a pixel's edge belongs to that pixel: a pick at a
    // zoom maps to and fro and must land on the pixel shown under it.
    auto clampAxis = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e6, 1.0e6) + kEdge)); };
    return {clampAxis(p.x()), clampAxis(p.y())};
}

void Surface::setBackground(QRgb c)
{
    drawHeldFrame();  // a new background is a change of the raster, never part of a frame
    back_ = c;
    clear();
}

void Surface::setFontPointSize(double points)
{
    record({.op = Step::Op::FontSize, .a = points});
    fontSize_ = points;
    applyFont();
}

void Surface::setFontBold(bool bold)
{
    record({.op = Step::Op::FontBold, .width = bold ? 1 : 0});
    font_.setBold(bold);
}

void Surface::setPicture(const PictureSource& picture)
{
    drawHeldFrame();  // like a new background
    picture_ = picture;
    clear();
}

QRgb Surface::pictureColourAt(double x, double y) const
{
    const QImage picture = picture_.atScale(scale_);
    const QPoint at = pixelOf(x, y);
    return picture.rect().contains(at) ? picture.pixel(at) : kNoColour;
}

void Surface::clear()
{
    // Held, the clear is a step of the frame; it still starts the kept steps afresh.
    const bool held = record({.op = Step::Op::Clear});
    current_ = {rect_.x1, rect_.y1};
    steps_.clear();
    stepsComplete_ = true;
    cleared_ = liveState();
    if (!held)
        paintCleared();
}

void Surface::paintCleared()
{
    paintBackground();
    current_ = {rect_.x1, rect_.y1};
    notify();
    pristine_ = true;
}

QColor Surface::colourOr(std::optional<QRgb> c) const { return QColor(c.value_or(penColour_)); }

void Surface::drawLine(double x1, double y1, double x2, double y2, std::optional<QRgb> c, Box box)
{
    const bool held = record({.op = Step::Op::Line, .a = x1, .b = y1, .c = x2, .d = y2, .colour = c, .box = box});
    current_ = {x2, y2};
    if (held || (c && !isColour(*c)))
        return;  // no colour: nothing to draw
    const QPoint a = pixelOf(x1, y1);
    const QPoint b = pixelOf(x2, y2);
    const QColor colour = colourOr(c);
    QPainter p(&image_);
    if (box == Box::Filled) {
        p.fillRect(QRect(a, b).normalized(), colour);
    } else if (box == Box::Outline) {
        p.setPen(pixelPen(colour, devicePixels(penWidth_)));
        p.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
    } else {
        p.setPen(pixelPen(colour, devicePixels(penWidth_)));
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    }
    notify();
}

void Surface::lineTo(double x2, double y2, std::optional<QRgb> c, Box box)
{
    drawLine(current_.x(), current_.y(), x2, y2, c, box);
}

void Surface::lineBy(double dx, double dy, std::optional<QRgb> c, Box box)
{
    drawLine(current_.x(), current_.y(), current_.x() + dx, current_.y() + dy, c, box);
}

void Surface::drawPoint(double x, double y, std::optional<QRgb> c)
{
    const bool held = record({.op = Step::Op::Point, .a = x, .b = y, .colour = c});
    current_ = {x, y};
    if (held || (c && !isColour(*c)))
        return;
    const QPoint at = pixelOf(x, y);
    const QColor colour = colourOr(c);
    const int width = devicePixels(std::max(1, penWidth_));
    if (width == 1) {
        if (image_.rect().contains(at))
            image_.setPixel(at, colour.rgb());
    } else if (penWidth_ <= 1) {
        // One design pixel: a square of device pixels.
        QPainter(&image_).fillRect(QRect(at, QSize(width, width)), colour);
    } else {
        QPainter p(&image_);
        p.setPen(pixelPen(colour, width));
        p.drawPoint(at);
    }
    notify();
}

void Surface::drawArc(double x, double y, double radius, std::optional<QRgb> c, std::optional<double> start,
                     std::optional<double> end)
{
    const bool held =
        record({.op = Step::Op::Arc, .a = x, .b = y, .c = radius, .colour = c, .start = start, .end = end});
    current_ = {x, y};
    if (held || (c && !isColour(*c)))
        return;
    const QPoint centre = pixelOf(x, y);
    const double r = std::abs(radius) * image_.width() / std::abs(rect_.x2 - rect_.x1);
    if (!std::isfinite(r) || r > 1.0e6)
        return;
    double a = 0;
    double span = kTwoPi;
    if (start || end) {
        a = std::fmod(std::abs(start.value_or(0.0)), kTwoPi);
        const double b = std::fmod(std::abs(end.value_or(kTwoPi)), kTwoPi);
        span = b - a;
        if (span <= 0)
            span += kTwoPi;  // start > end: the arc passes angle 0
    }
    raster::ringSector(image_, centre, r, devicePixels(std::max(1, penWidth_)), a, span, QColor(c.value_or(penColour_)).rgb());
    notify();
}

namespace {
// A number in a picture takes the width of a minus sign before it whether or not it has one,
// so that the labels of a scale line up; and a blank after it.
QString signedItem(bool negative, const QString& number)
{
    return (negative ? QString() : QStringLiteral(" ")) + number + QLatin1Char(' ');
}
}  // namespace

QString Surface::item(double number) { return signedItem(number < 0, num::toText(number)); }
QString Surface::item(float number) { return signedItem(number < 0, num::toText(number)); }
QString Surface::item(int number) { return signedItem(number < 0, num::toText(number)); }

double Surface::textWidth(const QString& text) const
{
    return QFontMetricsF(font_).horizontalAdvance(text) / image_.width() * std::abs(rect_.x2 - rect_.x1);
}

void Surface::paintText(const QString& text)
{
    const QPoint at = pixelOf(current_.x(), current_.y());
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(QColor(penColour_));
    const QFontMetrics metrics(font_);
    p.drawText(at.x(), at.y() + metrics.ascent(), text);
    notify();
}

void Surface::drawText(const QString& text)
{
    if (!record({.op = Step::Op::Text, .text = text}))
        paintText(text);
    // Advance in user units, in the direction the x axis runs.
    const double advance = QFontMetricsF(font_).horizontalAdvance(text) / image_.width() * (rect_.x2 - rect_.x1);
    current_.rx() += advance;
}

void Surface::drawTextLine(const QString& text)
{
    if (!record({.op = Step::Op::TextLine, .text = text}))
        paintText(text);
    const double lineHeight = QFontMetricsF(font_).height() / image_.height() * (rect_.y2 - rect_.y1);
    current_ = {rect_.x1, current_.y() + lineHeight};
}

QRgb Surface::colourAt(double x, double y) const
{
    drawHeldFrame();
    const QPointF p = toRaster(x, y);
    if (!(p.x() >= 0 && p.y() >= 0 && p.x() < image_.width() && p.y() < image_.height()))
        return kNoColour;
    return pixel(static_cast<int>(p.x() + kEdge), static_cast<int>(p.y() + kEdge));
}

QRgb Surface::pixel(int px, int py) const
{
    drawHeldFrame();
    if (!image_.rect().contains(px, py))
        return kNoColour;
    return image_.pixel(px, py);
}

void Surface::notify()
{
    ++revision_;
    pristine_ = false;
    if (changed)
        changed();
}
