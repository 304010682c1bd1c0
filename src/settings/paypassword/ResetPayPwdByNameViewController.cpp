#include "settings/paypassword/ResetPayPwdByNameViewController.h"

#include "settings/paypassword/SetPayPasswordViewController.h"

void ResetPayPwdByNameViewController::viewDidLoad()
{
    SettingsFormVC::viewDidLoad();
    setTitle("重置手机支付密码");
    FormRow* name = addRow("zup_account_namecheck", "姓名");
    FormRow* number = addRow("tyj_account_setting_loginpasswordcard", "二代身份证号码");
    number->field()->setKeyboard(TextField::Keyboard::Ascii);
    addButton("下一步", {.gap = 20, .margin = 10}, [=, this] {
        if (name->require("请输入姓名!") && number->require("请输入身份证号码!"))
            submit(Api::PayPassword::checkIdentity, {{"real_name", name->text()}, {"person_id", number->text()}});
    });
}

void ResetPayPwdByNameViewController::requestDidFinished(const Answer& answer)
{
    showMessageOf(answer);
    push(new SetPayPasswordViewController(false, PayPasswordRoute::identity));
}
