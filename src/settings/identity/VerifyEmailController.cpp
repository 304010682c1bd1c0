#include "settings/identity/VerifyEmailController.h"

#include "core/network/PassCipher.h"
#include "settings/identity/VerifyNewEmailController.h"

void VerifyEmailController::viewDidLoad()
{
    FormVC::viewDidLoad();
    setTitle("邮箱修改");
    FormRow* address = addRow("zup_account_setting_email", "当前邮箱", 50);
    FormRow* password = addPasswordRow("tyj_account_setting_loginpassword", "登录密码", 50);
    addButton("下一步", {.fontSize = 16, .style = Styles::OrangeStyle}, [=, this] {
        if (address->require("请输入邮箱!") && password->require("请输入登录密码!"))
            submit(Api::User::editEmail1, {{"email", address->text()}, {"pwd", PassCipher::encrypt(password->text())}});
    });
}

void VerifyEmailController::requestDidFinished(const Answer&)
{
    push(new VerifyNewEmailController(title(), VerifyNewEmailController::changeSource));
}
