#include "app/toolkit/controls.h"

#include "app/toolkit/units.h"

#include <QKeyEvent>
#include <QStyleOption>
#include <QStylePainter>

#include <chrono>
#include <limits>
#include <utility>

namespace toolkit {
namespace {

constexpr Twips picturePixel = 15;
constexpr Twips pictureBorder = 30;
constexpr Twips padding = 75;
constexpr std::chrono::seconds hintTime{4};

void setColors(QWidget& control, const Colors& colors) {
    QPalette palette;
    if (colors.foreColor)
        palette.setColor(control.foregroundRole(), *colors.foreColor);
    if (colors.backColor)
        palette.setColor(control.backgroundRole(), *colors.backColor);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

// The style's own focus mark is faint, and is not drawn at all until Tab has been pressed in the window.
void drawFocus(QPainter& painter, const QWidget& control) {
    if (!control.hasFocus())
        return;
    painter.setPen(QPen(control.palette().highlight(), 1, Qt::DashLine));
    painter.drawRect(QRectF(control.contentsRect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace

Label::Label(QWidget& form, const QString& caption, const QFont& font, const Colors& colors) : QLabel(&form) {
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFont(font);
    setColors(*this, colors);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

OptionButton::OptionButton(QWidget& form, const QString& caption, const QFont& font, const Colors& colors)
    : QRadioButton(caption, &form) {
    setFont(font);
    setColors(*this, colors);
}

bool OptionButton::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

// Until one option is selected, Qt's arrow keys move only the focus, which a user would take for a choice made.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    QRadioButton::keyPressEvent(event);
    const bool isArrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
    auto* reached = qobject_cast<QRadioButton*>(window()->focusWidget());
    if (isArrow && reached)
        reached->setChecked(true);
}

void OptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int margin = toPixels(padding);
    option.rect.adjust(margin, 0, -margin, 0);

    const QRect captionRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawText(captionRect, Qt::AlignVCenter | Qt::TextWordWrap, text());
    option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    drawFocus(painter, *this);
}

CommandButton::CommandButton(QWidget& form, const QString& caption, const QFont& font, std::function<void()> onClick)
    : QPushButton(caption, &form) {
    setFont(font);
    connect(this, &QPushButton::clicked, this, std::move(onClick));
}

// Qt lets Enter press a button only in a dialog.
void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    drawFocus(painter, *this);
}

TextBox::TextBox(QWidget& form, const QFont& font, const Colors& colors) : QLineEdit(&form), hint_(new QLabel(&form)) {
    setFont(font);
    setColors(*this, colors);
    setMaxLength(std::numeric_limits<int>::max());
    // Qt's menu is in English, whatever the language around it.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Not a QToolTip, which vanishes as soon as the mouse moves off the button that it has just pressed.
    hint_->hide();
    hint_->setFont(sansSerif(10.5));
    hint_->setFrameShape(QFrame::Box);
    hint_->setMargin(toPixels(padding));
    setColors(*hint_, {.foreColor = Qt::black, .backColor = Qt::white});
    hintTimer_.setSingleShot(true);
    connect(&hintTimer_, &QTimer::timeout, hint_, &QWidget::hide);
    connect(this, &QLineEdit::textEdited, hint_, &QWidget::hide);
}

void TextBox::askAgain(const QString& hint) {
    setFocus();
    selectAll();
    hint_->setText(hint);
    hint_->adjustSize();
    hint_->move(x(), y() + height() + toPixels(padding));
    hint_->show();
    hintTimer_.start(hintTime);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    hint_->hide();
    QLineEdit::focusOutEvent(event);
}

PictureBox::PictureBox(QWidget& form, Picture picture, std::optional<QColor> backColor)
    : QFrame(&form), picture_(std::move(picture)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(toPixels(pictureBorder));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Button);
    setColors(*this, {.foreColor = std::nullopt, .backColor = backColor});
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.save();
    painter.setClipRect(rect());
    painter.translate(contentsRect().topLeft());
    const double scale = picturePixel.count * pixelsPerTwip();
    painter.scale(scale, scale);
    picture_(painter);
    painter.restore();

    // The border goes over the picture: clipping to its inside would leave a seam at fractional scales.
    drawFrame(&painter);
    drawFocus(painter, *this);
}

} // namespace toolkit
