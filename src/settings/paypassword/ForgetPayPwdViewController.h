#pragma once

#include "settings/SmsCodeFormVC.h"

/// The first proof for a forgotten pay password: a code sent to the user's mobile number.
class ForgetPayPwdViewController : public SmsCodeFormVC {
public:
    /// `tagStr` is the PayPasswordRoute whose proof comes second.
    explicit ForgetPayPwdViewController(const QString& tagStr);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void goToNextViewController();

    const QString tagStr;
};
