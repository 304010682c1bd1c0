/*
 * Walks through registration and password recovery from the login screen, taking captchas and SMS
 * codes from the sandbox's world as a user would read them.
 */
#include "support/RegistrationSteps.h"

namespace {

void openLogin()
{
    launch();
    tap("账户");
}

} // namespace

void openSecondRegistrationStep(const QString& mobile)
{
    openLogin();
    tap("注册新账户");
    type("请输入手机号", mobile);
    tap("下一步");
}

void openPhoneRegistration(const QString& mobile)
{
    openLogin();
    tap("手机号登录");
    type("请输入手机号", mobile);
    tap("下一步");
}

void proveMobileForRecovery(const QString& mobile)
{
    openLogin();
    tap("账号登录");
    tap("忘记密码");
    type("请输入手机号", mobile);
    type("请输入验证码", world().lastCaptcha);
    tap("免费获取");
    tap("确定");
    // Read only now, after the request above, because an earlier value would not be the code just
    // sent.
    type("请输入动态码", world().lastSmsCode);
    tap("确定");
}

void fillSecondRegistrationStep(const QString& password)
{
    // The captcha comes first, since the request for the SMS code follows from it.
    type("请输入验证码", world().lastCaptcha);
    tap("免费获取动态码");
    tap("确定");
    type("请输入动态码", world().lastSmsCode);
    type("6位以上", password);
}

void slideKnob(qreal by)
{
    drag(findView("滑块"), {by, 0});
}
