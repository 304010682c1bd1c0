/*
 * Draws twelve spokes of rising opacity and turns them one spoke further at each tick of a timer
 * that runs while the view is shown.
 */
#include "platform/Spinner.h"

#include <QPainter>

namespace {

constexpr int spokes = 12;

} // namespace

Spinner::Spinner(const QColor& color, qreal size)
    : m_color(color)
{
    touches = Touches::None;
    pin().size(size, size);
}

void Spinner::showEvent(QShowEvent*)
{
    // Twelve steps of 80ms make a full turn in just under a second.
    m_timer.repeat(80ms, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

void Spinner::draw(QPainter& painter)
{
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.translate(QRectF(rect()).center());
    // The last spoke, drawn at full opacity, ends up at this angle, and the fainter ones trail
    // behind it as it turns clockwise.
    painter.rotate(360.0 / spokes * m_step);
    painter.setPen(QPen(m_color, radius / 5.5, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 1; spoke <= spokes; ++spoke) {
        painter.rotate(360.0 / spokes);
        painter.setOpacity(0.2 + 0.8 * spoke / spokes);
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius * 0.88));
    }
}
