/*
 * Swaps in a form without the current-password field, since the opener supplies that password, and
 * leaves sending and the keychain update to ModifyPwdController in its login mode.
 */
#include "settings/security/ModifySecondViewController.h"

ModifySecondViewController::ModifySecondViewController(const QString& currentPassword)
    : ModifyPwdController(true)
    , m_currentPassword(currentPassword)
{
}

void ModifySecondViewController::createMainView()
{
    setTitle("重置登录密码");
    m_new = addPasswordRow("tyj_account_setting_loginpassword", "登录密码(6-16位)");
    m_confirmation = addPasswordRow("tyj_account_setting_loginpassword", "确认登录密码");
    addButton("确定", {.style = Styles::OrangeStyle}, [this] { requestCommit(m_currentPassword); });
}
