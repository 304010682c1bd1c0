#pragma once

#include "register/RegisterComfirmView.h"
#include "register/RegistrationBaseVC.h"

/// The second registration step: it registers a new number, or sets the password of a known one.
class RegisterComfirmVC : public RegistrationBaseVC, public RegisterComfirmViewDelegate {
public:
    RegisterComfirmVC(const QString& mobile, int status);

    void viewDidLoad() override;

    void registerComfirmDidSendSMSCode(const QString& imageCode) override;
    void registerComfirmDidClicked(const QString& vertifyCode, const QString& loginPwd, const QString& refferCode,
                                   bool isAgree) override;
    void registerProtocolClicked() override { showAgreement(); }

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override;

private:
    QString m_mobile;
    int m_status;
    RegisterComfirmView* m_form = nullptr;
};
