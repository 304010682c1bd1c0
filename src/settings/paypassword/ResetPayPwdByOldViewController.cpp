/*
 * Changes the pay password in a single request that carries the old password, the new one and its
 * repetition. The three rows are built alike by addDigitsRow(), and confirmButtonClicked() submits
 * once none is missing. After a successful answer the page shows the server's message and closes.
 */
#include "settings/paypassword/ResetPayPwdByOldViewController.h"

#include "core/network/PassCipher.h"
#include "invest/pay/PayPasswordBoxes.h"

void ResetPayPwdByOldViewController::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle("修改支付密码");
    m_old = addDigitsRow("旧支付密码");
    m_new = addDigitsRow("输入6位数新密码");
    m_again = addDigitsRow("确认支付密码");
    addButton("确认", {.gap = 20, .margin = 10, .height = 50}, [this] { confirmButtonClicked(); });
}

FormRow* ResetPayPwdByOldViewController::addDigitsRow(const QString& placeholder)
{
    FormRow* row = addPasswordRow("tyj_account_setting_loginpassword", placeholder);
    row->field()->setKeyboard(TextField::Keyboard::Digits);
    // Judges the text as it would be after the edit, so a paste that is too long is refused as a
    // whole.
    row->field()->shouldChange = [](const QString& text) { return text.size() <= PayPasswordBoxes::length; };
    return row;
}

void ResetPayPwdByOldViewController::confirmButtonClicked()
{
    // The || stops at the first row that fails, so the user sees one message at a time, in the
    // order of the rows.
    if (!m_old->require("请输入旧支付密码") || !m_new->require("请输入新支付密码")
        || !m_again->require("请输入确认支付密码"))
        return;
    submit(Api::PayPassword::setPassword,
           {{"set_type", "oldpasswd"},
            {"password_old", PassCipher::encrypt(m_old->text())},
            {"password", PassCipher::encrypt(m_new->text())},
            {"password_repeat", PassCipher::encrypt(m_again->text())}});
}

void ResetPayPwdByOldViewController::requestDidFinished(const Answer& answer)
{
    showMessageOf(answer);
    pop();
}
