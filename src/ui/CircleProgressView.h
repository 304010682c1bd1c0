#pragma once

#include "Tools/Colors.h"
#include "platform/Decimal.h"
#include "platform/View.h"

/// A ring in two flat colours that fills clockwise from 12 o'clock.
class CircleProgressView : public View {
public:
    /// `inside` fills the circle.
    explicit CircleProgressView(const QColor& inside = {});
    /// A ring whose arc has round ends.
    CircleProgressView(qreal progressWidth, const QColor& progressColor, const QColor& trackColor);

    Decimal progress() const { return m_progress; }
    /// From 0 to 1: `schedule.decimal() / 100`.
    void setProgress(Decimal fraction);
    /// Sets the track's width too.
    void setProgressWidth(qreal width);
    void setTrackWidth(qreal width);
    void setProgressColor(const QColor& color);
    void setTrackColor(const QColor& color);
    /// Lets the arc draw itself from its start.
    void beginAnimation();

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

protected:
    void draw(QPainter& painter) override;

private:
    QColor m_inside;
    QColor m_progressColor = Colors::orange;
    QColor m_trackColor = Colors::line;
    qreal m_progressWidth = 2;
    qreal m_trackWidth = 2;
    Qt::PenCapStyle m_cap = Qt::SquareCap;
    Decimal m_progress;
    qreal m_revealed = 1;
    Animation m_reveal;
};
