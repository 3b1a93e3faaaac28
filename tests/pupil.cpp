/*
 * Plays the quiz through its visible window and reads back what that window shows. Look-ups start
 * at screen(), which demands exactly one visible, active window, so no widget found on one
 * question is kept for the next. Mouse clicks pass through clickAt() and keys through send(), both
 * aimed at the window's handle; typing, answering and moving on are built from these. A control
 * asked for by a name the screen lacks ends the whole test program through qFatal().
 */
#include "tests/pupil.h"

#include <QClipboard>

#include <algorithm>

Pupil::Pupil(int question) {
    quiz.start();
    for (int skipped = 1; skipped < question; ++skipped)
        next();
}

QWidget& Pupil::screen() const {
    const QWidgetList windows = visibleWindows();
    if (windows.size() != 1)
        qFatal("%d windows are on show", static_cast<int>(windows.size()));
    if (!QTest::qWaitForWindowActive(windows.front()))
        qFatal("The screen did not become active");
    return *windows.front();
}

QList<QWidget*> Pupil::controls() const {
    QList<QWidget*> children = screen().findChildren<QWidget*>();
    children.removeIf([](const QWidget* child) { return child->isHidden(); });
    return children;
}

QWidget& Pupil::control(const QString& name) const {
    auto* found = screen().findChild<QWidget*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(screen().objectName()), qPrintable(name));
    return *found;
}

QString Pupil::text(const QString& name) const {
    return control(name).property("text").toString();
}

QString Pupil::focus() const {
    const QWidget* focused = screen().focusWidget();
    return focused ? focused->objectName() : QString();
}

// Found as a pupil finds it, next to the result button, so that a screen that marks into another box is caught.
QString Pupil::markBoxName() const {
    const QRect button = control("Command2").geometry();
    // Probes one button height past the right edge, at mid-height. A button at x 100, 80 wide and
    // 20 high, has right() 179, so the probe is at x 199.
    const QWidget* box = screen().childAt(button.right() + button.height(), button.center().y());
    // With nothing there, the made-up name lets control() stop with a message that says what is
    // absent.
    return box ? box->objectName() : "mark box";
}

QString Pupil::mark() const {
    return text(markBoxName());
}

bool Pupil::seesHint() const {
    return std::ranges::any_of(controls(),
                               [](const QWidget* shown) { return shown->property("text") == "Введите число"; });
}

void Pupil::click(const QString& name) const {
    // geometry() is relative to the parent, so this hits the control only if it is a direct child
    // of the screen.
    clickAt(control(name).geometry().center());
}

void Pupil::clickAt(QPoint position) const {
    QTest::mouseClick(screen().windowHandle(), Qt::LeftButton, {}, position);
}

void Pupil::press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) const {
    // Not QTest::keyClick, whose strokes come within one millisecond of each other and so pass for a held key.
    send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    // send() looks the window up again, so if the press opened another screen, the release goes
    // there.
    send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

void Pupil::send(QInputEvent&& event, quint64 timestamp) const {
    event.setTimestamp(timestamp);
    QApplication::sendEvent(screen().windowHandle(), &event);
    QApplication::processEvents();
}

void Pupil::type(const QString& name, const QString& text) const {
    click(name);
    press(Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty text, which sends no characters to replace the selection.
    press(Qt::Key_Delete);
    for (const QChar character : text)
        press(Qt::Key_unknown, {}, character);
}

void Pupil::paste(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void Pupil::answer(const QStringList& answer) const {
    // Counts typed entries only, so {"60", "90"} fills Text1 and Text2, and an empty list just
    // presses the result button.
    int box = 0;
    for (const QString& entry : answer) {
        if (entry.startsWith("Option"))
            click(entry);
        else
            type("Text" + QString::number(++box), entry);
    }
    click("Command2");
}

void Pupil::next() const {
    click("Command1");
}

QWidgetList visibleWindows() {
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return window->isHidden(); });
    return windows;
}

QStringList rightAnswer(int question) {
    const QList<QStringList> answers{{"Option1"},   {"Option3"},   {"Option2"}, {"Option3"},   {"60", "90"},
                                     {"45", "150"}, {"150", "30"}, {"Option3"}, {"75", "150"}, {"45"}};
    return answers.at(question - 1);
}
