#pragma once

#include "core/forms/ProofFormVC.h"

/// The second proof for a forgotten pay password: the user's legal name and identity card number.
class ResetPayPwdByNameViewController : public ProofFormVC {
public:
    ResetPayPwdByNameViewController();

    void viewDidLoad() override;

private:
    void checkPassed(const Answer& answer) override;
};
