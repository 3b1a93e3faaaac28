// Keeps one gesture from acting twice. A button can put a new window under the user's hand, and the rest of a held key
// or of a double click must not press what it finds there.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;

namespace toolkit {

// To be installed on the application.
class RepeatFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool isHeldKey(const QKeyEvent& event);
    bool isStrayClick(QObject& window, const QMouseEvent& event);

    quint64 keyReleasedAt_ = 0;
    quint64 clickedAt_ = 0;
    QPointF clickedSpot_;
    QPointer<QObject> clickedWindow_;
};

} // namespace toolkit
