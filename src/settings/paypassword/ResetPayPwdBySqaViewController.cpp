/*
 * Has the answer to the user's security question checked by the server through ProofFormVC. The
 * question is requested by the callback given to addQuestionEntry(); a passed check opens the page
 * that sets the new password.
 */
#include "settings/paypassword/ResetPayPwdBySqaViewController.h"

#include "settings/paypassword/SetPayPasswordViewController.h"

ResetPayPwdBySqaViewController::ResetPayPwdBySqaViewController()
    : ProofFormVC(Api::PayPassword::checkSQA, "正在请求...")
{
}

void ResetPayPwdBySqaViewController::viewDidLoad()
{
    ProofFormVC::viewDidLoad();
    setTitle("重置手机支付密码");
    addQuestionEntry([this] { ask(Api::PayPassword::getUserSqa); });
    addVerifyButton({.gap = 25, .margin = 10});
}

void ResetPayPwdBySqaViewController::checkPassed(const Answer& answer)
{
    showMessageOf(answer);
    push(new SetPayPasswordViewController(false, PayPasswordRoute::question));
}
