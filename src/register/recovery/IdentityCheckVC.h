#pragma once

#include "core/forms/ProofFormVC.h"

/// A proof after which the user may choose a new login password.
class IdentityCheckVC : public ProofFormVC {
protected:
    /// `method` names the check to the request that sets the password.
    IdentityCheckVC(const QString& checkUrl, const QString& method);

private:
    void checkPassed(const Answer& answer) override;

    const QString m_method;
};
