/*
 * Counts by writing tenths of the amount through Label::setText, which leaves m_realText as it was
 * for the last step up.
 */
#include "ui/XAnimationNumberLabel.h"

void XAnimationNumberLabel::setText(const StyledText& text)
{
    m_timer.stop();
    m_realText = text;
    Label::setText(text);
}

Decimal XAnimationNumberLabel::realValue() const
{
    return m_realValue < 0 ? Decimal::withoutCommas(m_realText.text()) : m_realValue;
}

void XAnimationNumberLabel::count(Count direction)
{
    constexpr int steps = 10;
    if (text().isEmpty() || realValue() == 0 || (m_timer.isActive() && direction == m_direction))
        return;
    m_direction = direction;
    m_tick = 0;
    m_timer.repeat(70ms, [this] {
        const bool isUp = m_direction == Count::Up;
        // For 200, tick 3 shows 60.00 going up and 140.00 going down; tick 10 is the last.
        const int step = isUp ? m_tick : steps - m_tick;
        Label::setText(isUp && step == steps ? m_realText : StyledText((realValue() * step / steps).toFixed(2)));
        if (m_tick++ == steps)
            m_timer.stop();
    });
}
