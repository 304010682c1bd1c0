#pragma once

#include "register/RegisterView.h"
#include "register/RegistrationBaseVC.h"

/// The first of the two registration steps: it finds out what the service knows of a mobile number.
class RegisterVC : public RegistrationBaseVC, public RegisterViewDelegate {
public:
    /// `isFromLogin`: pushed on the login screen's stack, rather than presented as the root of its own.
    explicit RegisterVC(bool isFromLogin = false, int status = 0, const QString& mobile = {});

    void viewDidLoad() override;
    void backClicked() override;
    /// Leads a user who has an account to the login screen.
    void tapLogin();

    void registerViewDidClickNextStep(const QString& mobile) override;
    void UsersetPassiphone(const QString& mobile, const QString& password) override;
    void registerProtocolWithClicked() override { showAgreement(); }

    void requestDidFinished(const Answer& answer) override;

private:
    bool m_isFromLogin;
    int m_status;
    QString m_mobile;
    RegisterView* m_form = nullptr;
};
