/*
 * Declares the income card, built on BreakdownPopup with two amounts and their total.
 */
#pragma once

#include "account/extras/BreakdownPopup.h"
#include "account/models/WealthHomeModel.h"

class WealthHomeTotalProfitPopupViewDelegate : public Listener {
public:
    virtual void wealthHomeTotalProfitPopupViewRemove() = 0;
};

/// What the expected total income is made of.
class WealthHomeTotalProfitPopupView : public BreakdownPopup {
public:
    WealthHomeTotalProfitPopupView();

    void wealthHomeTotalProfitPopupViewDelegateAssignWithModel(const WealthHomeModel& model);

    Guarded<WealthHomeTotalProfitPopupViewDelegate> totalPopDelegate;

private:
    void RemoveQuestion() override;

    // These initialisers run in declaration order after the base constructor, which has laid out
    // the heading by then; addTotal() must come last.
    Label* waitEarnLab = addAmount("预期待收收益:", ink);
    Label* earnedLab = addAmount("已赚收益:", amber);
    Label* accountMoneyLab = addTotal("预期总收益:");
};
