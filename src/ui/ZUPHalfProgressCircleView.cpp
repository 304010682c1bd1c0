/*
 * Draws a half ring whose filled part grows from left to right, and moves circleView along it as a
 * dot. An animated setProgress() calls moveTo() at each step, which sets both m_drawn for the arc
 * and the dot's frame; a plain one stops the animation and changes the arc alone.
 */
#include "ui/ZUPHalfProgressCircleView.h"

#include "Tools/Colors.h"
#include "ui/Ring.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr qreal dotSize = 34;
constexpr qreal overhang = dotSize / 2;
constexpr qreal lineWidth = 3;
constexpr qreal waitSeconds = 0.5;
constexpr qreal secondsWhenFull = 2;

} // namespace

ZUPHalfProgressCircleView::ZUPHalfProgressCircleView(const QRectF& frame)
    : circleView(add<ZUPProgressCircleView>())
{
    touches = Touches::None;
    const qreal diameter = std::max(frame.width(), frame.height());
    m_ring = {overhang, overhang, diameter, diameter};
    // A frame of 200 by 100 at (20, 20) becomes 234 by 134 at (3, 3), while the ring keeps its
    // place because m_ring starts 17 points in.
    setFrame(frame.x() - overhang, frame.y() - overhang, diameter + dotSize, diameter / 2 + dotSize);

    const QColor textColor(253, 223, 182);
    circleView->setFillColor({206, 89, 0});
    circleView->setLineWidth(0.5);
    circleView->addPercentLablefont(systemFont(10), textColor);
    circleView->addLableWithName("已投资", systemFont(8), textColor);
    moveTo(0);
}

void ZUPHalfProgressCircleView::setProgress(Decimal fraction, bool animated)
{
    m_progress = Ring::clamped(fraction);
    const qreal end = m_progress.toDouble();
    if (!animated) {
        m_travel.stop();
        m_drawn = end;
        return update();
    }
    circleView->changePercentLabelTextWithProgress(fraction);
    moveTo(0);
    const qreal seconds = waitSeconds + end * secondsWhenFull;
    // For an end of 0.5 the run lasts 1.5 s: the first third rests at 0, and the last step gives
    // (1.5 - 0.5) / 2 = 0.5. The dot thus has the same speed for each target.
    const auto step = [=, this](qreal t) { moveTo(std::max(t * seconds - waitSeconds, 0.0) / secondsWhenFull); };
    m_travel.start(Duration(qRound(seconds * 1000)), step, {}, QEasingCurve::Linear);
}

void ZUPHalfProgressCircleView::moveTo(qreal share)
{
    m_drawn = share;
    const qreal angle = share * std::numbers::pi;
    // Angle 0 is the left end and half of pi the top, since y grows downwards and the sine is
    // subtracted.
    const QPointF center = m_ring.center() - QPointF(std::cos(angle), std::sin(angle)) * (m_ring.width() / 2 - 1);
    circleView->setFrame(std::round(center.x() - overhang), std::round(center.y() - overhang), dotSize, dotSize);
    update();
}

void ZUPHalfProgressCircleView::draw(QPainter& painter)
{
    QLinearGradient gradient(m_ring.topLeft(), m_ring.topRight());
    gradient.setStops({{0, Colors::orange}, {1, QColor(255, 183, 60)}});
    Ring::stroke(painter, m_ring, Ring::flatPen(Colors::grey(128), lineWidth), Ring::Nine, 0.5);
    Ring::stroke(painter, m_ring, Ring::flatPen(gradient, lineWidth), Ring::Nine, m_drawn / 2);
}
