// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the windows: Qt widgets, subclassed only where they add behaviour —
// buttons with wrapping captions, a coloured face and Enter to press; labels and pictures
// that report clicks; bounded number fields; text areas with a paste guard; options and
// scroll bars that answer the arrow keys; pictures that show a scene, report presses in
// its user coordinates and take a keyboard marker. Windows connect to Qt's own signals.

#include "platform/model/colour.h"
#include "platform/model/picture_source.h"
#include "platform/model/scene.h"
#include "platform/model/zoom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(const QString& caption, QWidget* parent);
    QString caption() const;
    void setCaption(const QString& caption);
    // A flat face of this colour with a thin grey border; -1 returns to the style's own face.
    void setBackgroundColor(QRgb c);
    // A small picture on the face above the caption, at the window's zoom.
    void setPicture(const PictureSource& picture);
    // A button that ends the program or leaves the window never gets the first focus of
    // a window; the window marks it so where it creates it.
    void setLeaves(bool leaves) { leaves_ = leaves; }
    bool leaves() const { return leaves_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, like Space.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutCaption();
    QLabel* text_;
    class ImageView* picture_ = nullptr;
    bool flatFace_ = false;  // a face of the palette's Button colour, drawn here
    bool leaves_ = false;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);
    // A readout announces its new text to screen readers.
    void setCaption(const QString& caption);
    void setTextColor(QRgb c);
    void setBackgroundColor(QRgb c);
    QRgb textColor() const { return fore_; }
    QRgb backgroundColor() const { return back_; }

signals:
    // A left click on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRgb fore_ = kBlack;
    QRgb back_ = kNoColour;  // transparent
};

// Every single-line box of the program holds a number: 32 characters are plenty and keep
// a pasted or held-down key from filling a label that shows the field.
inline constexpr int kNumberFieldMaxLength = 32;

class TextField : public QLineEdit {
    Q_OBJECT
public:
    TextField(const QString& text, QWidget* parent);
    void setTextColor(QRgb c);
    void setBackgroundColor(QRgb c);

signals:
    // Every key the box took, as a Qt::Key, after the box handled it (Qt's returnPressed
    // comes first for Return and Enter).
    void keyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Return or Enter, on the main keyboard or the keypad.
bool isEnterKey(int key);

// Tab and Shift+Tab always move the focus on. A box takes typed keys only when the
// window listens to them (keyPressed, returnPressed or textChanged connected) or says so with setTyping(true);
// a box the program only writes to shows its text for reading and selecting.
// It either shows the program's texts or holds a number the pupil types;
// typing and pastes never make it longer than its maximum (the program's own texts may be).
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    TextArea(const QString& text, QWidget* parent);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    void setTextColor(QRgb c);
    void setBackgroundColor(QRgb c);
    void setTyping(bool typing);
    bool takesTyping() const;

signals:
    // Every key the box took, as a Qt::Key, after the box handled it.
    void keyPressed(int key);
    // Return or Enter was pressed (after the box took the key).
    void returnPressed();
    // A mouse press in the box.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Pastes (Ctrl+V, Shift+Insert, the middle button, drops) take plain text only.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void applyTyping();
    enum class Typing { ByConnections, Yes, No };
    Typing typing_ = Typing::ByConnections;
    // How many characters an edit may still add in place of the selection.
    qsizetype roomForInsert() const;
    bool keyWouldOverflow(const QKeyEvent* event) const;
    int maxLength_ = kNumberFieldMaxLength;
};

// Qt's toggled is raised once for every change of the value, whatever changed it: the
// mouse, Space, the program (setChecked) or a screen reader's toggle action.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
};

// selected is raised once each time the option becomes selected, whatever selected it.
// Every visible option stays a Tab stop; the arrow keys select the next or the
// previous option of the same container in reading order.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(const QString& caption, QWidget* parent);

signals:
    void selected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepSiblingsInTabOrder();
    RadioButton* neighbour(int direction) const;
};

// Takes the focus and answers the keys with the same valueChanged as a drag: Left and Up a
// step towards the minimum, Right and Down towards the maximum, Page Up/Down a large
// step, Home and End the ends.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(int min, int max, int value, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture drawn from data at its design size times the window's zoom and the device
// pixel ratio: shown larger it is drawn again with more pixels, not enlarged. Its
// alignment places it in the box (left or centred, at the top). The window tells it its
// zoom factor and, once its size has settled, the scale to draw it at.
class ImageView : public QLabel {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent);
    void setPicture(const PictureSource& picture);
    // Lets the picture go (a hidden slide gives its memory back).
    void clearPicture();
    // Keeps the picture but lets its pixels go (the window is hidden); drawn again when shown.
    void releaseCache();
    bool hasPicture() const { return !picture_.isNull(); }
    // The picture's pixels as drawn for the screen.
    const QImage& raster() const;
    // The picture is to be drawn again with this many device pixels to a design pixel (the
    // window asks once its size has settled). It is drawn when it is next painted or read, so a
    // hidden box (a test slide not on show) costs nothing until it is shown.
    void setRasterScale(double scale);
    // The window's zoom factor (the window sets it at each change).
    void setZoomFactor(double factor);
    // The picture's size in the box at the window's zoom, pixels.
    QSizeF shownSize() const;

signals:
    // A left click on the picture.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRaster() const;

    PictureSource picture_;
    double factor_ = 1;         // the window's zoom factor
    double wantedScale_ = 0;    // device pixels per design pixel the window asks for
    mutable QImage raster_;     // drawn on demand from picture_
    mutable double scale_ = 0;  // device pixels per design pixel the raster was drawn at
};

// A drawn rectangle, rounded rectangle or circle used as a frame or a marker.
class ShapeWidget : public QWidget {
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };
    explicit ShapeWidget(QWidget* parent, Kind kind = Kind::Rectangle);
    void setBorder(QRgb c, int width = 1);
    void setFill(QRgb c);  // -1: transparent
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QRgb border_ = kBlack;
    int borderWidth_ = 1;
    QRgb fill_ = kNoColour;
};

class GroupBox : public QGroupBox {
public:
    GroupBox(const QString& caption, QWidget* parent);
};

// Shows a scene painted from its model and reports mouse presses in its user coordinates
// (the rectangle in force at the press).
// By keyboard: Tab focuses the picture and shows a marker; the arrows move it by a
// pixel (with Shift by ten), Page Up/Down by ten pixels up or down, Home/End to the
// left or right edge; Enter or Space clicks at the marker (pressed, released and
// clicked with the left button, in user coordinates, exactly as the mouse would).
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent, QRgb back = kWhite);
    // The box's size in design pixels (at zoom 1): the window sets it where it places the box.
    QSize designSize() const;
    void setDesignSize(QSize size);
    // Shows a scene painted from its model at every paint; presses arrive in the scene's
    // user rectangle. The scene outlives the box or is set back to null.
    void showScene(const Scene* scene);
    const Scene* scene() const { return scene_; }
    // Lets the pictures the scene drew for the screen go (the window is hidden).
    void releaseCache();
    // The user rectangle presses arrive in: the scene's, or one unit per design pixel
    // without a scene.
    UserRect userRect() const;

signals:
    void pressed(Qt::MouseButton button, QPointF at);
    void released(Qt::MouseButton button, QPointF at);
    void moved(Qt::MouseButtons buttons, QPointF at);
    void clicked();

protected:
    // A picture takes the keyboard focus only when the window listens to its clicks.
    void connectNotify(const QMetaMethod& signal) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A point of the box's widget in design pixels.
    QPointF designPoint(QPointF widgetPoint) const;
    QPointF userPoint(QPointF pixel, const UserRect& rect) const;
    void press(Qt::MouseButton button, QPointF pixel);
    void release(Qt::MouseButton button, QPointF pixel);
    bool moveMarker(const QKeyEvent* event);
    void paintMarker(QPainter& painter) const;
    QRgb back_;
    const Scene* scene_ = nullptr;
    UserRect pressRect_;
    bool pressed_ = false;
    QPoint marker_{-1, -1};  // design pixels; placed at the centre on the first focus
    QSize designSize_;       // empty until placed: then its pixels are its design
};
