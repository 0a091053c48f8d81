// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window.h"

#include "platform/control_names.h"
#include "platform/window_registry.h"
#include "platform/model/fonts.h"
#include "platform/model/reading_order.h"
#include "platform/navigator.h"
#include "platform/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The design's font at a zoom factor: its whole pixels at factor 1 (as programFont makes
// them) times the factor, rounded down, so that a caption never needs more room than its
// control, which the factor scales exactly. At factor 1 it is the design's own font.
QFont zoomedFont(double points, double factor, bool bold = true)
{
    QFont font = programFont(points, bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor + 1e-6))));
    return font;
}
// How long a window's size must stay still before its pictures are rebuilt, ms.
constexpr int kSizeSettleMs = 150;
constexpr double kFormPoints = 8.25;
// The title bar and borders round a window not yet shown, whose frame is still unknown, pixels.
constexpr QSize kFrameAllowance(16, 40);

// A control that may take the focus on its own: shown, enabled, and no button that ends or
// leaves (one Space must not end the lesson).
bool takesFocusUnasked(const Window& window, const QWidget* w)
{
    const auto* button = qobject_cast<const Button*>(w);
    return w->isVisibleTo(&window) && w->isEnabled() && !(button && button->leaves());
}

}  // namespace

Window::Window(WindowRegistry& forms, const QString& caption, QSize designSize)
    : QWidget(nullptr), forms_(forms), designSize_(designSize)
{
    setWindowTitle(caption);
    resize(designSize_);
    setFont(programFont(kFormPoints));
    setAutoFillBackground(true);
    sizeSettleTimer_.setSingleShot(true);
    sizeSettleTimer_.setInterval(kSizeSettleMs);
    connect(&sizeSettleTimer_, &QTimer::timeout, this, [this] {
        rasterise();
        emit sizeSettled();
    });
}

Window::~Window()
{
    // The controls go after the table of designs: they no longer report their end to it.
    for (QWidget* control : designs_.keys())
        disconnect(control, &QObject::destroyed, this, nullptr);
}

Services& Window::services() const { return forms_.services(); }

Navigator& Window::navigator() const { return forms_.navigator(); }

void Window::showInFront()
{
    if (!isVisible())
        fitScreen();
    show();
    raise();
    activateWindow();
}

void Window::setBackgroundColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(c));
    setPalette(p);
}

void Window::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

Window::PlacedDesign& Window::designOf(QWidget* control)
{
    if (!designs_.contains(control))
        connect(control, &QObject::destroyed, this, [this, control] { designs_.remove(control); });
    return designs_[control];
}

void Window::place(QWidget* control, const QRectF& design)
{
    PlacedDesign& d = designOf(control);
    d.rect = design;
    showDesign(control, d);
}

void Window::setFontPoints(QWidget* control, double points, bool bold)
{
    PlacedDesign& d = designOf(control);
    d.points = points;
    d.bold = bold;
    showDesign(control, d);
}

QRectF Window::designRect(const QWidget* control) const
{
    const auto found = designs_.constFind(const_cast<QWidget*>(control));
    if (found != designs_.constEnd() && found->rect)
        return *found->rect;
    return QRectF(control->geometry());
}

void Window::showDesign(QWidget* control, const PlacedDesign& design) const
{
    if (design.rect) {
        control->setGeometry(zoom_.rect(*design.rect, control->parentWidget() == this));
        // A picture lays its frame out in design pixels, whatever its size on screen.
        if (auto* picture = qobject_cast<PictureWidget*>(control))
            picture->setDesignSize(design.rect->size().toSize());
    }
    if (design.points > 0)
        control->setFont(zoomedFont(design.points, zoom_.factor, design.bold));
}

void Window::followZoom()
{
    const Zoom zoom = Zoom::fitting(designSize_, size());
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFont(zoomedFont(kFormPoints, zoom_.factor));
    // The pictures first: a button lays its face out from its picture's size when it is resized.
    for (ImageView* picture : findChildren<ImageView*>())
        picture->setZoomFactor(zoom_.factor);
    // A copy: a control that answers its new size may place another one.
    const QHash<QWidget*, PlacedDesign> designs = designs_;
    for (auto d = designs.cbegin(); d != designs.cend(); ++d)
        showDesign(d.key(), d.value());
    update();
}

void Window::fitScreen()
{
    const QScreen* shownOn = screen();
    if (shownOn == nullptr || isMaximized() || isFullScreen())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize available = shownOn->availableGeometry().size() - (frame.isEmpty() ? kFrameAllowance : frame);
    if (width() <= available.width() && height() <= available.height())
        return;
    resize(Zoom::fitting(designSize_, available).size(designSize_));
}

void Window::rasterise()
{
    const double scale = zoom_.factor * devicePixelRatioF();
    for (ImageView* picture : findChildren<ImageView*>())
        picture->setRasterScale(scale);
}

void Window::followScreen()
{
    // Moved to a screen of another device pixel ratio, or the desktop's scale changed: the
    // pictures are drawn again for the new pixels. A hidden window gives its
    // native window back, so the shown one is connected each time it is shown.
    if (QWindow* shown = windowHandle()) {
        connect(shown, &QWindow::screenChanged, this, &Window::followScreen, Qt::UniqueConnection);
        if (QScreen* on = shown->screen())
            connect(on, &QScreen::logicalDotsPerInchChanged, this, &Window::rasterise, Qt::UniqueConnection);
    }
    rasterise();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followZoom();
    // A window not on screen (or being shown) has nothing to drag: its size is settled now.
    if (isVisible()) {
        sizeSettleTimer_.start();
    } else {
        sizeSettleTimer_.stop();
        rasterise();
        emit sizeSettled();
    }
    // Windows place their controls before this runs; the Tab order follows them.
    if (isVisible())
        arrangeTabOrder();
}

QList<QWidget*> Window::tabStops() const
{
    QList<QWidget*> controls;
    std::vector<QRect> places;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->isWindow() || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        controls << w;
        places.emplace_back(w->mapTo(this, QPoint(0, 0)), w->size());
    }
    QList<QWidget*> ordered;
    for (int k : readingOrder(places))
        ordered << controls[k];
    return ordered;
}

void Window::arrangeTabOrder()
{
    const QList<QWidget*> stops = tabStops();
    for (qsizetype k = 1; k < stops.size(); ++k)
        setTabOrder(stops[k - 1], stops[k]);
}

void Window::focusFirstControl()
{
    for (QWidget* w : tabStops()) {
        if (takesFocusUnasked(*this, w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Window::askAfterReturn(QWidget* opener, std::function<void()> handler)
{
    QMetaObject::invokeMethod(
        this,
        [this, opener = QPointer<QWidget>(opener), handler = std::move(handler)] {
            // A press that reached a control behind an open dialog (a screen reader can do
            // that) waits for no second dialog: the first one is still being answered.
            if (QApplication::activeModalWidget() != nullptr)
                return;
            handler();
            giveFocusBack(opener);
        },
        Qt::QueuedConnection);
}

void Window::giveFocusBack(QWidget* opener)
{
    if (!isVisible())
        return;  // the answer moved the pupil on to another window
    activateWindow();
    if (opener && opener->window() == this && takesFocusUnasked(*this, opener)) {
        opener->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* next = opener ? nextFocusAfter(opener) : nullptr)
        next->setFocus(Qt::OtherFocusReason);
    else
        focusFirstControl();
}

QWidget* Window::nextFocusAfter(QWidget* gone) const
{
    const QList<QWidget*> stops = tabStops();
    const qsizetype at = stops.indexOf(gone);
    if (at < 0)
        return nullptr;
    for (const bool sameGroup : {true, false}) {
        for (qsizetype step = 1; step < stops.size(); ++step) {
            QWidget* w = stops[(at + step) % stops.size()];
            if (takesFocusUnasked(*this, w) && (!sameGroup || w->parentWidget() == gone->parentWidget()))
                return w;
        }
    }
    return nullptr;
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followScreen();
    arrangeTabOrder();
    if (!shownBefore_) {
        shownBefore_ = true;
        nameUnnamedControls(this);
        focusFirstControl();
    }
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // F11 toggles full screen; no control takes it, so it arrives here from any of them.
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        toggleFullScreen();
        return;
    }
    // Esc first leaves full screen, then closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isFullScreen()) {
        event->accept();
        toggleFullScreen();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isMainWindow()) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit backgroundClicked();
}

void Window::showScene(const Scene* scene)
{
    scene_ = scene;
    update();
}

void Window::paintEvent(QPaintEvent* event)
{
    if (scene_) {
        QWidget::paintEvent(event);
        QPainter p(this);
        p.translate(zoom_.origin);
        p.scale(zoom_.factor, zoom_.factor);
        const QSizeF design(designSize_);
        p.fillRect(QRectF(QPointF(0, 0), design), QColor(scene_->background()));
        scene_->paint(p, SceneView(scene_->userRect(), design));
        return;
    }
    QWidget::paintEvent(event);
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden window gives its screen buffers back (a few megabytes each) and the pictures
    // it drew for the screen (half a megabyte for a spectrum): classroom computers are small,
    // and a window is cheap to map and paint again. Its state lives in the window object and
    // its models, not in the screen buffers or the pictures.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            return;
        if (testAttribute(Qt::WA_WState_Created))
            destroy(true, true);
        if (scene_)
            scene_->releaseCache();
        for (PictureWidget* picture : findChildren<PictureWidget*>())
            picture->releaseCache();
        for (ImageView* picture : findChildren<ImageView*>())
            picture->releaseCache();
    });
}

void Window::closeEvent(QCloseEvent* event)
{
    if (isMainWindow()) {
        event->ignore();
        services().endProgram();
        return;
    }
    // The close box hides, like the program's own ways of leaving a window; a pupil
    // is never left with a running program and no window.
    event->ignore();
    hide();
    if (!forms_.anyVisible())
        navigator().showMain();
}
