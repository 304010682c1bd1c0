#include "register/NewImageRegisterVC.h"

#include "core/BusinessTypeManager.h"
#include "register/NewRegisterVC.h"

NewImageRegisterVC::NewImageRegisterVC(const QString& mobile, int status)
    : m_mobile(mobile)
    , m_status(status)
{
}

void NewImageRegisterVC::viewDidLoad()
{
    RegistrationBaseVC::viewDidLoad();
    setTitle("验证码");
    addForm<NewImageRegister>(this, m_mobile, m_status);
}

void NewImageRegisterVC::viewWillAppear(bool animated)
{
    // The flow is left for the screen that presented the check, which closes in turn.
    const bool isBack = std::exchange(m_hasAppeared, true);
    if (isBack && BusinessTypeManager::sharedBusinessManager().fetchCurrentType() == Flow::fromRechargeToLogin
        && presentingViewController()) {
        FormVC::viewWillAppear(animated);
        return dismiss(false);
    }
    RegistrationBaseVC::viewWillAppear(animated);
}

void NewImageRegisterVC::VerCodeWithSuccess(int iphoneStatus, const QString& userIphone)
{
    auto* registration = new NewRegisterVC(userIphone, iphoneStatus);
    registration->coversLogin = true; // the login screen presents the check
    push(registration);
}
