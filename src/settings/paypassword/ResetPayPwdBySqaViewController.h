#pragma once

#include "core/forms/ProofFormVC.h"

/// The second proof for a forgotten pay password: the answer to the user's security question.
class ResetPayPwdBySqaViewController : public ProofFormVC {
public:
    ResetPayPwdBySqaViewController();

    void viewDidLoad() override;

private:
    void checkPassed(const Answer& answer) override;
};
