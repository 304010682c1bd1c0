/*
 * Declares the net assets card, whose lines are created by the member initialisers and whose
 * removal is left to the delegate.
 */
#pragma once

#include "account/extras/BreakdownPopup.h"
#include "account/models/WealthHomeModel.h"

class WealthHomeAccountPopupViewDelegate : public Listener {
public:
    virtual void wealthHomeAccountPopupViewRemove() = 0;
};

/// What the net assets are made of.
class WealthHomeAccountPopupView : public BreakdownPopup {
public:
    WealthHomeAccountPopupView();

    void wealthHomeAccountPopupViewAssignWithModel(const WealthHomeModel& model);

    Guarded<WealthHomeAccountPopupViewDelegate> accountPopDelegate;

private:
    void RemoveQuestion() override;

    // Declaration order is the order on the card. The total has to stay last, because addTotal()
    // fixes the card's height.
    Label* amountViewLab = addAmount("可用余额:", ink);
    Label* moneyInvestLab = addAmount("我的投资:", amber);
    Label* moneyDebtLab = addAmount("我的变现:", {245, 102, 79});
    Label* totalAccountLab = addTotal("账户净资产:");
};
