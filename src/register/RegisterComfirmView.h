#pragma once

#include "register/FormParts.h"

class SmsCodeButton;

class RegisterComfirmViewDelegate : public Listener {
public:
    virtual void registerComfirmDidClicked(const QString& vertifyCode, const QString& loginPwd,
                                           const QString& refferCode, bool isAgree) = 0;
    virtual void registerComfirmDidSendSMSCode(const QString& imageCode) = 0;
    virtual void registerProtocolClicked() = 0;
};

/// The form of the second registration step: captcha, SMS code, password, referrer and agreement.
class RegisterComfirmView : public View {
public:
    /// A number that the service knows already cannot name a referrer.
    explicit RegisterComfirmView(int status);

    void resetGetCodeTimer();
    void dynamicGetValiCode();

    Guarded<RegisterComfirmViewDelegate> delegate;

private:
    FormRow* addCodeRows(View* page);
    void addReferrerRows(View* page, View* above);
    void showRefferTextField(bool shows);

    VertifyCodeView* m_captcha;
    SmsCodeButton* m_getCodeButton;
    FormRow* m_referrer;
    Label* m_referrerToggle;
    Button* m_doneButton;
};
