#pragma once

#include "register/NewRegisterActionUserView.h"
#include "register/NewRegisterView.h"
#include "register/RegistrationBaseVC.h"

/// The registration on one screen, for a number that the login screen found to have no password.
class NewRegisterVC : public RegistrationBaseVC, public NewRegisterDelegate, public ActionUserViewDelegate {
public:
    /// Without `isNeedCode` a slide check takes the place of the image code.
    NewRegisterVC(const QString& mobile, int status, bool isNeedCode = false);

    void viewDidLoad() override;
    /// Closes the login stack as a whole.
    void backClicked() override { closeStack(); }

    void SendWithPhoto() override;
    void SendWithSMS(const QString& imageCode) override;
    void NewRegisterWithUser(const QString& smsCode, const QString& password, const QString& referrerCode,
                             const QString& imageCode) override;
    void RegisterProtocol() override { showAgreement(); }

    void ActionUserWithSetPassword(const QString& mobile, const QString& password) override;
    void ClickWithProtocol() override { showAgreement(); }

    void requestDidFinished(const Answer& answer) override;

private:
    void TakeSendMsg();

    QString m_mobile;
    int m_status;
    bool m_isNeedCode;
    // The screen has one of the two.
    NewRegisterView* m_registerForm = nullptr;
    NewRegisterActionUserView* m_passwordForm = nullptr;
};
