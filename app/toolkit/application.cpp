#include "app/toolkit/application.h"

#include "app/toolkit/controls.h"
#include "app/toolkit/repeat_filter.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace toolkit {
namespace {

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
    qApp->installEventFilter(new RepeatFilter(qApp));
}

void end() {
    QApplication::quit();
}

} // namespace toolkit
