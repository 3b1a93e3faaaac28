// Lengths and fonts. Both are given in parts of an inch, so boxes and texts grow together at any resolution.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace toolkit {

// 1/1440 inch: 15 twips make a pixel at 96 dots per inch.
struct Twips {
    constexpr Twips(int twips) : count(twips) {}
    int count;
};

// A control's place, from the top-left corner of its window's client area.
struct Bounds {
    Twips left, top, width, height;
};

double pixelsPerTwip(const QWidget& widget);
int toPixels(Twips length, const QWidget& widget);
QRect toPixels(Bounds bounds, const QWidget& widget);

enum class Emphasis { Regular, Bold, BoldItalic };

QFont serif(double points, Emphasis emphasis = Emphasis::Regular);
QFont sansSerif(double points);

} // namespace toolkit
