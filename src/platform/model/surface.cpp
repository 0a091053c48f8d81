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
    : image_(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32), back_(back)
{
    rect_ = {0, 0, double(image_.width()), double(image_.height())};
    font_ = programFont(fontSize_, true);
    font_.setStyleStrategy(QFont::NoAntialias);
    image_.fill(QColor(back_));
}

void Surface::resize(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(1, 1));
    if (pixels == image_.size())
        return;
    if (pristine_ && picture_.size() == pixels) {
        // Nothing drawn and a picture of just this size: the raster shares the picture's pixels
        // (as after clear()) instead of a blank raster the picture is then drawn over.
        image_ = picture_;
        notify();
        pristine_ = true;
        return;
    }
    // New area shows the background and the stored picture; old area keeps what it showed.
    QImage next(pixels, QImage::Format_RGB32);
    next.fill(QColor(back_));
    {
        QPainter p(&next);
        if (!picture_.isNull())
            p.drawImage(0, 0, picture_);
        if (!pristine_)
            p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    const bool wasPristine = pristine_;
    notify();
    pristine_ = wasPristine;
}

void Surface::setUserRect(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 || y1 == y2)
        return;  // an empty rectangle would map every point to infinity
    rect_ = {x1, y1, x2, y2};
}

void Surface::resetUserRect() { rect_ = {0, 0, double(image_.width()), double(image_.height())}; }

QPointF Surface::toPixel(double x, double y) const
{
    return {(x - rect_.x1) / (rect_.x2 - rect_.x1) * image_.width(),
            (y - rect_.y1) / (rect_.y2 - rect_.y1) * image_.height()};
}

QPointF Surface::toUser(QPointF pixel) const
{
    return {rect_.x1 + pixel.x() / image_.width() * (rect_.x2 - rect_.x1),
            rect_.y1 + pixel.y() / image_.height() * (rect_.y2 - rect_.y1)};
}

double Surface::pixelsPerUnitX() const { return image_.width() / std::abs(rect_.x2 - rect_.x1); }

QPoint Surface::pixelOf(double x, double y) const
{
    const QPointF p = toPixel(x, y);
    // Far-away points are clamped so that integer conversion stays defined; clipping does the rest.
    auto clampAxis = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e6, 1.0e6))); };
    return {clampAxis(p.x()), clampAxis(p.y())};
}

void Surface::setBackground(QRgb c)
{
    back_ = c;
    clear();
}

void Surface::setFontPointSize(double points)
{
    fontSize_ = points;
    const bool bold = font_.bold();
    font_ = programFont(points, bold);
    font_.setStyleStrategy(QFont::NoAntialias);
}

void Surface::setFontBold(bool bold) { font_.setBold(bold); }

void Surface::setPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    clear();
}

void Surface::clear()
{
    if (picture_.size() == image_.size()) {
        // The picture covers the raster: share its pixels until the first drawing copies them
        // (a picture as large as its box costs its memory once, not twice, while nothing is drawn).
        image_ = picture_;
    } else {
        image_.fill(QColor(back_));
        if (!picture_.isNull()) {
            QPainter p(&image_);
            p.drawImage(0, 0, picture_);
        }
    }
    current_ = {rect_.x1, rect_.y1};
    notify();
    pristine_ = true;
}

QColor Surface::colourOr(std::optional<QRgb> c) const { return QColor(c.value_or(penColour_)); }

void Surface::drawLine(double x1, double y1, double x2, double y2, std::optional<QRgb> c, Box box)
{
    current_ = {x2, y2};
    if (c && !isColour(*c))
        return;  // no colour: nothing to draw
    const QPoint a = pixelOf(x1, y1);
    const QPoint b = pixelOf(x2, y2);
    const QColor colour = colourOr(c);
    QPainter p(&image_);
    if (box == Box::Filled) {
        p.fillRect(QRect(a, b).normalized(), colour);
    } else if (box == Box::Outline) {
        p.setPen(pixelPen(colour, penWidth_));
        p.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
    } else {
        p.setPen(pixelPen(colour, penWidth_));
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
    current_ = {x, y};
    if (c && !isColour(*c))
        return;
    const QPoint at = pixelOf(x, y);
    const QColor colour = colourOr(c);
    if (penWidth_ <= 1) {
        if (image_.rect().contains(at))
            image_.setPixel(at, colour.rgb());
    } else {
        QPainter p(&image_);
        p.setPen(pixelPen(colour, penWidth_));
        p.drawPoint(at);
    }
    notify();
}

void Surface::drawArc(double x, double y, double radius, std::optional<QRgb> c, std::optional<double> start,
                     std::optional<double> end)
{
    current_ = {x, y};
    if (c && !isColour(*c))
        return;
    const QPoint centre = pixelOf(x, y);
    const double r = std::abs(radius) * pixelsPerUnitX();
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
    raster::ringSector(image_, centre, r, std::max(1, penWidth_), a, span, QColor(c.value_or(penColour_)).rgb());
    notify();
}

QString Surface::item(double number) { return num::Str(number) + QLatin1Char(' '); }
QString Surface::item(float number) { return num::Str(number) + QLatin1Char(' '); }
QString Surface::item(int number) { return num::Str(number) + QLatin1Char(' '); }

double Surface::textWidth(const QString& text) const
{
    return QFontMetricsF(font_).horizontalAdvance(text) / pixelsPerUnitX();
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
    paintText(text);
    // Advance in user units, in the direction the x axis runs.
    const double advance = QFontMetricsF(font_).horizontalAdvance(text) / image_.width() * (rect_.x2 - rect_.x1);
    current_.rx() += advance;
}

void Surface::drawTextLine(const QString& text)
{
    paintText(text);
    const double lineHeight = QFontMetricsF(font_).height() / image_.height() * (rect_.y2 - rect_.y1);
    current_ = {rect_.x1, current_.y() + lineHeight};
}

QRgb Surface::colourAt(double x, double y) const
{
    const QPointF p = toPixel(x, y);
    if (!(p.x() >= 0 && p.y() >= 0 && p.x() < image_.width() && p.y() < image_.height()))
        return kNoColour;
    return pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

QRgb Surface::pixel(int px, int py) const
{
    if (!image_.rect().contains(px, py))
        return kNoColour;
    return image_.pixel(px, py);
}

void Surface::notify()
{
    pristine_ = false;
    if (changed)
        changed();
}
