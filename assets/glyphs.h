// The black lettering of the figures, set pixel by pixel: at 5 by 8 pixels a font would blur a 6 into an 8.
#pragma once

#include <QPoint>

class QPainter;

// A number followed by a raised degree ring, its first digit's top-left pixel at the given place.
void drawDegrees(QPainter& painter, QPoint topLeft, unsigned degrees);

void drawAlpha(QPainter& painter, QPoint topLeft);
