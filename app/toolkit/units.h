// Lengths and fonts. Both are given in parts of an inch, so boxes and texts grow together at any resolution. They never
// shrink below their size at 96 dots per inch, where the strokes of a figure's lettering are one pixel wide.
#pragma once

#include <QFont>
#include <QRect>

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

double pixelsPerTwip();
int toPixels(Twips length);
QRect toPixels(Bounds bounds);

enum class Emphasis { Regular, Bold, BoldItalic };

QFont serif(double points, Emphasis emphasis = Emphasis::Regular);
QFont sansSerif(double points);

} // namespace toolkit
