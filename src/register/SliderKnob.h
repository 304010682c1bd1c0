#pragma once

#include "platform/ImageView.h"

/// The knob of a slide check. It follows the finger while that would put its centre strictly between the limits.
class SliderKnob : public ImageView {
public:
    SliderKnob(const Picture& image, qreal lowerLimit, qreal upperLimit);

    QAccessible::Role role() const override { return QAccessible::Slider; }
    bool acceptsDrag(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag&) override { notify(onReleased); }

    /// Gets where the finger would put the centre, also beyond the limits.
    std::function<void(qreal x)> onMoved;
    Action onReleased;

private:
    qreal m_lowerLimit;
    qreal m_upperLimit;
    qreal m_dragStart = 0;
};
