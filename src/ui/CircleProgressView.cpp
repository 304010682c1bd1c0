/*
 * Draws a ring as a full track with an arc over it. The setters store a value and ask for a
 * repaint, and draw() works out the geometry from the current size. The arc's length is the
 * clamped progress times the share revealed by the animation.
 */
#include "ui/CircleProgressView.h"

#include "ui/Ring.h"

#include <QPainter>

CircleProgressView::CircleProgressView(const QColor& inside)
    : m_inside(inside)
{
    touches = Touches::PassThrough;
}

CircleProgressView::CircleProgressView(qreal progressWidth, const QColor& progressColor, const QColor& trackColor)
    : CircleProgressView()
{
    m_cap = Qt::RoundCap;
    setProgressWidth(progressWidth);
    setProgressColor(progressColor);
    setTrackColor(trackColor);
}

void CircleProgressView::setProgress(Decimal fraction)
{
    m_progress = fraction;
    update();
}

void CircleProgressView::setProgressWidth(qreal width)
{
    m_progressWidth = width;
    // The track follows, so a different track width must be set after this call.
    setTrackWidth(width);
}

void CircleProgressView::setTrackWidth(qreal width)
{
    m_trackWidth = width;
    update();
}

void CircleProgressView::setProgressColor(const QColor& color)
{
    m_progressColor = color;
    update();
}

void CircleProgressView::setTrackColor(const QColor& color)
{
    m_trackColor = color;
    update();
}

void CircleProgressView::beginAnimation()
{
    const auto reveal = [this](qreal share) {
        m_revealed = share;
        update();
    };
    // Hides the arc before the animation's first step.
    reveal(0);
    m_reveal.start(1s, reveal, {}, QEasingCurve::Linear);
}

void CircleProgressView::draw(QPainter& painter)
{
    const QRectF box = Ring::squareIn(rect());
    // A pen reaches half its width beyond its line, so the wider one decides: widths 4 and 10 in a
    // box of 100 give a circle of 90.
    const qreal inset = std::max(m_progressWidth, m_trackWidth) / 2;
    const QRectF circle = box.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(m_trackColor, m_trackWidth));
    painter.setBrush(m_inside.isValid() ? QBrush(m_inside) : QBrush());
    painter.drawEllipse(circle);

    const qreal half = m_progressWidth / 2;
    Ring::stroke(painter, circle.adjusted(-half, -half, half, half),
                 QPen(m_progressColor, m_progressWidth, Qt::SolidLine, m_cap), Ring::Twelve,
                 Ring::clamped(m_progress).toDouble() * m_revealed);
}
