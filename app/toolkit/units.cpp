#include "app/toolkit/units.h"

#include <QWidget>

namespace toolkit {
namespace {

QFont makeFont(const QStringList& families, double points, Emphasis emphasis) {
    QFont font(families);
    font.setPointSizeF(points);
    font.setBold(emphasis != Emphasis::Regular);
    font.setItalic(emphasis == Emphasis::BoldItalic);
    return font;
}

} // namespace

double pixelsPerTwip(const QWidget& widget) {
    // Qt sizes fonts by this same resolution.
    return widget.logicalDpiY() / 1440.0;
}

int toPixels(Twips length, const QWidget& widget) {
    return qRound(length.count * pixelsPerTwip(widget));
}

QRect toPixels(Bounds bounds, const QWidget& widget) {
    return {toPixels(bounds.left, widget), toPixels(bounds.top, widget), toPixels(bounds.width, widget),
            toPixels(bounds.height, widget)};
}

// Each second family fits the boxes; what a system would pick by itself is often too wide for them.
QFont serif(double points, Emphasis emphasis) {
    return makeFont({"Times New Roman", "Liberation Serif"}, points, emphasis);
}

QFont sansSerif(double points) {
    return makeFont({"MS Sans Serif", "Liberation Sans"}, points, Emphasis::Regular);
}

} // namespace toolkit
