/*
 * Gathers a number, a captcha and an SMS code on one form and sends two requests from it: one to
 * have the code sent, one to check it. requestDidFinished tells the answers apart: a sent code
 * starts the button's countdown, and a passed check opens the next screen according to the
 * identity data the account holds. Failures of either request show their message.
 */
#include "register/recovery/ForgetPwdViewController.h"

#include "register/FormParts.h"
#include "register/models/ForgetPwdFirstModel.h"
#include "register/recovery/SetPwdListViewController.h"
#include "register/recovery/SetPwdViewController.h"
#include "signin/VertifyCodeView.h"
#include "ui/SmsCodeButton.h"

void ForgetPwdViewController::viewDidLoad()
{
    RecoveryBaseVC::viewDidLoad();
    navigationBar()->setLeftButton("zup_nav_return", "返回", [this] { backClicked(); });
    // Scales with the screen: 10 on a height of 480, 15 on 720.
    const qreal gap = 10 * screenHeight() / 480;

    m_mobile = addRow("zupIphone", "请输入手机号", 50, gap);
    m_mobile->field()->setKeyboard(TextField::Keyboard::Digits);

    m_imageCode = addRow("zupVer", "请输入验证码", 50, gap);
    m_captcha = FormParts::addCaptcha(m_imageCode);

    m_smsCode = addRow("zupactionPW", "请输入动态码", 50, gap);
    m_smsCode->field()->setKeyboard(TextField::Keyboard::Digits);
    m_getCodeButton =
        m_smsCode->addTrailing<SmsCodeButton>(120, SmsCodeButton::Looks{.ready = {"免费获取", Colors::orange}}, 16);
    m_getCodeButton->onTap = [this] { onGetCodeButtonDown(); };

    addButton("确定", {.gap = 30, .margin = 20, .height = 50, .style = Styles::OrangeStyle},
              [this] { clickNextButton(); });
}

void ForgetPwdViewController::onGetCodeButtonDown()
{
    if (m_imageCode->require("请输入验证码"))
        submit(Api::Password::getMobileCode, {{"mobile", m_mobile->text()}, {"vcode", m_imageCode->text()}},
               "获取动态码中...");
}

void ForgetPwdViewController::clickNextButton()
{
    // The && stops at the first row that fails, so a missing number is dealt with before a missing
    // code.
    if (m_mobile->require("请输入手机号码") && m_smsCode->require("请输入手机动态码"))
        submit(Api::Password::checkMobile, {{"mobile", m_mobile->text()}, {"code", m_smsCode->text()}},
               "正在验证中...");
}

void ForgetPwdViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Password::checkMobile)
        return openNextStep(fromJson<ForgetPwdFirstModel>(answer.backData));
    // Only the code request is left here. The countdown therefore starts when the service has
    // accepted the request, not at the tap.
    m_getCodeButton->startCountdown();
    showMessageOf(answer);
}

void ForgetPwdViewController::requestFailed(const Answer& answer)
{
    showMessageOf(answer);
    // The captcha is asked for a new code only when the service answered with a refusal. If no
    // answer arrived, the present one stays.
    if (answer.wasReceived && answer.busineCode == Api::Password::getMobileCode)
        m_captcha->dynamicGetFirstCode();
}

void ForgetPwdViewController::openNextStep(const ForgetPwdFirstModel& account)
{
    // The order sets the precedence, and one route is offered at most: an account with both
    // is_id_auth and is_binding_bank set gets the name check alone. An account with none of the
    // three goes straight to choosing a password, with "direct" as the method.
    if (account.is_id_auth)
        push(new SetPwdListViewController({SetPwdListViewController::byName}));
    else if (account.is_sqa)
        push(new SetPwdListViewController({SetPwdListViewController::byQuestion}));
    else if (account.is_binding_bank)
        push(new SetPwdListViewController({SetPwdListViewController::byCard}));
    else
        push(new SetPwdViewController("direct"));
}
