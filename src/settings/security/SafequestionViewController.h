#pragma once

#include "core/forms/FormVC.h"
#include "settings/security/SafeQuestionListViewController.h"

/// Sets the security question. A user who has one proves it first, on the same form.
class SafequestionViewController : public FormVC, private SafeQuestionListDelegate {
public:
    /// `biaoshi` is the user's "is_set_sqa".
    explicit SafequestionViewController(const Text& biaoshi);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void getSelectSQDataWithDic(const SecurityQuestion& question) override;
    /// Empties the form, and words it for the old question or the new one.
    void startStep();
    void requestCommit();

    Text biaoshi;
    QString question_no;
    FormRow* m_question = nullptr;
    FormRow* m_answer = nullptr;
    Button* commitBtn = nullptr;
};
