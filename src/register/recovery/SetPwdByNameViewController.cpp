#include "register/recovery/SetPwdByNameViewController.h"

#include "ui/ButtonStyles.h"

SetPwdByNameViewController::SetPwdByNameViewController()
    : IdentityCheckVC(Api::Password::checkIdentity, "identity")
{
}

void SetPwdByNameViewController::viewDidLoad()
{
    IdentityCheckVC::viewDidLoad();
    addEntry("zup_account_namecheck", "姓名", "real_name", "请输入姓名!");
    FormRow* number =
        addEntry("tyj_account_setting_loginpasswordcard", "二代身份证号码", "person_id", "请输入身份证号码!");
    addVerifyButton(number, 15, Styles::defaultStyle);
}
