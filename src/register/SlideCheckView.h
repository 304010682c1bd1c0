#pragma once

#include "platform/View.h"

/// The pop-up that has the user drag a knob to the end of its track. Add it to the window; it removes itself.
class SlideCheckView : public View {
public:
    explicit SlideCheckView(Action onPassed);

    QAccessible::Role role() const override { return QAccessible::Dialog; }
    bool keyPressed(const QKeyEvent& event) override;

private:
    View* addSlider(View* card, qreal cardWidth);

    Action m_onPassed;
};
