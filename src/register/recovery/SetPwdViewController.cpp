#include "register/recovery/SetPwdViewController.h"

#include "core/network/PassCipher.h"
#include "ui/ButtonStyles.h"

SetPwdViewController::SetPwdViewController(const QString& method)
    : m_method(method)
{
}

void SetPwdViewController::viewDidLoad()
{
    RecoveryBaseVC::viewDidLoad();
    setTitle("重置登录密码");
    m_password = FormParts::addPasswordRow(view(), "zupPW", "登录密码(6-16位)");
    m_password->pin().top(10);
    m_repeat = FormParts::addPasswordRow(view(), "zupPW", "确认登录密码");
    m_repeat->pin().below(m_password, 15);
    addButton("确定", Styles::OrangeStyle, [this] { confirmButtonClicked(); })->pin().below(m_repeat, 15);
}

void SetPwdViewController::confirmButtonClicked()
{
    if (!m_password->require("请输入登录密码") || !m_repeat->require("请输入确认登录密码"))
        return;
    send(Api::Password::setPassword,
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
