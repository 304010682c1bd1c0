#include "register/NewImageRegisterVC.h"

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

void NewImageRegisterVC::VerCodeWithSuccess(int iphoneStatus, const QString& userIphone)
{
    push(new NewRegisterVC(userIphone, iphoneStatus));
}
