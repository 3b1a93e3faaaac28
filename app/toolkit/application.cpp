#include "app/toolkit/application.h"

#include "app/toolkit/controls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>

namespace toolkit {
namespace {

// Space and Enter act once however long they are held: their repeats would land on whatever has the focus next.
class KeyRepeatFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWindowType() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Space && key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (key.type() == QEvent::KeyRelease) {
            releasedAt_ = key.timestamp();
            return false;
        }
        // X11 sends a repeat as a release and a press with one timestamp, and on a busy machine Qt often fails to
        // flag the pair. Events made by other programs may have no timestamp.
        return key.isAutoRepeat() || (releasedAt_ != 0 && key.timestamp() == releasedAt_);
    }

private:
    quint64 releasedAt_ = 0;
};

// Left to Qt, a screen reader would announce a picture box as a mere border.
QAccessibleInterface* describePictureBox(const QString& /*className*/, QObject* object) {
    auto* box = dynamic_cast<PictureBox*>(object);
    return box ? new QAccessibleWidget(box, QAccessible::Graphic) : nullptr;
}

} // namespace

void setUp() {
    // A desktop's own style may paint in its own colours; this one keeps to the palette that a Form gives it.
    QApplication::setStyle("Fusion");
    QAccessible::installFactory(describePictureBox);
    qApp->installEventFilter(new KeyRepeatFilter(qApp));
}

void end() {
    QApplication::quit();
}

} // namespace toolkit
