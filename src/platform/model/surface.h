// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing model: a persistent raster with a user coordinate rectangle.
//
// Everything drawn stays until clear(). Nothing is antialiased, so drawing a figure
// again in the background colour removes it without a trace. The raster exists
// whether or not a widget shows it, so a hidden picture can still be drawn on and read.
//
// A surface has a size in design pixels and a raster scale: the raster has size × scale
// device pixels (the window's zoom times the screen's device pixel ratio), so a picture
// shown larger is drawn with more detail, not enlarged. Lengths (pen widths, fonts) are
// in design pixels and scale with it. What was drawn since the last clear is kept as a
// list of drawing steps and drawn again when the scale changes, so a new scale shows the
// same picture, sharper; erasing by drawing again stays exact at every scale.
//
// An animation's frame (its erase and its drawing) can be held and drawn as one: when it
// repeats the frame before it on an unchanged raster, drawing it again would give the same
// pixels (every step overwrites pixels with colours that do not depend on what was there),
// so a steady animation costs no drawing and no repaint.

#include "platform/model/colour.h"
#include "platform/model/picture_source.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Surface {
public:
    // The user rectangle: (x1, y1) at the top-left corner, (x2, y2) at the bottom-right.
    struct Rect {
        double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
        bool operator==(const Rect&) const = default;
    };
    enum class Box { None, Outline, Filled };

    explicit Surface(QSize pixels = QSize(1, 1), QRgb back = kWhite);

    // The size in design pixels.
    QSize size() const { return size_; }
    // The raster's size in device pixels.
    QSize pixelSize() const { return image_.size(); }
    // A new size keeps what is shown at the top-left; new area gets the background.
    void resize(QSize pixels);
    // Device pixels per design pixel; a new scale draws the picture again at it.
    double rasterScale() const { return scale_; }
    void setRasterScale(double scale);

    // --- coordinates
    // Sets the user rectangle; an empty one (x1 == x2 or y1 == y2) is ignored.
    void setUserRect(double x1, double y1, double x2, double y2);
    void setUserRect(const Rect& r);
    // One user unit per pixel, origin at the top-left.
    void resetUserRect();
    Rect userRect() const { return rect_; }
    // User coordinates and design pixels.
    QPointF toPixel(double x, double y) const;
    QPointF toUser(QPointF pixel) const;
    double pixelsPerUnitX() const;

    // --- pen, position, background and font
    void setPen(QRgb colour, int width);
    void setPenColor(QRgb colour);
    void setPenWidth(int width);
    QRgb penColor() const { return penColour_; }
    int penWidth() const { return penWidth_; }
    // The current position: where lineTo and lineBy start and where text is drawn.
    void moveTo(double x, double y);
    QPointF currentPosition() const { return current_; }
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }
    QRgb background() const { return back_; }
    // Setting the background clears the drawings (the stored picture stays).
    void setBackground(QRgb c);
    double fontPointSize() const { return fontSize_; }
    void setFontPointSize(double points);
    void setFontBold(bool bold);
    QFont font() const { return font_; }

    // --- stored picture, shown from the top-left corner at its size in design pixels and
    // drawn at the raster scale (not enlarged), so it has the raster's detail
    void setPicture(const PictureSource& picture);
    // The colour of the stored picture at a user point, whatever was drawn over it;
    // kNoColour off the picture. It is the colour shown there before anything was drawn.
    QRgb pictureColourAt(double x, double y) const;

    // --- drawing; a colour left out is the pen's, kNoColour draws nothing but still moves
    // the current position.
    // Back to the background and the stored picture; the position goes to the top-left corner.
    void clear();
    // A line (or box) between two absolute points; the position moves to the second.
    void drawLine(double x1, double y1, double x2, double y2, std::optional<QRgb> c = {}, Box box = Box::None);
    // A line from the current position to an absolute point.
    void lineTo(double x2, double y2, std::optional<QRgb> c = {}, Box box = Box::None);
    // A line from the current position by (dx, dy).
    void lineBy(double dx, double dy, std::optional<QRgb> c = {}, Box box = Box::None);
    // A dot of the pen's width in pixels.
    void drawPoint(double x, double y, std::optional<QRgb> c = {});
    // A circle, or an arc from start to end (radians, counter-clockwise on screen from
    // the positive x axis; with start > end the arc passes angle 0). The radius is in x units.
    void drawArc(double x, double y, double radius, std::optional<QRgb> c = {}, std::optional<double> start = {},
                 std::optional<double> end = {});
    // Text in the pen's colour at the current position; the position moves right after it.
    void drawText(const QString& text);
    // Text at the current position; the position then moves to the next line's left edge.
    void drawTextLine(const QString& text);
    // The text a number prints as in a picture: " 20 ", " 0,5 ", "-1,5 ".
    static QString item(double number);
    static QString item(float number);
    static QString item(int number);
    double textWidth(const QString& text) const;

    // --- reading
    // The colour at a user point; kNoColour outside the raster.
    QRgb colourAt(double x, double y) const;
    // The colour of a raster pixel (device pixels).
    QRgb pixel(int px, int py) const;
    const QImage& image() const
    {
        drawHeldFrame();
        return image_;
    }

    // --- frames
    // Holds the drawing steps from here on: the raster changes at endFrame(), or at once
    // when it is read, resized or rescaled before then.
    void beginFrame();
    // Draws the held steps, unless they repeat the last frame drawn and nothing else has
    // changed the raster since: then it already shows them.
    void endFrame();
    bool holdingFrame() const { return holding_; }

    // Called after each change of the raster (a view repaints).
    std::function<void()> changed;

private:
    // The state a replay starts from: what clear() leaves.
    struct State {
        Rect rect;
        QPointF current;
        QRgb penColour;
        int penWidth;
        double fontSize;
        bool bold;
        bool operator==(const State& o) const;
    };
    // One drawing call with its arguments, kept to be drawn again (at a new scale, or when a
    // held frame is drawn) and compared (a frame that repeats the last one).
    struct Step {
        enum class Op : unsigned char {
            UserRect, Pen, MoveTo, FontSize, FontBold, Line, Point, Arc, Text, TextLine, Clear
        };
        Op op = Op::Clear;
        double a = 0, b = 0, c = 0, d = 0;  // coordinates, a radius, a font size
        std::optional<QRgb> colour{};
        std::optional<double> start{}, end{};  // an arc's angles
        int width = 0;                     // a pen's width, a bold font (1)
        Box box = Box::None;
        QString text{};
        bool operator==(const Step&) const = default;
    };
    State liveState() const;
    void restoreState(const State& s);
    // Keeps a drawing step for a later change of scale (not while one is replayed) and, while
    // a frame is held, for the frame; true when the step waits for the frame's end.
    bool record(const Step& step);
    void apply(const Step& step);
    void replay(const State& from, const std::vector<Step>& steps);
    // Draws the held steps now (the raster is read or changed otherwise) and ends the hold.
    void drawHeldFrame() const;
    void paintCleared();
    void paintBackground();
    int devicePixels(double designPixels) const;
    void applyFont();
    QPointF toRaster(double x, double y) const;
    QPoint pixelOf(double x, double y) const;
    void paintText(const QString& text);
    void notify();
    QColor colourOr(std::optional<QRgb> c) const;

    QSize size_;
    double scale_ = 1.0;
    QImage image_;
    PictureSource picture_;
    State cleared_{};
    std::vector<Step> steps_;
    bool replaying_ = false;
    bool stepsComplete_ = true;  // false once the list grew too long to keep
    // A held frame, and the last frame drawn with the raster's revision right after it.
    bool holding_ = false;
    State heldFrom_{};
    std::vector<Step> held_;
    State lastFrameFrom_{};
    std::vector<Step> lastFrame_;
    unsigned long lastFrameRevision_ = 0;
    unsigned long revision_ = 0;  // counts the raster's changes
    Rect rect_;
    QPointF current_;
    QRgb penColour_ = kBlack;
    int penWidth_ = 1;
    QRgb back_ = kWhite;
    double fontSize_ = 8.25;
    QFont font_;
    bool pristine_ = true;  // nothing drawn since the last clear()
};
