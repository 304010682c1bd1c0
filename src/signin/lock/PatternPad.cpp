/*
 * Turns touches, drags and number keys into a string of point numbers, counted 1 to 9 row by row
 * from the top left. Each way of input adds its points through `join`, which keeps them in order
 * and without repeats, and `finish` hands the string to `onDrawn`. If that returns false, the
 * drawing stays in the error colour while `m_wrong` runs; a new touch or number key clears it
 * early.
 */
#include "signin/lock/PatternPad.h"

#include "Tools/Colors.h"

#include <QKeyEvent>
#include <QPainter>

PatternPad::PatternPad()
{
    setAccessibleName("手势密码");
}

QPointF PatternPad::centerOf(int point) const
{
    // The rows use the width as well, so the pad has to be square. At a width of 300, point 6 has
    // column 5 % 3 = 2 and row 5 / 3 = 1, which puts it at (250, 150).
    const qreal cell = frame().width() / 3;
    return {((point - 1) % 3 + 0.5) * cell, ((point - 1) / 3 + 0.5) * cell};
}

bool PatternPad::touchBegan(QPointF position)
{
    clear();
    reach(position);
    return true;
}

// A quick stroke arrives as a few long moves, so the way between them counts too.
void PatternPad::dragMoved(const Drag& drag)
{
    // Without an earlier position the way has length 0, so the loop is skipped and nothing is
    // divided by zero.
    const QLineF way(m_finger.value_or(drag.position), drag.position);
    for (qreal along = 0; along < way.length(); along += 4)
        reach(way.pointAt(along / way.length()));
    reach(drag.position);
}

bool PatternPad::keyPressed(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        if (m_wrong.isActive())
            clear();
        join(key - Qt::Key_0);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        finish();
    } else if (key == Qt::Key_Backspace) {
        clear();
    } else {
        return false;
    }
    return true;
}

void PatternPad::reach(QPointF position)
{
    m_finger = position;
    for (int point = 1; point <= 9; ++point) {
        if (QLineF(position, centerOf(point)).length() <= radius())
            join(point);
    }
    update();
}

void PatternPad::join(int point)
{
    if (m_points.contains(point))
        return;
    // A point that lies on the straight way is part of the pattern, however the finger or the keys got past it.
    if (const int last = m_points.value(m_points.size() - 1); last > 0) {
        // Both sums are even just when the middle between the two points is itself a point. From 1
        // to 9 the columns and the rows each give 0 + 2, so (1 + 9) / 2 = 5 joins first; from 1 to
        // 6 the rows give 0 + 1 and nothing is added.
        const bool skipsOne =
            ((last - 1) % 3 + (point - 1) % 3) % 2 == 0 && ((last - 1) / 3 + (point - 1) / 3) % 2 == 0;
        if (skipsOne)
            join((last + point) / 2);
    }
    m_points << point;
    update();
}

void PatternPad::finish()
{
    m_finger.reset();
    // A drawing still on show as wrong has been reported already and must not count twice.
    if (m_points.isEmpty() || m_wrong.isActive())
        return;
    QString pattern;
    for (const int point : std::as_const(m_points))
        pattern += QString::number(point);
    if (!onDrawn || onDrawn(pattern))
        return clear();
    m_wrong.start(800ms, [this] { clear(); });
    update();
}

void PatternPad::clear()
{
    m_wrong.stop();
    m_points.clear();
    m_finger.reset();
    update();
}

void PatternPad::draw(QPainter& painter)
{
    const QColor color = m_wrong.isActive() ? errorColor : Colors::orange;
    QColor wash = color;
    wash.setAlphaF(0.12f);

    QPolygonF line;
    for (const int point : std::as_const(m_points))
        line << centerOf(point);
    // The line runs on to the finger only once a first point has been joined.
    if (m_finger && !line.isEmpty())
        line << *m_finger;
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);

    for (int point = 1; point <= 9; ++point) {
        const bool isOn = m_points.contains(point);
        painter.setPen(QPen(isOn ? color : Colors::greyD8, 1.5));
        painter.setBrush(isOn ? wash : Colors::bar);
        painter.drawEllipse(centerOf(point), radius(), radius());
        const qreal dot = radius() * (isOn ? 0.32 : 0.18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isOn ? color : Colors::greyD8);
        painter.drawEllipse(centerOf(point), dot, dot);
    }
}
