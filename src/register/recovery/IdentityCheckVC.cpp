/*
 * Passes the check's URL to the proof form and opens the password screen once that check has
 * succeeded.
 */
#include "register/recovery/IdentityCheckVC.h"

#include "register/recovery/SetPwdViewController.h"

IdentityCheckVC::IdentityCheckVC(const QString& checkUrl, const QString& method)
    : ProofFormVC(checkUrl, "正在验证身份信息中...")
    , m_method(method)
{
    setTitle("忘记密码");
}

void IdentityCheckVC::checkPassed(const Answer&)
{
    push(new SetPwdViewController(m_method));
}
