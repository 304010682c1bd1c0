#pragma once

#include "register/recovery/IdentityCheckVC.h"

/// Checks a bound bank card and its holder's identity number.
class SetPwdByCardViewController : public IdentityCheckVC {
public:
    SetPwdByCardViewController();

    void viewDidLoad() override;
};
