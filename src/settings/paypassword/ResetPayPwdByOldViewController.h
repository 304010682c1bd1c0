#pragma once

#include "core/forms/FormVC.h"

/// Changes the pay password for a user who knows the old one.
class ResetPayPwdByOldViewController : public FormVC {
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
