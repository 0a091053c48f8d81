// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/control_names.h"
#include "platform/forms.h"
#include "platform/model/fonts.h"
#include "platform/model/reading_order.h"
#include "platform/model/twips.h"
#include "platform/navigator.h"
#include "platform/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// A control that may take the focus on its own: shown, enabled, and no button that ends or
// leaves (one Space must not end the lesson).
bool takesFocusUnasked(const Form& window, const QWidget* w)
{
    const auto* button = qobject_cast<const CommandButton*>(w);
    return w->isVisibleTo(&window) && w->isEnabled() && !(button && button->leaves());
}

}  // namespace

Form::Form(Forms& forms, const QString& caption, double clientWidthTwips, double clientHeightTwips)
    : QWidget(nullptr), forms_(forms)
{
    setWindowTitle(caption);
    resize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setFont(programFont(8.25));
    setAutoFillBackground(true);
}

Form::~Form() = default;

Services& Form::services() const { return forms_.services(); }

Navigator& Form::navigator() const { return forms_.navigator(); }

void Form::showInFront()
{
    show();
    raise();
    activateWindow();
}

void Form::setBackgroundColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(c));
    setPalette(p);
    if (surface_)
        surface_->setBackground(c);
}


Surface& Form::surface()
{
    if (!surface_) {
        surface_ = std::make_unique<Surface>(size(), palette().color(QPalette::Window).rgb());
        surface_->changed = [this] { update(); };
    }
    if (surface_->pixelSize() != size())
        surface_->resize(size());
    return *surface_;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (surface_)
        surface_->resize(size());
    // Windows place their controls before this runs; the Tab order follows them.
    if (isVisible())
        arrangeTabOrder();
}

QList<QWidget*> Form::tabStops() const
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

void Form::arrangeTabOrder()
{
    const QList<QWidget*> stops = tabStops();
    for (qsizetype k = 1; k < stops.size(); ++k)
        setTabOrder(stops[k - 1], stops[k]);
}

void Form::focusFirstControl()
{
    for (QWidget* w : tabStops()) {
        if (takesFocusUnasked(*this, w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::askAfterReturn(QWidget* opener, std::function<void()> handler)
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

void Form::giveFocusBack(QWidget* opener)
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

QWidget* Form::nextFocusAfter(QWidget* gone) const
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

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrangeTabOrder();
    if (!shownBefore_) {
        shownBefore_ = true;
        nameUnnamedControls(this);
        focusFirstControl();
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isMainWindow()) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit backgroundClicked();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (!surface_) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawImage(event->rect(), surface_->image(), event->rect());
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden window gives its screen buffers back (a few megabytes each): classroom
    // computers are small, and a window is cheap to map again. Its state and drawings
    // live in the window object and its surfaces, not in the screen buffers.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created))
            destroy(true, true);
    });
}

void Form::closeEvent(QCloseEvent* event)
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
