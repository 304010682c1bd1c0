#pragma once

#include "register/NewImageRegister.h"
#include "register/RegistrationBaseVC.h"

/// A slide check in front of the one-screen registration. Present it as the root of a stack.
class NewImageRegisterVC : public RegistrationBaseVC, public NewImageRegisterDelegate {
public:
    NewImageRegisterVC(const QString& mobile, int status);

    void viewDidLoad() override;
    void backClicked() override { dismiss(); }

    void VerCodeWithSuccess(int iphoneStatus, const QString& userIphone) override;

private:
    QString m_mobile;
    int m_status;
};
