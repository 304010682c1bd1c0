#pragma once

#include "core/BaseVC.h"
#include "invest/success/InvestSuccessView.h"
#include "invest/success/RedPacketView.h"

class AppDelegateRequestManager;

/// Marks a screen to which "继续投资" returns when it is on the stack, in place of the root: derive from it as well.
class InvestReturnPoint {
public:
    virtual ~InvestReturnPoint() = default;
};

/// Follows a committed investment, and offers what the answer holds: a red packet, an activity page, a gift to share.
class InvestSuccessVC : public BaseVC, private InvestSuccessDelegat, private RedPacketDelegate {
public:
    explicit InvestSuccessVC(const InvestPayModel& model);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

    const InvestPayModel model;

private:
    void ButtionName(ButtonName name) override;
    void continueInvesting();

    void initShakeView();
    void setShakeOffered(bool offered);
    void touchesShake() override;
    void shakeCancel() override;
    void openRedPacket(const QString& url);

    /// A shake may claim the red packet now.
    bool shouldShake = false;
    RedPacketView* m_shakeView = nullptr;
    Button* m_openShakeBtn = nullptr;
    std::shared_ptr<AppDelegateRequestManager> appRequestManager;
};
