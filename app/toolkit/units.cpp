#include "app/toolkit/units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace toolkit {
namespace {

// The resolution by which Qt turns points into pixels.
double fontResolution() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

double layoutResolution() {
    return std::max(fontResolution(), 96.0);
}

QFont makeFont(const QStringList& families, double points, Emphasis emphasis) {
    QFont font(families);
    font.setPointSizeF(points * layoutResolution() / fontResolution());
    font.setBold(emphasis != Emphasis::Regular);
    font.setItalic(emphasis == Emphasis::BoldItalic);
    return font;
}

} // namespace

double pixelsPerTwip() {
    return layoutResolution() / 1440;
}

int toPixels(Twips length) {
    return qRound(length.count * pixelsPerTwip());
}

QRect toPixels(Bounds bounds) {
    return {toPixels(bounds.left), toPixels(bounds.top), toPixels(bounds.width), toPixels(bounds.height)};
}

// Each second family fits the boxes; what a system would pick by itself is often too wide for them.
QFont serif(double points, Emphasis emphasis) {
    return makeFont({"Times New Roman", "Liberation Serif"}, points, emphasis);
}

QFont sansSerif(double points) {
    return makeFont({"MS Sans Serif", "Liberation Sans"}, points, Emphasis::Regular);
}

} // namespace toolkit
