#pragma once

#include "ui/ZUPProgressCircleView.h"

/// The upper half of a ring, with a dot that travels along it and tells the percentage.
class ZUPHalfProgressCircleView : public View {
public:
    /// The ring starts at the frame's top left and is as wide as its longer side. The view takes a larger frame, so
    /// that the dot, which overhangs the ring, is not clipped: leave it unpinned.
    explicit ZUPHalfProgressCircleView(const QRectF& frame);

    Decimal progress() const { return m_progress; }
    /// From 0 to 1: `schedule.decimal() / 100`. The dot and its percentage follow only an animated change.
    void setProgress(Decimal fraction, bool animated = false);

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

    /// The dot.
    ZUPProgressCircleView* const circleView;

protected:
    void draw(QPainter& painter) override;

private:
    void moveTo(qreal share);

    QRectF m_ring;
    Decimal m_progress;
    qreal m_drawn = 0;
    Animation m_travel;
};
