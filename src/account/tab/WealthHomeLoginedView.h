#pragma once

#include "account/tab/WealthHomeFirstPartView.h"
#include "account/tab/WealthHomeSecondPartView.h"

class WealthHomeLoginedViewDelegate : public Listener {
public:
    /// 0 asks for the home tab, 1 for the investment records.
    virtual void WealthHomeLoginedViewAccoutSwipe(qint64 /*index*/) { }
};

/// The account tab's money header. It lies at the top of a scroll view's content.
class WealthHomeLoginedView : public View {
public:
    WealthHomeLoginedView();

    /// Its height while the page is not pulled.
    static qreal restingHeight();
    /// Keeps the header's top on the screen's while the page is pulled down by this much.
    void stretch(qreal pull);

    void wealthHomeLoginedViewAssignValueWithInitialValue(const QString& text);
    void wealthHomeLoginedViewAssignValueWithModel(const WealthHomeModel& model);
    /// What every figure counts up to; with 0 none of them counts.
    void wealthHomeLoginedViewAssignValueWithTotalRealValue(Decimal value);
    void wealthHomeLoginedViewNumberLabelAnimationShow();

    WealthHomeFirstPartView* firstPartView;
    WealthHomeSecondPartView* secondPartView;
    Guarded<WealthHomeLoginedViewDelegate> delegate;
};
