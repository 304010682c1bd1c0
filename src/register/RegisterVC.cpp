/*
 * Takes the user from a mobile number to the next registration step, or from a chosen password to
 * being signed in. Loading the screen builds the form and sends a first request whose answer fills
 * the form's red packet line. Taps on the form come back through the delegate methods, which send
 * requests of their own, and requestDidFinished tells the answers apart by their business code.
 */
#include "register/RegisterVC.h"

#include "core/Routes.h"
#include "register/RegisterComfirmVC.h"
#include "register/models/RegisterModel.h"
#include "signin/models/LoginModel.h"

RegisterVC::RegisterVC(bool isFromLogin, int status, const QString& mobile)
    : m_isFromLogin(isFromLogin)
    , m_status(status)
    , m_mobile(mobile)
{
    // sendLogin reads this flag, so the password set here goes out without "password_repeat".
    repeatsPassword = false;
}

void RegisterVC::viewDidLoad()
{
    RegistrationBaseVC::viewDidLoad();
    if (!m_isFromLogin)
        navigationBar()->setLeftButton("zup_nav_return", "关闭", [this] { backClicked(); });
    m_form = addForm<RegisterView>(this, m_status, m_mobile);
    bussineDataService::sharedDataService().startHttpRequest({}, Api::Auth::isNeedCode, false, {}, true, this);
}

void RegisterVC::backClicked()
{
    m_isFromLogin ? pop() : dismiss();
}

void RegisterVC::registerViewDidClickNextStep(const QString& mobile)
{
    submit(Api::ShareBonus::loginOrRegister, {{"mobile", mobile}}, {});
}

void RegisterVC::tapLogin()
{
    push(routes().login());
}

void RegisterVC::UsersetPassiphone(const QString& mobile, const QString& password)
{
    sendLogin(Api::ShareBonus::setPassword, {mobile, password}, {});
}

void RegisterVC::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Auth::isNeedCode) {
        m_form->setRedPacketMsg(fromJson<LoginJudgeVertifyCodeMessage>(answer.backData).num);
    } else if (answer.busineCode == Api::ShareBonus::loginOrRegister) {
        const Text status = fromJson<MobileStatusModel>(answer.backData).status;
        // The number comes from the request that was answered, since the field could hold other
        // text by now.
        push(new RegisterComfirmVC(answer.params["mobile"], int(status.integer())));
    } else {
        // What remains is the answer to setPassword, for which sendLogin has already kept the
        // login that disposeUserInfo stores.
        disposeUserInfo(fromJson<RegisterModel>(answer.backData));
        popToRoot();
    }
}
