#pragma once

#include "platform/View.h"

/// A straight bar whose fill glides to each new fraction.
class CustomerProgressBar : public View {
public:
    CustomerProgressBar();

    qreal progressValue() const { return m_progressValue; }
    /// From 0 to 1; what lies outside is held there.
    void setProgressValue(qreal fraction);
    /// An invalid colour leaves that one as it is.
    void setProgressTintColor(const QColor& fillingColor, const QColor& trackTintColor);

    QAccessible::Role role() const override { return QAccessible::ProgressBar; }

    View* const backView;
    View* const fillingView;

private:
    qreal m_progressValue = 0;
    qreal m_shown = 0;
    Animation m_glide;
};
