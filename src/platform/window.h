// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every window. A window exists at most once: the registry (WindowRegistry)
// creates it on first use and hands out the same object afterwards. Showing and
// hiding keep its controls, drawings and values.

#include "platform/controls.h"
#include "platform/model/zoom.h"

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class WindowRegistry;
class Navigator;
class Services;

class Window : public QWidget {
    Q_OBJECT
public:
    // designSize: the inner area in design pixels (pixels at factor 1).
    Window(WindowRegistry& forms, const QString& caption, QSize designSize);
    ~Window() override;

    // Showing brings the window to the front; hiding keeps its controls, drawings and values.
    void showInFront();
    // How the design is shown now: the largest factor that fits the window, centred.
    const Zoom& zoom() const { return zoom_; }
    // The design size of the inner area in pixels at factor 1.
    QSize designSize() const { return designSize_; }
    void toggleFullScreen();

    // The window's design of its controls: each placed control's rectangle in design pixels
    // (relative to the widget that holds it) and its font in points. The window shows them at
    // its zoom, now and after every change of its size; a control with no font of its own
    // takes the window's.
    void place(QWidget* control, const QRectF& design);
    void setFontPoints(QWidget* control, double points, bool bold = true);
    // A placed control's design rectangle (its pixels at factor 1 where it was not placed).
    QRectF designRect(const QWidget* control) const;

    // The window's background.
    void setBackgroundColor(QRgb c);

    // The window's design area shows a scene, painted from its model at every paint; the
    // scene outlives the window or is set back to null.
    void showScene(const Scene* scene);
    // The program's home window is closed by its close box; others are only hidden.
    virtual bool isMainWindow() const { return false; }

    // The controls that Tab visits, in reading order (rows top to bottom, each left to right).
    QList<QWidget*> tabStops() const;

signals:
    // A left click on an empty place of the window.
    void backgroundClicked();
    // The window's size has settled after a resize (pictures are rebuilt once, not at
    // every pixel of a drag).
    void sizeSettled();

protected:
    WindowRegistry& forms() const { return forms_; }
    Services& services() const;
    Navigator& navigator() const;

    // Connects a control to a handler that opens a dialog (an input box, the file dialog).
    // The handler runs right after the control's event has returned (a queued call), so that
    // a click, a key or a screen reader's action never waits for the dialog to be answered;
    // when it is done the focus comes back to this window (see askAfterReturn).
    template <class Control, class Signal>
    void connectAsking(Control* control, Signal signal, std::function<void()> handler)
    {
        connect(control, signal, this, [this, control, handler] { askAfterReturn(control, handler); });
    }
    // Queues the handler; opener is the control that asked. Afterwards, if this window is still
    // shown, it is activated and the focus goes to the opener, or, when the handler hid or
    // disabled it, to the next control: first in the opener's own group (the next unanswered
    // problem), then in the window's reading order.
    void askAfterReturn(QWidget* opener, std::function<void()> handler);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc closes a window like its close box (the home window ignores it).
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct PlacedDesign {
        std::optional<QRectF> rect;  // design pixels
        double points = 0;  // 0: the window's font
        bool bold = true;
    };
    PlacedDesign& designOf(QWidget* control);
    void showDesign(QWidget* control, const PlacedDesign& design) const;
    void followZoom();
    // A window larger than its screen's available area shrinks to the largest factor that fits.
    void fitScreen();
    // Pictures are drawn again at the shown size times the device pixel ratio.
    void rasterise();
    // A change of screen or of its device pixel ratio draws them again.
    void followScreen();
    void arrangeTabOrder();
    void focusFirstControl();
    void giveFocusBack(QWidget* opener);
    QWidget* nextFocusAfter(QWidget* gone) const;
    WindowRegistry& forms_;
    QSize designSize_;
    Zoom zoom_;
    QHash<QWidget*, PlacedDesign> designs_;
    QTimer sizeSettleTimer_;
    const Scene* scene_ = nullptr;
    bool shownBefore_ = false;
};
