#pragma once

#include "platform/Decimal.h"

#include <QPen>
#include <QRectF>

class QPainter;

/// What the progress rings share.
namespace Ring {

/// Where an arc begins, in degrees anticlockwise from 3 o'clock.
enum Start { Twelve = 90, Nine = 180, Six = 270 };

/// Strokes `turns` of the circle that fits the box, clockwise, with the pen kept inside the box.
void stroke(QPainter& painter, const QRectF& box, const QPen& pen, Start start, qreal turns);
QPen flatPen(const QBrush& brush, qreal width);
/// The largest square in the middle of the rectangle.
QRectF squareIn(const QRectF& rect);
/// The fraction held between empty and full.
Decimal clamped(Decimal fraction);

} // namespace Ring
