#pragma once

#include "register/FormParts.h"

class SmsCodeButton;

class NewRegisterDelegate : public Listener {
public:
    /// The SMS code is wanted, and the form has no image code to offer.
    virtual void SendWithPhoto() = 0;
    virtual void SendWithSMS(const QString& imageCode) = 0;
    virtual void RegisterProtocol() = 0;
    virtual void NewRegisterWithUser(const QString& smsCode, const QString& password, const QString& referrerCode,
                                     const QString& imageCode) = 0;
};

/// The form that registers a new number on one screen.
class NewRegisterView : public View {
public:
    explicit NewRegisterView(bool needsImageCode);

    void resetGetCodeTimer();

    Guarded<NewRegisterDelegate> delegate;

private:
    void addSmsRow(View* page, const Anchor& top);
    void askForCode();
    void updateRegisterButton();
    void askForReferrer();
    void setReferrerCode(const QString& code);

    /// Null when no image code is needed.
    FormRow* m_imageCode = nullptr;
    FormRow* m_smsCode;
    FormRow* m_password;
    SmsCodeButton* m_getCodeButton;
    Label* m_referrerLine;
    Button* m_registerButton;
    QString m_referrerCode;
};
