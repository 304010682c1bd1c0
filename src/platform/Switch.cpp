#include "platform/Switch.h"

#include <QPainter>

Switch::Switch(const QString& name, bool on)
    : m_isOn(on)
    , m_knob(on)
{
    setAccessibleName(name);
    onTap = [this] {
        setOn(!m_isOn, true);
        notify(onChanged, isOn());
    };
}

void Switch::setOn(bool on, bool animated)
{
    m_isOn = on;
    m_slide.start(animated ? 180ms : 0ms, [this, from = m_knob](qreal t) {
        m_knob = interpolated<qreal>(from, m_isOn, t);
        update();
    });
}

void Switch::draw(QPainter& painter)
{
    const qreal radius = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#E2E2E4"));
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setOpacity(m_knob);
    painter.setBrush(onColor);
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setOpacity(1);
    painter.setPen(QColor(0, 0, 0, 25));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(radius + (width() - height()) * m_knob, radius), radius - 2, radius - 2);
}
