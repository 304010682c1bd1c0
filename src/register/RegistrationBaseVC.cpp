/*
 * Holds the requests and the closing steps that the registration screens have in common. sendLogin
 * keeps the login in m_login until the answer arrives, and disposeUserInfo stores that copy, so a
 * subclass has to send before it disposes. completeRegistration builds on this and, if trial money
 * came, shows the success page, whose button leads to GoView. closeStack and viewWillAppear decide
 * which screens go away at the end.
 */
#include "register/RegistrationBaseVC.h"

#include "Tools/BaseTools/Tools.h"
#include "core/AppDelegate.h"
#include "core/AppDelegateRequestManager.h"
#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/NumberOfNotificationsManager.h"
#include "core/Routes.h"
#include "core/network/PassCipher.h"
#include "core/web/ZUPWebViewController.h"
#include "platform/OutsideServices.h"
#include "register/models/RegisterModel.h"

void RegistrationBaseVC::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle("完成注册");
}

void RegistrationBaseVC::viewWillAppear(bool animated)
{
    FormVC::viewWillAppear(animated);
    // The exchange yields the old flag: false on the first appearance, true on each later one.
    const bool isBack = std::exchange(m_hasAppeared, true);
    BusinessTypeManager& flows = BusinessTypeManager::sharedBusinessManager();
    if (flows.fetchCurrentType() != Flow::fromRechargeToLogin)
        return;
    // Over the login screen, that screen ends the flow and closes in turn. On a first appearance the value is left
    // over from an earlier screen.
    if (!isBack || !coversLogin)
        flows.injectCurrentType({});
    // Reached only while the recharge flow is the current type, so an ordinary return, such as
    // from the agreement page, leaves this screen open.
    if (isBack)
        dismiss(false);
}

void RegistrationBaseVC::GoView()
{
    push(routes().trialMoney(true), false);
}

void RegistrationBaseVC::sendCodeRequest(const QString& url, const Params& params)
{
    submit(url, params, "正在获取动态码中...");
}

void RegistrationBaseVC::sendLogin(const QString& url, const Keychain::Login& login, Params params,
                                   const QString& HUDText)
{
    // A second tap would otherwise overwrite m_login while the first answer is still due, and
    // disposeUserInfo would then store a login other than the one registered.
    if (bussineDataService::isUnderWay(url, this))
        return;
    m_login = login;
    // Encrypted once, so that both password fields carry the same text.
    const QString encrypted = PassCipher::encrypt(login.password);
    params.insert({{"mobile", login.account}, {"password", encrypted}, {"deviceid", Tools::getIdfa()}});
    if (repeatsPassword)
        params["password_repeat"] = encrypted;
    submit(url, params, HUDText);
}

Params RegistrationBaseVC::codeFields(const QString& smsCode, const QString& referrerCode)
{
    Params params{{"code", smsCode}};
    // Without a referrer the field is left out altogether rather than sent empty.
    if (!referrerCode.isEmpty())
        params["hongbaoCode"] = referrerCode;
    return params;
}

bool RegistrationBaseVC::isCodeRequest(const Answer& answer)
{
    // Callers choose the URL for sendCodeRequest, so the answer to a code request may carry any of
    // these three codes.
    return answer.busineCode == Api::Auth::getMobileCodeRegister
        || answer.busineCode == Api::ShareBonus::getMobileCodeActive
        || answer.busineCode == Api::ShareBonus::getMobileCodeActiveNew;
}

void RegistrationBaseVC::disposeUserInfo(const RegisterModel& model)
{
    env().keychain->setLogin(m_login);
    defaults().set(Keys::uid, toJson(model.uid));
    defaults().set(Keys::accountName, toJson(model.uname));
    defaults().set(Keys::accountLogin, true);
    defaults().set(Keys::loginOutActive, false);
    // Values kept from an earlier user would otherwise be read as the new user's.
    for (const char* key : {Keys::isNew, Keys::isPayCodeSet, Keys::userIsKvp, Keys::isAuthId, Keys::identityNo})
        defaults().remove(key);
    NumberOfNotificationsManager::shareNumberOfNotificationsManager().removeAcountPoint();

    // The report carries the stored account name, so it comes last.
    outside().attribution->record("register", m_login.account);
    AppDelegateRequestManager::shareAppRequestManager().getAppSourceAndAction("register");
}

void RegistrationBaseVC::completeRegistration(const Answer& answer, View* form)
{
    const auto model = fromJson<RegisterModel>(answer.backData);
    disposeUserInfo(model);
    // closeStack reads this flag, so it has to be set before the early return below.
    m_hasRegistered = true;
    AppDelegate::shared().appRequestManager().uploadNotification();
    appWindow()->endEditing();
    if (!model.money.isPresent())
        return closeStack();
    // The form is hidden rather than removed, so pointers to its parts stay valid beneath the
    // success page.
    form->hide();
    auto* page = view()->add<SuccessView>(model.money);
    page->pin().fill();
    page->delegat = this;
}

void RegistrationBaseVC::closeStack()
{
    // A signed-in user has nothing left to do on the login screen.
    ViewController* login = presentingViewController();
    // Dismissing from the screen beneath the login screen closes the login screen and this stack
    // together. If nothing lies beneath the login screen, only this stack is closed.
    if (m_hasRegistered && coversLogin && login && login->presentingViewController())
        return login->presentingViewController()->dismiss();
    dismiss();
}

void RegistrationBaseVC::showAgreement()
{
    push(new ZUPWebViewController("协议", Agreement::registration));
}
