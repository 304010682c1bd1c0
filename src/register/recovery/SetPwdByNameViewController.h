#pragma once

#include "register/recovery/IdentityCheckVC.h"

/// Checks the legal name and the identity card's number.
class SetPwdByNameViewController : public IdentityCheckVC {
public:
    SetPwdByNameViewController();

    void viewDidLoad() override;
};
