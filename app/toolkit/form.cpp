#include "app/toolkit/form.h"

namespace toolkit {
namespace {

// Nothing is left to the desktop's theme: a dark one would put light text on our light backgrounds.
QPalette lightPalette(QColor backColor) {
    const QColor buttonFace(239, 239, 239);
    QPalette palette(buttonFace);
    palette.setColor(QPalette::Window, backColor);
    // The lit side of a sunken border, which in white would be lost beside a white picture.
    palette.setColor(QPalette::Light, QColor(215, 215, 215));
    palette.setColor(QPalette::Highlight, QColor(0, 90, 180));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

Form::Form(const QString& name, const QString& caption, QColor backColor, Twips restoredWidth, Twips restoredHeight) {
    setObjectName(name);
    // Qt puts the program's name in an empty title bar.
    setWindowTitle(caption.isEmpty() ? " " : caption);
    setPalette(lightPalette(backColor));
    resize(toPixels(restoredWidth), toPixels(restoredHeight));
    setWindowState(Qt::WindowMaximized);
}

void Form::hideEvent(QHideEvent* /*event*/) {
    // Queued, because the native window is still delivering the click that hides it.
    QMetaObject::invokeMethod(this, &Form::releaseWindowIfHidden, Qt::QueuedConnection);
}

// A hidden window would keep its full-screen pixel buffer. A minimised one also gets a hide event, but is not hidden.
void Form::releaseWindowIfHidden() {
    if (isHidden())
        destroy();
}

} // namespace toolkit
