#pragma once

#include "settings/SettingsFormVC.h"

/// The second proof for a forgotten pay password: the user's legal name and identity card number.
class ResetPayPwdByNameViewController : public SettingsFormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
};
