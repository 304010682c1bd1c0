/*
 * Geometry and pen helpers for drawing arcs of a ring with QPainter.
 */
#include "ui/Ring.h"

#include <QPainter>
#include <QPainterPath>

void Ring::stroke(QPainter& painter, const QRectF& box, const QPen& pen, Start start, qreal turns)
{
    if (turns <= 0)
        return;
    const qreal half = pen.widthF() / 2;
    // A pen straddles its path, so a pen 10 wide needs the circle drawn in by 5 on each side.
    const QRectF circle = box.adjusted(half, half, -half, -half);
    QPainterPath arc;
    arc.arcMoveTo(circle, start);
    // Qt sweeps anticlockwise for positive angles, hence the minus: a quarter turn is -90.
    arc.arcTo(circle, start, -360 * turns);
    painter.strokePath(arc, pen);
}

QPen Ring::flatPen(const QBrush& brush, qreal width)
{
    return {brush, width, Qt::SolidLine, Qt::FlatCap};
}

QRectF Ring::squareIn(const QRectF& rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    return {rect.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

Decimal Ring::clamped(Decimal fraction)
{
    return std::clamp<Decimal>(fraction, 0, 1);
}
