#pragma once

#include "register/recovery/RecoveryBaseVC.h"

/// A simpler first screen of password recovery. It only leads on to ForgetPwdViewController, which starts empty.
class ForgetPwdView : public RecoveryBaseVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
};
