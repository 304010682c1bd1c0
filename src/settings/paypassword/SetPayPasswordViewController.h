#pragma once

#include "core/BaseVC.h"
#include "settings/paypassword/SetPayPasswordView.h"

/// The checks after which the pay password may be set anew.
namespace PayPasswordRoute {
inline constexpr auto oldPassword = "通过原手机支付密码校验";
inline constexpr auto identity = "实名信息校验";
inline constexpr auto bank = "绑定银行卡信息校验";
inline constexpr auto question = "安保问题校验";
} // namespace PayPasswordRoute

/// Takes a new pay password. It belongs on a presented stack, which the flow dismisses at its end.
class SetPayPasswordViewController : public BaseVC, private SetPayPasswordViewDelegate {
public:
    /// A first setting has no way back. `tagStr` is the PayPasswordRoute that led here, if one did.
    explicit SetPayPasswordViewController(bool isFirstSet = false, const QString& tagStr = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backClicked() override { dismiss(); }

    const bool isFirstSet;
    const QString tagStr;

private:
    void summitWithType(int type, const QString& pwdStr) override;

    SetPayPasswordView* paypwdView = nullptr;
};
