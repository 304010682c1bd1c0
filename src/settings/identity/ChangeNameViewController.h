#pragma once

#include "settings/SettingsFormVC.h"

/// Replaces the user name, which the service allows once.
class ChangeNameViewController : public SettingsFormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
};
