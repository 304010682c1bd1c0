#pragma once

#include "register/recovery/IdentityCheckVC.h"

/// Checks the answer to the user's security question.
class SetPwdByQuestionViewController : public IdentityCheckVC {
public:
    SetPwdByQuestionViewController();

    void viewDidLoad() override;

private:
    void sendGetLoginQuestionMessage();
};
