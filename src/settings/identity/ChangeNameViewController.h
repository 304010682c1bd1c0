#pragma once

#include "core/forms/FormVC.h"

/// Replaces the user name, which the service allows once.
class ChangeNameViewController : public FormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
};
