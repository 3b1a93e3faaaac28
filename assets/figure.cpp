/*
 * Paints a figure's description, with pens and colours fixed for each kind. drawFigure picks the
 * draw overload that fits the variant's current alternative, so a further alternative needs an
 * overload of its own before this compiles. Shapes are drawn half a pixel down and to the right,
 * later strokes over earlier ones; an angle sketch then shifts back for its lettering, which is
 * set in whole pixels.
 */
#include "assets/figure.h"

#include "assets/glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor black{0, 0, 0};
constexpr QColor blue{0, 0, 255};
constexpr QColor purple{112, 48, 160};
constexpr QColor red{255, 0, 0};
constexpr QColor white{255, 255, 255};

// A position names a pixel, and a stroke runs through that pixel's middle.
constexpr QPointF halfPixel{0.5, 0.5};

void setPen(QPainter& painter, QColor color, double width) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
}

void drawSegments(QPainter& painter, const std::vector<Segment>& segments) {
    for (const Segment& segment : segments)
        painter.drawLine(segment.from, segment.to);
}

QLineF bisector(QPointF a, QPointF b) {
    return QLineF((a + b) / 2, b).normalVector();
}

void drawArc(QPainter& painter, const Arc& arc) {
    QPointF centre;
    // The centre is equally far from all three points, so it lies where two bisectors meet.
    // intersects treats both as endless lines, so their lengths do not matter.
    bisector(arc.from, arc.over).intersects(bisector(arc.over, arc.to), &centre);
    const QLineF start(centre, arc.from);
    const double anticlockwise = start.angleTo({centre, arc.to});
    // Two arcs join the ends, and the middle point chooses one. With `to` 90 degrees anticlockwise
    // of `from` and `over` at 200, the sweep is 90 − 360 = −270, which is clockwise.
    const bool passesOver = start.angleTo({centre, arc.over}) < anticlockwise;

    const QPointF corner(start.length(), start.length());
    QPainterPath path(arc.from);
    path.arcTo(QRectF(centre - corner, centre + corner), start.angle(),
               passesOver ? anticlockwise : anticlockwise - 360);
    painter.drawPath(path);
}

void draw(QPainter& painter, const DividedCircle& figure) {
    painter.translate(halfPixel);
    setPen(painter, blue, 3);
    painter.drawEllipse(figure.centre, figure.radius, figure.radius);
    setPen(painter, red, 3);
    drawSegments(painter, figure.diameters);

    setPen(painter, black, 1);
    // Set only after the circle is drawn, or the circle would be filled too.
    painter.setBrush(red);
    const auto drawDot = [&](QPointF at) { painter.drawEllipse(at, 2, 2); };
    drawDot(figure.centre);
    for (const Segment& diameter : figure.diameters) {
        drawDot(diameter.from);
        drawDot(diameter.to);
    }
}

void draw(QPainter& painter, const AngleSketch& figure) {
    painter.fillRect(painter.clipBoundingRect(), white);

    painter.translate(halfPixel);
    setPen(painter, blue, 3);
    painter.drawEllipse(figure.centre, 71, 80);
    setPen(painter, purple, 2);
    drawSegments(painter, figure.segments);
    setPen(painter, black, 1);
    for (const GivenAngle& angle : figure.given)
        drawArc(painter, angle.arc);
    setPen(painter, red, 3);
    drawArc(painter, figure.asked.arc);
    // Without this and the switch below, the lettering's one-pixel squares would straddle pixels
    // and blur.
    painter.translate(-halfPixel);

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const GivenAngle& angle : figure.given)
        drawDegrees(painter, angle.labelAt, angle.degrees);
    drawAlpha(painter, figure.asked.alphaAt);
}

} // namespace

void drawFigure(QPainter& painter, const Figure& figure) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit([&](const auto& kind) { draw(painter, kind); }, figure);
    painter.restore();
}
