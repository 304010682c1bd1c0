#pragma once

#include "register/recovery/RecoveryBaseVC.h"

class SmsCodeButton;
class VertifyCodeView;
struct ForgetPwdFirstModel;

/// The first step of password recovery: the user proves by an SMS code that the number is theirs.
class ForgetPwdViewController : public RecoveryBaseVC {
public:
    void viewDidLoad() override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    void onGetCodeButtonDown();
    void clickNextButton();
    void openNextStep(const ForgetPwdFirstModel& account);

    FormRow* m_mobile = nullptr;
    FormRow* m_imageCode = nullptr;
    FormRow* m_smsCode = nullptr;
    VertifyCodeView* m_captcha = nullptr;
    SmsCodeButton* m_getCodeButton = nullptr;
};
