/*
 * Builds a proof form around a security question, to be judged by checkSQA; the question is
 * fetched by a separate request.
 */
#include "register/recovery/SetPwdByQuestionViewController.h"

SetPwdByQuestionViewController::SetPwdByQuestionViewController()
    : IdentityCheckVC(Api::Password::checkSQA, "sqa")
{
}

void SetPwdByQuestionViewController::viewDidLoad()
{
    IdentityCheckVC::viewDidLoad();
    view()->setBackgroundColor(Colors::greyF0);
    addQuestionEntry([this] { sendGetLoginQuestionMessage(); });
    addVerifyButton({.gap = 25, .margin = 10, .style = Styles::OrangeStyle});
}

void SetPwdByQuestionViewController::sendGetLoginQuestionMessage()
{
    // No field says whose question is wanted, since the session tells the service.
    submit(Api::Password::getUserSqa, {}, "获取安保问题中...");
}
