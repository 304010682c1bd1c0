#include "register/recovery/SetPwdViewController.h"

#include "core/network/PassCipher.h"

SetPwdViewController::SetPwdViewController(const QString& method)
    : m_method(method)
{
}

void SetPwdViewController::viewDidLoad()
{
    RecoveryBaseVC::viewDidLoad();
    setTitle("重置登录密码");
    m_password = addPasswordRow("zupPW", "登录密码(6-16位)", 50, 10);
    m_repeat = addPasswordRow("zupPW", "确认登录密码", 50);
    addButton("确定", {.margin = 20, .height = 50, .style = Styles::OrangeStyle}, [this] { confirmButtonClicked(); });
}

void SetPwdViewController::confirmButtonClicked()
{
    if (!m_password->require("请输入登录密码") || !m_repeat->require("请输入确认登录密码"))
        return;
    submit(Api::Password::setPassword,
           {{"set_type", m_method},
            {"password", PassCipher::encrypt(m_password->text())},
            {"password_repeat", PassCipher::encrypt(m_repeat->text())}},
           "正在验证中");
}

void SetPwdViewController::requestDidFinished(const Answer& answer)
{
    if (answer.MSG.isEmpty())
        popToRoot();
    else
        Alert::ask(this, {}, answer.MSG, {"确定"}, [this](int) { popToRoot(); });
}
