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
double widthTwips(const QWidget* control);
double heightTwips(const QWidget* control);
// The bold program font at a size in points.
void setFontPoints(QWidget* control, double points, bool bold = true);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);
    QString caption() const;
    void setCaption(const QString& caption);
    // A coloured face (the graphical style); -1 returns to the plain style.
    void setBackColor(Colour c);
    // A small picture on the face above the caption.
    void setPicture(const QPixmap& picture);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutCaption();
    QLabel* text_;
    QLabel* picture_ = nullptr;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setForeColor(Colour c);
    void setBackColor(Colour c);
    Colour foreColor() const { return fore_; }
    Colour backColor() const { return back_; }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyColours();
    Colour fore_ = kBlack;
    Colour back_ = kNoColour;  // transparent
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
    void setForeColor(Colour c);
    void setBackColor(Colour c);

signals:
    void Change();
    void KeyDown(int keyCode);
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A multi-line box either shows the program's texts or holds a number the pupil types;
// typing and pastes never make it longer than its maximum (the program's own texts may be).
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineTextBox(const QString& text, QWidget* parent);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    void setForeColor(Colour c);
    void setBackColor(Colour c);

signals:
    void Change();
    void KeyDown(int keyCode);
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Pastes (Ctrl+V, Shift+Insert, the middle button, drops) take plain text only.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters an edit may still add in place of the selection.
    qsizetype roomForInsert() const;
    bool keyWouldOverflow(const QKeyEvent* event) const;
    int maxLength_ = kNumberFieldMaxLength;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    // Raises Click when the value changes.
    void setValue(int value);

signals:
    void Click();
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);
    bool value() const { return isChecked(); }
    // Raises Click when it becomes selected.
    void setValue(bool value);

signals:
    void Click();
};

class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    HScrollBar(int min, int max, int value, QWidget* parent);

signals:
    void Change();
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
    void setBorder(Colour c, int width = 1);
    void setFill(Colour c);  // -1: transparent
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    Colour border_ = kBlack;
    int borderWidth_ = 1;
    Colour fill_ = kNoColour;
};

class Frame : public QGroupBox {
public:
    Frame(const QString& caption, QWidget* parent);
};

// Shows a Surface and reports mouse presses in its user coordinates. Buttons use
// the codes 1 = left, 2 = right, 4 = middle.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, Colour back = kWhite);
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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF userPoint(QPointF pixel, const Surface::Rect& rect) const;
    void syncSize() const;
    mutable Surface surface_;
    Surface::Rect pressRect_;
    bool pressed_ = false;
};
