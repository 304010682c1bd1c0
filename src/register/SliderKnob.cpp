/*
 * Moves an image sideways with a drag, measuring from where its centre stood when the drag began
 * and ignoring vertical movement.
 */
#include "register/SliderKnob.h"

SliderKnob::SliderKnob(const Picture& image, qreal lowerLimit, qreal upperLimit)
    : ImageView(image, ContentMode::AspectFit)
    , m_lowerLimit(lowerLimit)
    , m_upperLimit(upperLimit)
{
    touches = Touches::Take;
    setAccessibleName("滑块");
}

bool SliderKnob::acceptsDrag(const Drag&)
{
    m_dragStart = frame().center().x();
    return true;
}

void SliderKnob::dragMoved(const Drag& drag)
{
    const qreal x = m_dragStart + drag.translation.x();
    // With limits 25 and 275, a jump from 200 to 300 leaves the knob at 200 but still reports 300.
    if (m_lowerLimit < x && x < m_upperLimit)
        setFrame(frame().translated(x - frame().center().x(), 0));
    notify(onMoved, x);
}
