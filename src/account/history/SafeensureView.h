#pragma once

#include "platform/Views.h"

class SafeensureViewDelegate : public Listener {
public:
    virtual void safeensuredidSelectRowAtIndexPath(IndexPath) { }
    virtual void leftSwipe() { }
    virtual void rightSwipe() { }
};

/// One safety measure, as a blue bar.
class SafeensureTableViewCell : public TableCell {
public:
    SafeensureTableViewCell();

    View* const backView;
    ImageView* const iconImageView;
    Label* const titleLabel;
};

/// The platform's five safety measures, over a buy bar.
class SafeensureView : public View {
public:
    explicit SafeensureView(const QRectF& frame);

    Guarded<SafeensureViewDelegate> safeDelegate;
    /// What buying means is up to the host.
    Action onBuy;

private:
    View* addBuyBar();
};
