#pragma once

#include "platform/Decimal.h"
#include "platform/Label.h"

/// A ring that fills clockwise from 6 o'clock in a gradient, with room for a caption and a percentage.
class ZUPProgressCircleView : public View {
public:
    ZUPProgressCircleView();

    Decimal progress() const { return m_progress; }
    /// From 0 to 1: `schedule.decimal() / 100`.
    void setProgress(Decimal fraction, bool animated = false);

    void setLineWidth(qreal width) { restyle(m_lineWidth, width); }
    /// The top of the right half.
    void setMinLineColor(const QColor& color) { restyle(m_minLineColor, color); }
    /// The bottom of both halves.
    void setMidLineColor(const QColor& color) { restyle(m_midLineColor, color); }
    /// The top of the left half.
    void setMaxLineColor(const QColor& color) { restyle(m_maxLineColor, color); }
    /// The track.
    void setLineTintColor(const QColor& color) { restyle(m_lineTintColor, color); }
    void setFillColor(const QColor& color) { restyle(m_fillColor, color); }

    /// Adds the percentage, just below the middle.
    void addPercentLablefont(const QFont& font, const QColor& textColor);
    void changePercentLabelTextWithProgress(Decimal fraction);
    /// Adds a caption just above the middle, and fills the ring.
    void addLableWithName(const QString& name, const QFont& font, const QColor& textColor);
    Label* percentLabel() const { return m_percentLabel; }

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

protected:
    void draw(QPainter& painter) override;

private:
    template <class T>
    void restyle(T& member, const T& value)
    {
        member = value;
        update();
    }
    Label* addCenteredLabel(const QString& text, const QFont& font, const QColor& color);

    QColor m_minLineColor{245, 105, 0};
    QColor m_midLineColor{248, 214, 77};
    QColor m_maxLineColor{245, 105, 0};
    QColor m_lineTintColor{128, 128, 128};
    QColor m_fillColor = Qt::transparent;
    qreal m_lineWidth = 2;
    Decimal m_progress;
    qreal m_drawn = 0;
    Label* m_percentLabel = nullptr;
    Animation m_fill;
};
