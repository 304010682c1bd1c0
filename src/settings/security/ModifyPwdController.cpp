/*
 * Collects the current password and a new one twice, and submits them encrypted. `bloginView`
 * picks the title and the service call, and decides whether the keychain is touched afterwards. A
 * subclass may replace createMainView, but has to set m_new and m_confirmation, which
 * requestCommit reads.
 */
#include "settings/security/ModifyPwdController.h"

#include "core/network/PassCipher.h"

ModifyPwdController::ModifyPwdController(bool bloginView)
    : bloginView(bloginView)
{
}

void ModifyPwdController::viewDidLoad()
{
    FormVC::viewDidLoad();
    // Called here and not in the constructor, where a subclass's override would not yet be
    // reached.
    createMainView();
    popOnRightSwipe();
}

void ModifyPwdController::createMainView()
{
    setTitle(bloginView ? "登录密码管理" : "支付密码");
    const auto addField = [this](const QString& placeholder) {
        FormRow* row = addPasswordRow({}, placeholder, 45, 10);
        row->pin().fillX(15);
        return row;
    };
    FormRow* current = addField("当前密码");
    m_new = addField("新密码");
    m_confirmation = addField("确认新密码");
    addButton("确认", {.gap = 110, .fontSize = 16, .style = Styles::OrangeStyle}, [=, this] {
        if (current->require("请输入当前密码!"))
            requestCommit(current->text());
    });
}

void ModifyPwdController::requestCommit(const QString& currentPassword)
{
    if (!m_new->require("请输入新密码!") || !m_confirmation->require("请确认新密码!"))
        return;
    // Kept apart from the field, whose text may have changed by the time the answer arrives.
    m_sentPassword = m_new->text();
    submit(bloginView ? Api::User::updatePwd : Api::User::updatePayPwd,
           {{"oldPwd", PassCipher::encrypt(currentPassword)},
            {"pwd1", PassCipher::encrypt(m_sentPassword)},
            {"pwd2", PassCipher::encrypt(m_confirmation->text())}});
}

void ModifyPwdController::requestDidFinished(const Answer& answer)
{
    const Keychain::Login stored = env().keychain->login();
    // The keychain is updated only for a login password, and only where one was stored before; an
    // empty entry stays empty.
    if (bloginView && !stored.password.isEmpty())
        env().keychain->setLogin({stored.account, m_sentPassword});
    showMessageOf(answer);
    pop();
}
