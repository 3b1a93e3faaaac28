// The five kinds of control, made through Form::add. Each is the real Qt control, plus only what that lacks.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <optional>

namespace toolkit {

// A colour left empty is the window's standard one for that kind of control.
struct Colors {
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
};

// A centred caption that wraps at blanks.
class Label : public QLabel {
public:
    Label(QWidget& form, const QString& caption, const QFont& font, const Colors& colors);
};

// One of its window's group of options. The caption wraps at blanks, and the whole rectangle takes a click.
class OptionButton : public QRadioButton {
public:
    OptionButton(QWidget& form, const QString& caption, const QFont& font, const Colors& colors);

    bool value() const { return isChecked(); }

protected:
    bool hitButton(const QPoint& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Runs its handler on a click, Space or Enter.
class CommandButton : public QPushButton {
public:
    CommandButton(QWidget& form, const QString& caption, const QFont& font, std::function<void()> onClick);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// One editable line of any length.
class TextBox : public QLineEdit {
public:
    TextBox(QWidget& form, const QFont& font, const Colors& colors);

    // Takes the focus, selects the text, and shows the hint under the box until the user types, leaves or has had time
    // to read it.
    void askAgain(const QString& hint);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QLabel* hint_;
    QTimer hintTimer_;
};

// Paints a drawing in pixels of 1/96 inch. The painter's clip tells it how large its box is.
using Picture = std::function<void(QPainter&)>;

// Shows a picture from the top-left corner inside a sunken border, clipped to it.
class PictureBox : public QFrame {
public:
    PictureBox(QWidget& form, Picture picture, std::optional<QColor> backColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace toolkit
