#include "platform/controls.h"

#include "platform/model/fonts.h"
#include "platform/model/twips.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

int mouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int mouseButtonsCode(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Key codes as the window logic knows them: 13 for Enter, the ASCII code of letters and digits.
int keyCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return event->key() < 128 ? event->key() : 0;
    }
}

QString colourCss(Colour c) { return toQColor(c).name(); }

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

void placeTwips(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* control, double left, double top)
{
    control->move(twipsToPixels(left), twipsToPixels(top));
}

double leftTwips(const QWidget* control) { return pixelsToTwips(control->x()); }
double topTwips(const QWidget* control) { return pixelsToTwips(control->y()); }
double widthTwips(const QWidget* control) { return pixelsToTwips(control->width()); }
double heightTwips(const QWidget* control) { return pixelsToTwips(control->height()); }

void setFontPoints(QWidget* control, double points, bool bold) { control->setFont(programFont(points, bold)); }

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(parent), text_(new QLabel(caption, this))
{
    // Captions wrap onto several lines when the button is narrow, as on the classroom original.
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
    setFont(programFont(8.25));
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

QString CommandButton::caption() const { return text_->text(); }

void CommandButton::setCaption(const QString& caption)
{
    text_->setText(caption);
    setAccessibleName(caption);
}

void CommandButton::setBackColor(Colour c)
{
    if (c < 0)
        setStyleSheet({});
    else
        setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; }"
                                     "QPushButton:pressed { border: 2px inset #404040; }"
                                     "QPushButton:focus { border: 2px solid #202020; }")
                          .arg(colourCss(c)));
}

void CommandButton::setPicture(const QPixmap& picture)
{
    if (!picture_) {
        picture_ = new QLabel(this);
        picture_->setAlignment(Qt::AlignCenter);
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    picture_->setPixmap(picture);
    layoutCaption();
}

void CommandButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    layoutCaption();
}

void CommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        text_->setFont(font());
    if (event->type() == QEvent::EnabledChange)
        text_->setEnabled(isEnabled());
}

void CommandButton::layoutCaption()
{
    const QRect inner = rect().adjusted(3, 2, -3, -2);
    if (picture_ && !picture_->pixmap().isNull()) {
        const int ph = picture_->pixmap().height();
        picture_->setGeometry(inner.left(), inner.top(), inner.width(), std::min(ph, inner.height()));
        text_->setGeometry(inner.adjusted(0, ph, 0, 0));
    } else {
        text_->setGeometry(inner);
    }
}

// ---------------------------------------------------------------- Label

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFont(programFont(8.25));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    applyColours();
}

void Label::setForeColor(Colour c)
{
    fore_ = c;
    applyColours();
}

void Label::setBackColor(Colour c)
{
    back_ = c;
    applyColours();
}

void Label::applyColours()
{
    QString css = QStringLiteral("QLabel { color: %1; ").arg(colourCss(fore_));
    css += back_ < 0 ? QStringLiteral("background: transparent; }")
                     : QStringLiteral("background-color: %1; }").arg(colourCss(back_));
    setStyleSheet(css);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Accepted here, so that a click on a label never also counts as one on the empty window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Click();
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setMaxLength(kNumberFieldMaxLength);
    setFont(programFont(8.25));
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setText(const QString& text)
{
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
}

void TextBox::setForeColor(Colour c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(c));
    setPalette(p);
}

void TextBox::setBackColor(Colour c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(c));
    setPalette(p);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    emit KeyDown(keyCode(event));
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit Click();
}

// ---------------------------------------------------------------- MultiLineTextBox

MultiLineTextBox::MultiLineTextBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent)
{
    setFont(programFont(8.25));
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::Change);
}

void MultiLineTextBox::setText(const QString& text)
{
    if (text != toPlainText())
        setPlainText(text);
}

void MultiLineTextBox::setForeColor(Colour c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(c));
    setPalette(p);
}

void MultiLineTextBox::setBackColor(Colour c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(c));
    setPalette(p);
}

qsizetype MultiLineTextBox::roomForInsert() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
    return std::max<qsizetype>(0, maxLength_ - kept);
}

bool MultiLineTextBox::keyWouldOverflow(const QKeyEvent* event) const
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

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    // A key that would overflow the box is taken without effect; the window still hears it.
    if (keyWouldOverflow(event))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
    emit KeyDown(keyCode(event));
}

void MultiLineTextBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit Click();
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && !isReadOnly();
}

// Qt 6.4's own insertion reads the first format of the data without checking that
// there is one, so an empty clipboard (Ctrl+V after nothing was copied, or a middle
// click) crashed the program. Only plain text is ever inserted here.
void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    const QString text = pastableText(source->text(), roomForInsert());
    if (!text.isEmpty())
        insertPlainText(text);
}

// ---------------------------------------------------------------- CheckBox, OptionButton

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    setFont(programFont(8.25));
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

void CheckBox::setValue(int value)
{
    const bool checked = value != 0;
    if (checked == isChecked())
        return;
    setChecked(checked);
    emit Click();
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    setFont(programFont(8.25));
    connect(this, &QRadioButton::clicked, this, [this] {
        if (isChecked())
            emit Click();
    });
}

void OptionButton::setValue(bool value)
{
    if (value == isChecked())
        return;
    setChecked(value);
    if (value)
        emit Click();
}

// ---------------------------------------------------------------- HScrollBar

HScrollBar::HScrollBar(int min, int max, int value, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(min, max);
    setValue(value);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, &HScrollBar::Change);
}

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void ImageBox::setPicture(const QImage& picture) { setPixmap(QPixmap::fromImage(picture)); }

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    // Accepted here, so that a click on a label never also counts as one on the empty window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Click();
}

// ---------------------------------------------------------------- Shape, Frame

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorder(Colour c, int width)
{
    border_ = c;
    borderWidth_ = width;
    update();
}

void Shape::setFill(Colour c)
{
    fill_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = borderWidth_ / 2;
    const QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
    QPen pen(toQColor(border_));
    pen.setWidth(borderWidth_);
    p.setPen(border_ < 0 ? QPen(Qt::NoPen) : pen);
    p.setBrush(fill_ < 0 ? QBrush(Qt::NoBrush) : QBrush(toQColor(fill_)));
    switch (kind_) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::RoundedRectangle: p.drawRoundedRect(r, 8, 8); break;
    case Kind::Circle: p.drawEllipse(r); break;
    }
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) { setFont(programFont(8.25)); }

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent, Colour back) : QWidget(parent), surface_(QSize(1, 1), back)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.changed = [this] { update(); };
}

void PictureBox::syncSize() const
{
    if (surface_.pixelSize() != size())
        surface_.resize(size());
}

Surface& PictureBox::surface()
{
    syncSize();
    return surface_;
}

const Surface& PictureBox::surface() const
{
    syncSize();
    return surface_;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), surface_.image(), event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface_.resize(size());
}

QPointF PictureBox::userPoint(QPointF pixel, const Surface::Rect& rect) const
{
    const QSize size = surface_.pixelSize();
    return {rect.x1 + pixel.x() / size.width() * (rect.x2 - rect.x1),
            rect.y1 + pixel.y() / size.height() * (rect.y2 - rect.y1)};
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    syncSize();
    pressRect_ = surface_.scale();
    pressed_ = true;
    const QPointF at = userPoint(event->position(), pressRect_);
    emit MouseDown(mouseButtonCode(event->button()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const Surface::Rect rect = pressed_ ? pressRect_ : surface_.scale();
    pressed_ = false;
    const QPointF at = userPoint(event->position(), rect);
    emit MouseUp(mouseButtonCode(event->button()), at.x(), at.y());
    emit Click();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = userPoint(event->position(), pressed_ ? pressRect_ : surface_.scale());
    emit MouseMove(mouseButtonsCode(event->buttons()), at.x(), at.y());
}
