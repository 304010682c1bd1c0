#pragma once

#include "platform/View.h"

class WealthHomeThirdPartViewDelegate : public Listener {
public:
    /// From 1 to 8, in reading order.
    virtual void WealthHomeThirdPartViewContentClickWithIndex(int index) = 0;
};

/// The eight account functions as a grid, four by two. Its owner gives it a size.
class WealthHomeThirdPartView : public View {
public:
    WealthHomeThirdPartView();

    /// Redraws the dots from the account's unread counts.
    void setNotificationPoint();

    Guarded<WealthHomeThirdPartViewDelegate> wthirdDelegate;

private:
    void forBtndown(int index);

    QList<View*> m_dots;
};
