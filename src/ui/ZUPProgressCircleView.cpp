/*
 * Paints a disc with a track and a gradient arc, and holds optional labels above and below the
 * middle. setProgress() and the colour setters change fields through restyle(), which asks for a
 * repaint, and draw() works from those fields. The percentage text is separate: it follows
 * changePercentLabelTextWithProgress(), not setProgress().
 */
#include "ui/ZUPProgressCircleView.h"

#include "ui/Ring.h"

#include <QPainter>

ZUPProgressCircleView::ZUPProgressCircleView()
{
    touches = Touches::PassThrough;
}

void ZUPProgressCircleView::setProgress(Decimal fraction, bool animated)
{
    m_progress = fraction;
    const auto step = [this, end = Ring::clamped(fraction).toDouble()](qreal t) { restyle(m_drawn, end * t); };
    // Empties the arc at once, so a new run starts from 0 and not from the last share drawn.
    step(0);
    m_fill.start(animated ? 1s : 0s, step, {}, QEasingCurve::Linear);
}

Label* ZUPProgressCircleView::addCenteredLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = add<Label>(text, font, color, Qt::AlignHCenter);
    label->pin().fillX();
    return label;
}

void ZUPProgressCircleView::addPercentLablefont(const QFont& font, const QColor& textColor)
{
    m_percentLabel = addCenteredLabel({}, font, textColor);
    m_percentLabel->pin().top(centerYAnchor());
    changePercentLabelTextWithProgress(0);
}

void ZUPProgressCircleView::changePercentLabelTextWithProgress(Decimal fraction)
{
    // Without a percentage label the call does nothing. The number is padded to two places, so 5
    // reads " 5%".
    if (m_percentLabel)
        m_percentLabel->setText(QString("%1").arg((Ring::clamped(fraction) * 100).toInteger(), 2) + '%');
}

void ZUPProgressCircleView::addLableWithName(const QString& name, const QFont& font, const QColor& textColor)
{
    setProgress(1);
    addCenteredLabel(name, font, textColor)->pin().bottom(centerYAnchor());
}

void ZUPProgressCircleView::draw(QPainter& painter)
{
    const QRectF box = Ring::squareIn(rect());
    const qreal half = m_lineWidth / 2;
    painter.setPen(QPen(m_lineTintColor, m_lineWidth));
    painter.setBrush(m_fillColor);
    painter.drawEllipse(box.adjusted(half, half, -half, -half));

    const auto pen = [&](const QColor& top) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setStops({{0, top}, {1, m_midLineColor}});
        return Ring::flatPen(gradient, m_lineWidth);
    };
    // The gradient runs down the whole box, so each half needs its own stroke to have its own top
    // colour. At 0.7 the left half gets 0.5 and the right half 0.7 - 0.5 = 0.2.
    Ring::stroke(painter, box, pen(m_maxLineColor), Ring::Six, std::min(m_drawn, 0.5));
    Ring::stroke(painter, box, pen(m_minLineColor), Ring::Twelve, m_drawn - 0.5);
}
