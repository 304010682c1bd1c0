#pragma once

#include "core/forms/FormVC.h"

/// The first step in changing the e-mail address: the current one, with the login password.
class VerifyEmailController : public FormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
};
