/*
 * Hosts the slide check and, when the check reports success, pushes the one-screen registration
 * with the number and status it hands back.
 */
#include "register/NewImageRegisterVC.h"

#include "register/NewRegisterVC.h"

NewImageRegisterVC::NewImageRegisterVC(const QString& mobile, int status)
    : m_mobile(mobile)
    , m_status(status)
{
    coversLogin = true; // the login screen presents the check
}

void NewImageRegisterVC::viewDidLoad()
{
    RegistrationBaseVC::viewDidLoad();
    setTitle("验证码");
    addForm<NewImageRegister>(this, m_mobile, m_status);
}

void NewImageRegisterVC::VerCodeWithSuccess(int iphoneStatus, const QString& userIphone)
{
    auto* registration = new NewRegisterVC(userIphone, iphoneStatus);
    // The constructor doesn't take this flag, so it is copied before the push.
    registration->coversLogin = coversLogin;
    push(registration);
}
