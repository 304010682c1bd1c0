#pragma once

#include "register/models/LoginGetQuestionModel.h"
#include "register/recovery/IdentityCheckVC.h"

/// Checks the answer to the user's security question.
class SetPwdByQuestionViewController : public IdentityCheckVC {
public:
    SetPwdByQuestionViewController();

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void sendGetLoginQuestionMessage();
    void clickVerifyButton() override;

    LoginGetQuestionModel m_question;
    Label* m_questionLabel = nullptr;
};
