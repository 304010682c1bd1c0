/*
 * Shows one of two forms, picked by the status, and turns their delegate calls into requests.
 * NoPassword leads to the form that only sets a password; any other status leads to the full
 * registration. The answers of both come back to requestDidFinished(), which tells them apart by
 * request and by which form exists.
 */
#include "register/NewRegisterVC.h"

#include "register/SlideCheckView.h"
#include "signin/models/LoginModel.h"

NewRegisterVC::NewRegisterVC(const QString& mobile, int status, bool isNeedCode)
    : m_mobile(mobile)
    , m_status(status)
    , m_isNeedCode(isNeedCode)
{
}

void NewRegisterVC::viewDidLoad()
{
    RegistrationBaseVC::viewDidLoad();
    if (m_status == MobileStatusModel::NoPassword)
        m_passwordForm = addForm<NewRegisterActionUserView>(this, m_mobile);
    else
        m_registerForm = addForm<NewRegisterView>(this, m_isNeedCode);
}

void NewRegisterVC::SendWithPhoto()
{
    // The code is requested from the slide check's callback, not here. This path sends the number
    // alone, while SendWithSMS() sends the image code with it to another endpoint.
    appWindow()->add<SlideCheckView>([this] { TakeSendMsg(); })->endWith(this);
}

void NewRegisterVC::TakeSendMsg()
{
    sendCodeRequest(Api::ShareBonus::getMobileCodeActiveNew, {{"mobile", m_mobile}});
}

void NewRegisterVC::SendWithSMS(const QString& imageCode)
{
    sendCodeRequest(Api::Auth::getMobileCodeRegister, {{"mobile", m_mobile}, {"vcode", imageCode}});
}

void NewRegisterVC::NewRegisterWithUser(const QString& smsCode, const QString& password, const QString& referrerCode,
                                        const QString& imageCode)
{
    Params params = codeFields(smsCode, referrerCode);
    // Sent in either case; the form passes an empty text when it has no image code row.
    params["ImageCode"] = imageCode;
    sendLogin(Api::ShareBonus::register_, {m_mobile, password}, params, "正在注册中...");
}

void NewRegisterVC::ActionUserWithSetPassword(const QString& mobile, const QString& password)
{
    if (password.isEmpty())
        Alert::tell({}, "密码不能为空");
    else
        sendLogin(Api::ShareBonus::setPasswordNew, {mobile, password}, {});
}

void NewRegisterVC::requestDidFinished(const Answer& answer)
{
    // Tested first, because a code answer must only start the countdown and not complete anything.
    // Code requests come from the registration form's callbacks, so m_registerForm is set here.
    if (isCodeRequest(answer))
        m_registerForm->resetGetCodeTimer();
    else if (m_registerForm)
        completeRegistration(answer, m_registerForm);
    else
        completeRegistration(answer, m_passwordForm);
}
