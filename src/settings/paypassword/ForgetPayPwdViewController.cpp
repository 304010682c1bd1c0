/*
 * Checks a code sent to the user's mobile, then opens the page for the second proof. Both the
 * request for a code and the check of the entered one are answered in requestDidFinished(). The
 * route given at construction decides which page follows.
 */
#include "settings/paypassword/ForgetPayPwdViewController.h"

#include "settings/paypassword/ResetPayPwdByNameViewController.h"
#include "settings/paypassword/ResetPayPwdBySqaViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"

ForgetPayPwdViewController::ForgetPayPwdViewController(const QString& tagStr)
    : tagStr(tagStr)
{
}

void ForgetPayPwdViewController::viewDidLoad()
{
    SmsCodeFormVC::viewDidLoad();
    setTitle("手机验证");
    view()->setBackgroundColor(Qt::white);
    addCodeRow(15, "%1秒", QColor("#FD9E13"), [this] { ask(Api::PayPassword::getMobileCode); });
    addButton("下一步", {.margin = 10, .height = 50}, [this] {
        if (m_code->require("请输入手机动态码"))
            submit(Api::PayPassword::checkMobileCode, {{"code", m_code->text()}});
    });
}

void ForgetPayPwdViewController::requestDidFinished(const Answer& answer)
{
    // The business code tells the two answers apart; without this test, a code merely being sent
    // would already lead to the next page.
    if (answer.busineCode == Api::PayPassword::getMobileCode)
        codeWasSent(answer);
    else
        goToNextViewController();
}

void ForgetPayPwdViewController::goToNextViewController()
{
    // A tag that matches neither route leaves the user on this page.
    if (tagStr == PayPasswordRoute::identity)
        push(new ResetPayPwdByNameViewController);
    else if (tagStr == PayPasswordRoute::question)
        push(new ResetPayPwdBySqaViewController);
}
