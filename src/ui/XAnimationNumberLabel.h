#pragma once

#include "platform/Decimal.h"
#include "platform/Label.h"

/// An amount of money that can count up from zero to its text, or down to zero.
class XAnimationNumberLabel : public Label {
public:
    using Label::Label;

    /// Ends a count under way. The next count-up ends on this text.
    void setText(const StyledText& text) override;
    /// The amount counted to: the text's, unless one of zero or more has been set.
    Decimal realValue() const;
    void setRealValue(Decimal value) { m_realValue = value; }

    // Neither starts without a text or an amount, or while it runs already.
    void showAnimation() { count(Count::Up); }
    void showReverseAnimation() { count(Count::Down); }

private:
    enum class Count { Up, Down };
    void count(Count direction);

    Decimal m_realValue = -1;
    StyledText m_realText = styledText();
    Count m_direction = Count::Up;
    int m_tick = 0;
    Timer m_timer;
};
