#pragma once

#include "settings/security/ModifyPwdController.h"

/// The login-password change for an opener that has asked for the current password already.
class ModifySecondViewController : public ModifyPwdController {
public:
    explicit ModifySecondViewController(const QString& currentPassword);

private:
    void createMainView() override;

    const QString m_currentPassword;
};
