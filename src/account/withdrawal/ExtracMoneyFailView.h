#pragma once

#include "account/withdrawal/WithdrawalOutcomeView.h"

class ExtracMoneyFailDelegate : public Listener {
public:
    /// "帐户概况"
    virtual void BackUserMeth() = 0;
    /// "重新提现"
    virtual void begainMeony(View* failView) = 0;
};

/// Says why a withdrawal was refused, and offers another try or the way back to the account.
class ExtracMoneyFailView : public WithdrawalOutcomeView {
public:
    explicit ExtracMoneyFailView(const QString& MessageHint);

    Guarded<ExtracMoneyFailDelegate> delegate;
};
