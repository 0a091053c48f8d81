// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing model: a persistent raster with a user coordinate rectangle.
//
// Everything drawn stays until Cls. Nothing is antialiased, so drawing a figure
// again in the background colour removes it without a trace. The raster exists
// whether or not a widget shows it, so a hidden picture can still be drawn on and read.

#include "platform/model/colour.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class Surface {
public:
    // The user rectangle: (x1, y1) at the top-left corner, (x2, y2) at the bottom-right.
    struct Rect {
        double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
        bool operator==(const Rect&) const = default;
    };
    enum class Box { None, Outline, Filled };

    explicit Surface(QSize pixels = QSize(1, 1), Colour back = kWhite);

    QSize pixelSize() const { return image_.size(); }
    // A new size keeps what is shown at the top-left; new area gets the background.
    void resize(QSize pixels);

    // --- coordinates
    void Scale(double x1, double y1, double x2, double y2);
    void ScalePixels();  // one user unit per pixel, origin at the top-left
    Rect scale() const { return rect_; }
    void setScale(const Rect& r) { rect_ = r; }
    QPointF toPixel(double x, double y) const;
    QPointF toUser(QPointF pixel) const;
    double pixelsPerUnitX() const;

    // --- state
    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;
    Colour ForeColor = kBlack;
    Colour BackColor() const { return back_; }
    // Setting the background clears the drawings (the stored picture stays).
    void setBackColor(Colour c);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    void setFontBold(bool bold);
    QFont font() const { return font_; }

    // --- stored picture, shown at its own size from the top-left corner
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // --- drawing
    void Cls();
    // A line (or box) between two absolute points.
    void Line(double x1, double y1, double x2, double y2, std::optional<Colour> c = {}, Box box = Box::None);
    // A line from the current position to an absolute point.
    void LineTo(double x2, double y2, std::optional<Colour> c = {}, Box box = Box::None);
    // Start at the current position moved by (dx1, dy1), end a further (dx2, dy2) from that start.
    void LineStep(double dx1, double dy1, double dx2, double dy2, std::optional<Colour> c = {},
                  Box box = Box::None);
    // A dot of DrawWidth pixels.
    void PSet(double x, double y, std::optional<Colour> c = {});
    // A circle, or an arc from start to end (radians, counter-clockwise on screen from
    // the positive x axis; with start > end the arc passes angle 0). The radius is in x units.
    void Circle(double x, double y, double radius, std::optional<Colour> c = {},
                std::optional<double> start = {}, std::optional<double> end = {});
    // Text at the current position; the position then moves to the next line's left edge.
    void Print(const QString& text);
    // Text followed by ';': the position stays right after it.
    void PrintJoined(const QString& text);
    // The text a number prints as: " 20 ", "-1.5 ".
    static QString item(double number);
    static QString item(float number);
    static QString item(int number);
    double TextWidth(const QString& text) const;

    // --- reading
    Colour Point(double x, double y) const;
    Colour pixel(int px, int py) const;
    const QImage& image() const { return image_; }

    // Called after each change of the raster (a view repaints).
    std::function<void()> changed;

private:
    QPoint pixelOf(double x, double y) const;
    void drawText(const QString& text);
    void notify();
    QColor colourOr(std::optional<Colour> c) const;

    QImage image_;
    QImage picture_;
    Rect rect_;
    Colour back_ = kWhite;
    double fontSize_ = 8.25;
    QFont font_;
    bool pristine_ = true;  // nothing drawn since the last Cls
};
