// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard controls of the windows, with the behaviour the window logic expects:
// clicks on labels and images, Change raised by programmatic changes of a value
// exactly when it changes, key codes (13 = Enter), coloured buttons that show
// their colour, bold sans-serif captions in points, geometry in twips.

#include "platform/model/colour.h"
#include "platform/model/surface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

// Places a control from its twips geometry (left, top, width, height).
void placeTwips(QWidget* control, double left, double top, double width, double height);
// Moves a control to a twips position, keeping its size.
void moveTwips(QWidget* control, double left, double top);
double leftTwips(const QWidget* control);
double topTwips(const QWidget* control);
// The bold program font at a size in points.
void setFontPoints(QWidget* control, double points, bool bold = true);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);
    QString caption() const;
    void setCaption(const QString& caption);
    // A coloured face (the graphical style); -1 returns to the plain style.
    void setBackColor(QRgb c);
    // A small picture on the face above the caption.
    void setPicture(const QPixmap& picture);
    // A button that ends the program or leaves the window never gets the first focus of
    // a window. "Выход" is known to leave; others are marked where they are created.
    void setLeaves(bool leaves) { leaves_ = leaves; }
    bool leaves() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter presses the focused button, like Space.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutCaption();
    QLabel* text_;
    QLabel* picture_ = nullptr;
    bool leaves_ = false;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);
    QString caption() const { return text(); }
    // A readout announces its new text to screen readers.
    void setCaption(const QString& caption);
    void setForeColor(QRgb c);
    void setBackColor(QRgb c);
    QRgb foreColor() const { return fore_; }
    QRgb backColor() const { return back_; }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyColours();
    QRgb fore_ = kBlack;
    QRgb back_ = kNoColour;  // transparent
};

// Every single-line box of the program holds a number: 32 characters are plenty and keep
// a pasted or held-down key from filling a label that shows the field.
inline constexpr int kNumberFieldMaxLength = 32;

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString& text, QWidget* parent);
    // Raises Change only when the text really changes.
    void setText(const QString& text);
    void setForeColor(QRgb c);
    void setBackColor(QRgb c);

signals:
    void Change();
    void KeyDown(int keyCode);
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Tab and Shift+Tab always move the focus on. A box takes typed keys only when the
// window listens to them (KeyDown or Change connected) or says so with setTyping(true);
// a box the program only writes to shows its text for reading and selecting.
// It either shows the program's texts or holds a number the pupil types;
// typing and pastes never make it longer than its maximum (the program's own texts may be).
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineTextBox(const QString& text, QWidget* parent);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    void setForeColor(QRgb c);
    void setBackColor(QRgb c);
    void setTyping(bool typing);
    bool takesTyping() const;

signals:
    void Change();
    void KeyDown(int keyCode);
    void Click();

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

// Click is raised once for every change of the value, whatever changed it: the mouse,
// Space, the program (setValue) or a screen reader's toggle action.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value);

signals:
    void Click();
};

// Click is raised once each time the option becomes selected, whatever selected it.
// Every visible option stays a Tab stop; the arrow keys select the next or the
// previous option of the same container in reading order.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);
    bool value() const { return isChecked(); }
    void setValue(bool value);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepSiblingsInTabOrder();
    OptionButton* neighbour(int direction) const;
};

// Takes the focus and answers the keys with the same Change as a drag: Left and Up a
// step towards the minimum, Right and Down towards the maximum, Page Up/Down a large
// step, Home and End the ends.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    HScrollBar(int min, int max, int value, QWidget* parent);

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);
    void setPicture(const QImage& picture);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A drawn rectangle, rounded rectangle or circle used as a frame or a marker.
class Shape : public QWidget {
public:
    enum class Kind { Rectangle, RoundedRectangle, Circle };
    explicit Shape(QWidget* parent, Kind kind = Kind::Rectangle);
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

class Frame : public QGroupBox {
public:
    Frame(const QString& caption, QWidget* parent);
};

// Shows a Surface and reports mouse presses in its user coordinates. Buttons use
// the codes 1 = left, 2 = right, 4 = middle.
// By keyboard: Tab focuses the picture and shows a marker; the arrows move it by a
// pixel (with Shift by ten), Page Up/Down by ten pixels up or down, Home/End to the
// left or right edge; Enter or Space clicks at the marker (MouseDown, MouseUp and
// Click with the left button, in user coordinates, exactly as the mouse would).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, QRgb back = kWhite);
    // The raster always has the box's size, also before a hidden window was ever shown
    // (Qt delivers resize events to hidden widgets only at their first show).
    Surface& surface();
    const Surface& surface() const;

signals:
    void MouseDown(int button, double x, double y);
    void MouseUp(int button, double x, double y);
    void MouseMove(int button, double x, double y);
    void Click();

protected:
    // A picture takes the keyboard focus only when the window listens to its clicks.
    void connectNotify(const QMetaMethod& signal) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointF userPoint(QPointF pixel, const Surface::Rect& rect) const;
    void syncSize() const;
    void press(int button, QPointF pixel);
    void release(int button, QPointF pixel);
    bool moveMarker(const QKeyEvent* event);
    void paintMarker(QPainter& painter) const;
    mutable Surface surface_;
    Surface::Rect pressRect_;
    bool pressed_ = false;
    QPoint marker_{-1, -1};  // pixels; placed at the centre on the first focus
};
