#pragma once

#include "register/recovery/RecoveryBaseVC.h"

/// The last step of password recovery. It sets the new password and returns to the login screen, signed out.
class SetPwdViewController : public RecoveryBaseVC {
public:
    /// `method` is the check that the user has passed: "direct", "identity", "bank" or "sqa".
    explicit SetPwdViewController(const QString& method);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void confirmButtonClicked();

    QString m_method;
    FormRow* m_password = nullptr;
    FormRow* m_repeat = nullptr;
};
