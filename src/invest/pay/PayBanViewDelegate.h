#pragma once

#include "platform/Listener.h"

class PayBanViewNew;

/// The pay sheet's host. Screens own a PaySheetHost rather than implementing this.
class PayBanViewDelegate : public Listener {
public:
    /// At most once for a sheet, which is then already on its way out.
    virtual void payBanViewDidClickedCommitPay(PayBanViewNew* /*sheet*/, const QString& /*password*/) { }
    /// The sixth digit was typed. The pad is locked until the host commits the sheet or resets it.
    virtual void payBanViewJudgePayPasswd(PayBanViewNew* /*sheet*/, const QString& /*password*/) { }
    // Each of these answers whether it has opened a screen, for which the sheet then steps aside.
    virtual bool payBanViewdidGoToCompact(PayBanViewNew* /*sheet*/, const QString& /*compactText*/) { return false; }
    virtual bool payBanViewdidGoToServiceCompact(PayBanViewNew*, const QString& /*compactText*/) { return false; }
    virtual bool payBanViewdidGotoRewardView(PayBanViewNew* /*sheet*/) { return false; }
};
