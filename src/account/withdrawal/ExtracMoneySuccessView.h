#pragma once

#include "account/withdrawal/WithdrawalOutcomeView.h"

class ExtracMoneySuccessViewDelegate : public Listener {
public:
    virtual void exteacMoneySuccessDidExit() = 0;
};

/// Says that a withdrawal was accepted, and when the money will arrive.
class ExtracMoneySuccessView : public WithdrawalOutcomeView {
public:
    /// The notification whose "Time" is the note on the arrival.
    static constexpr auto moneyTime = "MoneyTime";

    ExtracMoneySuccessView();

    Guarded<ExtracMoneySuccessViewDelegate> delegate;
};
