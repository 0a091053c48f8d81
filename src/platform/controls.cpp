// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"


#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

namespace {

bool isEnterKeyEvent(const QKeyEvent* event) { return ::isEnterKey(event->key()); }

// The border of a button's coloured face: thin and grey; dark and two pixels wide with the
// focus; pressed without it, sunk (the lower and right sides lighter).
constexpr QRgb kFaceBorder = qRgb(0x60, 0x60, 0x60);
constexpr QRgb kFocusBorder = qRgb(0x20, 0x20, 0x20);
constexpr QRgb kPressedBorder = qRgb(0x40, 0x40, 0x40);

void paintBorder(QPainter& p, const QRect& r, QRgb upperLeft, QRgb lowerRight, int width)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), QColor(upperLeft));
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), QColor(upperLeft));
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), QColor(lowerRight));
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), QColor(lowerRight));
}

// Pictures: marker steps in pixels.
constexpr int kFineStep = 1;
constexpr int kCoarseStep = 10;

// At most `room` characters of clipboard text as a box can take them: line breaks and
// tabs stay; carriage returns and other control characters (NUL, escape, bell) go.
QString pastableText(const QString& text, qsizetype room)
{
    QString clean;
    for (QChar c : text) {
        if (clean.size() >= room)
            break;
        if (c == QLatin1Char('\r'))
            continue;
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            continue;
        clean.append(c);
    }
    return clean;
}

}  // namespace

// ---------------------------------------------------------------- Button

Button::Button(const QString& caption, QWidget* parent)
    : QPushButton(parent), text_(new QLabel(caption, this))
{
    // Captions wrap onto several lines when the button is narrow, so that long Russian
    // captions fit the designed button sizes.
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
}

QString Button::caption() const { return text_->text(); }

void Button::setCaption(const QString& caption)
{
    text_->setText(caption);
    setAccessibleName(caption);
}

void Button::setBackgroundColor(QRgb c)
{
    flatFace_ = isColour(c);
    if (!flatFace_) {
        setPalette(QPalette());  // the palette of the window again
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Button, QColor(c));
    setPalette(p);
}

void Button::paintEvent(QPaintEvent* event)
{
    if (!flatFace_) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    // The focus frame wins over the pressed one: a button pressed by mouse or key has the focus.
    if (hasFocus())
        paintBorder(p, r, kFocusBorder, kFocusBorder, 2);
    else if (isDown())
        paintBorder(p, r, kPressedBorder, QColor(kPressedBorder).lighter().rgb(), 2);
    else
        paintBorder(p, r, kFaceBorder, kFaceBorder, 1);
}

void Button::setPicture(const PictureSource& picture)
{
    if (!picture_) {
        picture_ = new ImageView(this);
        picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    picture_->setPicture(picture);
    layoutCaption();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKeyEvent(event) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    layoutCaption();
}

void Button::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        text_->setFont(font());
    if (event->type() == QEvent::EnabledChange)
        text_->setEnabled(isEnabled());
}

void Button::layoutCaption()
{
    const QRect inner = rect().adjusted(3, 2, -3, -2);
    if (picture_ && picture_->hasPicture()) {
        const int ph = static_cast<int>(std::ceil(picture_->shownSize().height()));
        picture_->setGeometry(inner.left(), inner.top(), inner.width(), std::min(ph, inner.height()));
        text_->setGeometry(inner.adjusted(0, ph, 0, 0));
    } else {
        text_->setGeometry(inner);
    }
}

// ---------------------------------------------------------------- Label

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setTextColor(fore_);
}

void Label::setCaption(const QString& caption)
{
    // QLabel tells screen readers of the new name (a readout announces its new text),
    // unless the label was given an accessible name of its own.
    setText(caption);
}

void Label::setTextColor(QRgb c)
{
    fore_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(c));
    setPalette(p);
}

void Label::setBackgroundColor(QRgb c)
{
    back_ = c;
    // Without a colour of its own the label shows what lies behind it.
    if (isColour(c)) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(c));
        setPalette(p);
    }
    setAutoFillBackground(isColour(c));
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Accepted here, so that a click on a label never also counts as one on the empty window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// ---------------------------------------------------------------- TextField

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setMaxLength(kNumberFieldMaxLength);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    emit keyPressed(event->key());
}

void TextField::setTextColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, QColor(c));
    setPalette(p);
}

void TextField::setBackgroundColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(c));
    setPalette(p);
}

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent)
{
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}

void TextArea::setTyping(bool typing)
{
    typing_ = typing ? Typing::Yes : Typing::No;
    applyTyping();
}

bool TextArea::takesTyping() const
{
    if (typing_ != Typing::ByConnections)
        return typing_ == Typing::Yes;
    return isSignalConnected(QMetaMethod::fromSignal(&TextArea::keyPressed)) ||
           isSignalConnected(QMetaMethod::fromSignal(&TextArea::returnPressed)) ||
           isSignalConnected(QMetaMethod::fromSignal(&QPlainTextEdit::textChanged));
}

void TextArea::applyTyping()
{
    const bool typing = takesTyping();
    if (typing == !isReadOnly())
        return;
    setReadOnly(!typing);
    // A text for reading stays selectable, also by keyboard, so it can be read and copied.
    if (!typing)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextArea::showEvent(QShowEvent* event)
{
    applyTyping();
    QPlainTextEdit::showEvent(event);
}

void TextArea::focusInEvent(QFocusEvent* event)
{
    applyTyping();
    QPlainTextEdit::focusInEvent(event);
}

void TextArea::setText(const QString& text)
{
    if (text != toPlainText())
        setPlainText(text);
}

void TextArea::setTextColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, QColor(c));
    setPalette(p);
}

void TextArea::setBackgroundColor(QRgb c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(c));
    setPalette(p);
}

qsizetype TextArea::roomForInsert() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
    return std::max<qsizetype>(0, maxLength_ - kept);
}

bool TextArea::keyWouldOverflow(const QKeyEvent* event) const
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    const QChar first = typed.front();
    const bool inserts = first.isPrint() || first == QLatin1Char('\r') || first == QLatin1Char('\n') ||
                         (first == QLatin1Char('\t') && !tabChangesFocus());
    return inserts && roomForInsert() < typed.size();
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    applyTyping();
    // A key that would overflow the box is taken without effect; the window still hears it.
    if (keyWouldOverflow(event))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
    emit keyPressed(event->key());
    if (isEnterKeyEvent(event))
        emit returnPressed();
}

void TextArea::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && !isReadOnly();
}

// Qt 6.4's own insertion reads the first format of the data without checking that
// there is one, so an empty clipboard (Ctrl+V after nothing was copied, or a middle
// click) crashed the program. Only plain text is ever inserted here.
void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    const QString text = pastableText(source->text(), roomForInsert());
    if (!text.isEmpty())
        insertPlainText(text);
}

// ---------------------------------------------------------------- CheckBox, RadioButton

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            emit this->selected();
    });
}

void RadioButton::focusInEvent(QFocusEvent* event)
{
    // Qt keeps only the focused option of a group in the Tab order; here each one stays.
    QRadioButton::focusInEvent(event);
    keepSiblingsInTabOrder();
}

void RadioButton::keepSiblingsInTabOrder()
{
    if (!parentWidget())
        return;
    for (RadioButton* o : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        o->setFocusPolicy(Qt::StrongFocus);
}

RadioButton* RadioButton::neighbour(int direction) const
{
    if (!parentWidget())
        return nullptr;
    QList<RadioButton*> options;
    for (RadioButton* o : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        if (o == this || (o->isVisible() && o->isEnabled()))
            options << o;
    std::stable_sort(options.begin(), options.end(), [](const RadioButton* a, const RadioButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    if (options.size() < 2)
        return nullptr;
    const auto at = static_cast<int>(options.indexOf(const_cast<RadioButton*>(this)));
    const auto count = static_cast<int>(options.size());
    return options[((at + direction) % count + count) % count];
}

void RadioButton::keyPressEvent(QKeyEvent* event)
{
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: direction = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: direction = -1; break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    event->accept();
    if (RadioButton* next = neighbour(direction)) {
        next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Choosing by arrow is choosing: the same click as the mouse's.
        next->click();
    }
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(int min, int max, int value, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(min, max);
    setValue(value);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars invert their keys (Right would step back); these read left to right.
    static const std::pair<int, QAbstractSlider::SliderAction> kActions[] = {
        {Qt::Key_Left, SliderSingleStepSub}, {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
    };
    for (const auto& [key, action] : kActions)
        if (event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            triggerAction(action);
            return;
        }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus on a scroll bar; a pupil must see where the keys go.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

// ---------------------------------------------------------------- ImageView

ImageView::ImageView(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void ImageView::setPicture(const PictureSource& picture)
{
    picture_ = picture;
    raster_ = {};
    scale_ = 0;
    setRasterScale(factor_ * devicePixelRatioF());
}

void ImageView::setZoomFactor(double factor)
{
    factor_ = factor;
    update();
}

void ImageView::clearPicture()
{
    picture_ = {};
    raster_ = {};
    scale_ = 0;
    update();
}

void ImageView::releaseCache()
{
    raster_ = {};
    scale_ = 0;
}

void ImageView::setRasterScale(double scale)
{
    wantedScale_ = scale;
    update();
}

const QImage& ImageView::raster() const
{
    drawRaster();
    return raster_;
}

void ImageView::drawRaster() const
{
    if (picture_.isNull() || wantedScale_ == scale_)
        return;
    scale_ = wantedScale_;
    raster_ = {};  // the old raster goes before the new one is drawn
    // The box keeps the only copy: shared with the source's, setting the pixel ratio
    // would copy it.
    raster_ = picture_.atScale(scale_);
    picture_.releaseCache();
    raster_.setDevicePixelRatio(devicePixelRatioF());
}

QSizeF ImageView::shownSize() const { return QSizeF(picture_.designSize()) * factor_; }

void ImageView::paintEvent(QPaintEvent*)
{
    drawRaster();
    if (raster_.isNull())
        return;
    QPainter p(this);
    // Drawn for this zoom: pixel for pixel. While a window's edge is dragged the picture is
    // stretched until its size settles and it is drawn again.
    const bool settled = scale_ == factor_ * devicePixelRatioF();
    const QSizeF shown = settled ? raster_.deviceIndependentSize() : shownSize();
    const double left = alignment() & Qt::AlignHCenter ? std::floor((width() - shown.width()) / 2) : 0.0;
    if (settled) {
        p.drawImage(QPointF(left, 0), raster_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(left, 0), shown), raster_);
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    // Accepted here, so that a click on a label never also counts as one on the empty window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// ---------------------------------------------------------------- Shape, Frame

ShapeWidget::ShapeWidget(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setBorder(QRgb c, int width)
{
    border_ = c;
    borderWidth_ = width;
    update();
}

void ShapeWidget::setFill(QRgb c)
{
    fill_ = c;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = borderWidth_ / 2;
    const QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    QPen pen{QColor(border_)};
    pen.setWidth(borderWidth_);
    p.setPen(!isColour(border_) ? QPen(Qt::NoPen) : pen);
    p.setBrush(!isColour(fill_) ? QBrush(Qt::NoBrush) : QBrush(QColor(fill_)));
    switch (kind_) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::RoundedRectangle: p.drawRoundedRect(r, 8, 8); break;
    case Kind::Circle: p.drawEllipse(r); break;
    }
}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

// ---------------------------------------------------------------- PictureWidget

PictureWidget::PictureWidget(QWidget* parent, QRgb back) : QWidget(parent), back_(back)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches a picture that takes clicks (see connectNotify); a mouse click does not
    // take the focus from where it was.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Рисунок"));
    setAccessibleDescription(tr("Стрелки двигают метку (с Shift быстрее), Enter или пробел — щелчок в метке"));
}

void PictureWidget::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&PictureWidget::pressed) ||
        signal == QMetaMethod::fromSignal(&PictureWidget::released) || signal == QMetaMethod::fromSignal(&PictureWidget::clicked))
        setFocusPolicy(Qt::TabFocus);
}

QSize PictureWidget::designSize() const { return designSize_.isEmpty() ? size() : designSize_; }

void PictureWidget::setDesignSize(QSize size)
{
    designSize_ = size;
    update();
}

QPointF PictureWidget::designPoint(QPointF widgetPoint) const
{
    const QSize design = designSize();
    return {widgetPoint.x() * design.width() / std::max(1, width()),
            widgetPoint.y() * design.height() / std::max(1, height())};
}

void PictureWidget::showScene(const Scene* scene)
{
    scene_ = scene;
    update();
}

UserRect PictureWidget::userRect() const
{
    if (scene_)
        return scene_->userRect();
    const QSize design = designSize();
    return {0, 0, double(std::max(1, design.width())), double(std::max(1, design.height()))};
}

void PictureWidget::releaseCache()
{
    if (scene_)
        scene_->releaseCache();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (scene_) {
        // The scene lays its frame out in design pixels; the painter shows them at the box's size.
        const QSizeF design(designSize());
        p.save();
        p.scale(width() / design.width(), height() / design.height());
        p.fillRect(QRectF(QPointF(0, 0), design), QColor(scene_->background()));
        scene_->paint(p, SceneView(scene_->userRect(), design));
        p.restore();
        if (hasFocus())
            paintMarker(p);
        return;
    }
    p.fillRect(rect(), QColor(back_));
    if (hasFocus())
        paintMarker(p);
}

void PictureWidget::paintMarker(QPainter& p) const
{
    // A cross in black over white that shows on any picture, and a frame round the picture.
    constexpr int arm = 7;
    const QSize design = designSize();
    const QPoint at(marker_.x() * width() / std::max(1, design.width()), marker_.y() * height() / std::max(1, design.height()));
    for (const auto& [colour, width] : {std::pair(Qt::white, 3), std::pair(Qt::black, 1)}) {
        p.setPen(QPen(colour, width));
        p.drawLine(at.x() - arm, at.y(), at.x() + arm, at.y());
        p.drawLine(at.x(), at.y() - arm, at.x(), at.y() + arm);
    }
    p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void PictureWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const QRect design(QPoint(0, 0), designSize());
    if (!design.contains(marker_))
        marker_ = design.center();
    update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool PictureWidget::moveMarker(const QKeyEvent* event)
{
    const int step = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) ? kCoarseStep : kFineStep;
    QPoint to = marker_;
    switch (event->key()) {
    case Qt::Key_Left: to.rx() -= step; break;
    case Qt::Key_Right: to.rx() += step; break;
    case Qt::Key_Up: to.ry() -= step; break;
    case Qt::Key_Down: to.ry() += step; break;
    case Qt::Key_PageUp: to.ry() -= kCoarseStep; break;
    case Qt::Key_PageDown: to.ry() += kCoarseStep; break;
    case Qt::Key_Home: to.rx() = 0; break;
    case Qt::Key_End: to.rx() = designSize().width() - 1; break;
    default: return false;
    }
    const QSize design = designSize();
    marker_ = QPoint(std::clamp(to.x(), 0, std::max(0, design.width() - 1)),
                     std::clamp(to.y(), 0, std::max(0, design.height() - 1)));
    update();
    return true;
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    const QRect design(QPoint(0, 0), designSize());
    if (!design.contains(marker_))
        marker_ = design.center();
    if (moveMarker(event)) {
        event->accept();
        return;
    }
    if (isEnterKeyEvent(event) || event->key() == Qt::Key_Space) {
        event->accept();
        if (event->isAutoRepeat())
            return;
        // The marker's pixel, as a mouse pointing at it would report it.
        const QPointF at(marker_);
        press(Qt::LeftButton, at);
        release(Qt::LeftButton, at);
        return;
    }
    QWidget::keyPressEvent(event);
}

QPointF PictureWidget::userPoint(QPointF pixel, const UserRect& rect) const
{
    return rect.toUser(pixel, QSizeF(designSize()));
}

void PictureWidget::press(Qt::MouseButton button, QPointF pixel)
{
    pressRect_ = userRect();
    pressed_ = true;
    emit pressed(button, userPoint(pixel, pressRect_));
}

void PictureWidget::release(Qt::MouseButton button, QPointF pixel)
{
    const UserRect rect = pressed_ ? pressRect_ : userRect();
    pressed_ = false;
    emit released(button, userPoint(pixel, rect));
    emit clicked();
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    // The keyboard marker follows the mouse, so the keys go on from where the pupil pointed.
    const QPointF at = designPoint(event->position());
    marker_ = at.toPoint();
    press(event->button(), at);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) { release(event->button(), designPoint(event->position())); }

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->buttons(), userPoint(designPoint(event->position()), pressed_ ? pressRect_ : userRect()));
}
