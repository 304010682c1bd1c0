/*
 * Has the user's name entries checked by the server through ProofFormVC. When the check passes, it
 * shows the answer's message and opens the page that sets the new password, naming the identity
 * route.
 */
#include "settings/paypassword/ResetPayPwdByNameViewController.h"

#include "settings/paypassword/SetPayPasswordViewController.h"

ResetPayPwdByNameViewController::ResetPayPwdByNameViewController()
    : ProofFormVC(Api::PayPassword::checkIdentity, "正在请求...")
{
}

void ResetPayPwdByNameViewController::viewDidLoad()
{
    ProofFormVC::viewDidLoad();
    setTitle("重置手机支付密码");
    addNameEntries();
    addVerifyButton({.gap = 20, .margin = 10});
}

void ResetPayPwdByNameViewController::checkPassed(const Answer& answer)
{
    showMessageOf(answer);
    push(new SetPayPasswordViewController(false, PayPasswordRoute::identity));
}
