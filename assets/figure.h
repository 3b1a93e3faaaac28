// What a figure is made of. Positions name pixels of 1/96 inch, x to the right and y downwards from the top-left
// corner inside the picture box. Colours, widths and lettering belong to each kind's style, in figure.cpp.
#pragma once

#include <QPoint>

#include <variant>
#include <vector>

class QPainter;

struct Segment {
    QPointF from, to;
};

// The part of a circle that runs through three points, which must not lie on one line.
struct Arc {
    QPointF from, over, to;
};

// A circle cut by diameters, with a dot at its centre and at each of their ends.
struct DividedCircle {
    QPointF centre;
    double radius;
    std::vector<Segment> diameters;
};

struct GivenAngle {
    Arc arc;
    unsigned degrees;
    QPoint labelAt; // the top-left pixel of the first digit
};

struct AskedAngle {
    Arc arc;
    QPoint alphaAt; // the top-left pixel of the letter
};

// A circle with radii and chords. It is not to scale: the labels give the values.
struct AngleSketch {
    QPointF centre;
    std::vector<Segment> segments;
    std::vector<GivenAngle> given;
    AskedAngle asked;
};

using Figure = std::variant<DividedCircle, AngleSketch>;

// Draws the figure; one that has a ground fills the painter's whole clip with it.
void drawFigure(QPainter& painter, const Figure& figure);
