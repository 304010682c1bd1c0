#pragma once

#include "settings/SettingsFormVC.h"

/// Changes the pay password for a user who knows the old one.
class ResetPayPwdByOldViewController : public SettingsFormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    FormRow* addDigitsRow(const QString& placeholder);
    void confirmButtonClicked();

    FormRow* m_old = nullptr;
    FormRow* m_new = nullptr;
    FormRow* m_again = nullptr;
};
