#include "app/toolkit/repeat_filter.h"

#include "app/toolkit/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace toolkit {
namespace {

// How far a child's hand may slip within a double click; Qt allows only a few pixels.
constexpr Twips slip = 450;

// Events made by other programs may bear no time.
bool followsWithin(const QInputEvent& event, quint64 earlier, int milliseconds) {
    return earlier != 0 && event.timestamp() - earlier <= static_cast<quint64>(milliseconds);
}

} // namespace

bool RepeatFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return isHeldKey(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return isStrayClick(*receiver, static_cast<QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool RepeatFilter::isHeldKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Space && event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if (event.type() == QEvent::KeyRelease) {
        keyReleasedAt_ = event.timestamp();
        return false;
    }
    // X11 sends a repeat as a release and a press with one timestamp, and on a busy machine Qt often fails to flag it.
    return event.isAutoRepeat() || followsWithin(event, keyReleasedAt_, 0);
}

bool RepeatFilter::isStrayClick(QObject& window, const QMouseEvent& event) {
    if (&window != clickedWindow_ && followsWithin(event, clickedAt_, QApplication::doubleClickInterval()) &&
        (event.globalPosition() - clickedSpot_).manhattanLength() <= toPixels(slip))
        return true;
    clickedAt_ = event.timestamp();
    clickedSpot_ = event.globalPosition();
    clickedWindow_ = &window;
    return false;
}

} // namespace toolkit
