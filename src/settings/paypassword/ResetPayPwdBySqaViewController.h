#pragma once

#include "settings/SettingsFormVC.h"

/// The second proof for a forgotten pay password: the answer to the user's security question.
class ResetPayPwdBySqaViewController : public SettingsFormVC {
public:
    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void requestForQuestion() { ask(Api::PayPassword::getUserSqa); }
    void clickVerifyButton();

    /// The question's id; empty until it has arrived.
    QString codeNum;
    Label* questionLable = nullptr;
    FormRow* m_answer = nullptr;
};
