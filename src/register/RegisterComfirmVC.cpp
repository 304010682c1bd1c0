/*
 * Drives the second registration step: it builds the form, checks what was entered and sends the
 * requests for the SMS code and for completion. m_status picks the endpoint in both cases, so that
 * a number with status NoPassword gets a password set and not a second registration. Successful
 * and failed answers return to the form as a countdown or a new captcha.
 */
#include "register/RegisterComfirmVC.h"

#include "signin/models/LoginModel.h"
#include "ui/YCCustomAlertView.h"

namespace {

void tell(const QString& text, YCCustomAlertView::Icon icon = YCCustomAlertView::Icon::Notice)
{
    YCCustomAlertView::tell(icon, {text, 12, YCCustomAlertView::darkText});
}

} // namespace

RegisterComfirmVC::RegisterComfirmVC(const QString& mobile, int status)
    : m_mobile(mobile)
    , m_status(status)
{
}

void RegisterComfirmVC::viewDidLoad()
{
    RegistrationBaseVC::viewDidLoad();
    m_form = addForm<RegisterComfirmView>(this, m_status);
}

void RegisterComfirmVC::registerComfirmDidSendSMSCode(const QString& imageCode)
{
    const Params params{{"mobile", m_mobile}, {"vcode", imageCode}};
    // The parameters are the same for both statuses; only the endpoint differs. Any other status
    // sends no request.
    if (m_status == MobileStatusModel::NoPassword)
        sendCodeRequest(Api::ShareBonus::getMobileCodeActive, params);
    else if (m_status == MobileStatusModel::Unknown)
        sendCodeRequest(Api::Auth::getMobileCodeRegister, params);
}

void RegisterComfirmVC::registerComfirmDidClicked(const QString& vertifyCode, const QString& loginPwd,
                                                  const QString& refferCode, bool isAgree)
{
    // The checks stop at the first failure, so one alert shows at a time: with password and code
    // both empty, only the password is asked for.
    if (loginPwd.isEmpty())
        return tell("请输入登录密码");
    if (vertifyCode.isEmpty())
        return tell("请输入手机动态码");
    if (!isAgree)
        return tell("请选择同意注册协议，才能进行下一步操作");
    sendLogin(m_status == MobileStatusModel::NoPassword ? Api::ShareBonus::setPassword : Api::ShareBonus::register_,
              {m_mobile, loginPwd}, codeFields(vertifyCode, refferCode), "正在注册中...");
}

void RegisterComfirmVC::requestDidFinished(const Answer& answer)
{
    // What isn't a code answer belongs to sendLogin() and ends the registration; only a code
    // answer starts the countdown.
    if (!isCodeRequest(answer))
        return completeRegistration(answer, m_form);
    m_form->resetGetCodeTimer();
    showMessageOf(answer);
}

void RegisterComfirmVC::requestFailed(const Answer& answer)
{
    if (!answer.wasReceived)
        return;
    if (!answer.MSG.isEmpty())
        tell(answer.MSG, YCCustomAlertView::Icon::Error);
    // A failed registration keeps the current captcha. Failures of the other requests, setting a
    // password among them, load a new picture.
    if (answer.busineCode != Api::ShareBonus::register_)
        m_form->dynamicGetValiCode();
}
