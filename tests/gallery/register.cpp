#include "gallery/Gallery.h"

#include "register/AgreementView.h"
#include "register/NewImageRegisterVC.h"
#include "register/NewRegisterVC.h"
#include "register/NewUserReadViewController.h"
#include "register/RegisterVC.h"
#include "register/recovery/ForgetPwdView.h"
#include "register/recovery/ForgetPwdViewController.h"
#include "support/RegistrationSteps.h"

using namespace sandbox;

TEST_F(Gallery, RegisterVC)
{
    open(new RegisterVC);
}

TEST_F(Gallery, RegisterVC_password)
{
    open(new RegisterVC(true, 2, noPasswordMobile));
}

TEST_F(Gallery, RegisterView_echo)
{
    open(new RegisterVC(true));
    for (const QChar digit : newMobile)
        onScreen<RegisterView>()->numberKeyboardInput(digit);
}

TEST_F(Gallery, RegisterComfirmVC)
{
    openSecondRegistrationStep();
}

TEST_F(Gallery, RegisterComfirmVC_filled)
{
    openSecondRegistrationStep();
    fillSecondRegistrationStep("secret12");
    tap("推荐人代码(选填)");
    advance(3s);
}

TEST_F(Gallery, SuccessView)
{
    openSecondRegistrationStep();
    fillSecondRegistrationStep("secret12");
    tap("完成");
}

TEST_F(Gallery, NewRegisterVC)
{
    openPhoneRegistration();
}

TEST_F(Gallery, NewRegisterVC_captcha)
{
    open(new NewRegisterVC(newMobile, 3, true));
    type("请输入图片验证码", world().lastCaptcha);
    tap("发送动态码");
    type("短信动态码", world().lastSmsCode);
    type("6位以上", "secret12");
}

TEST_F(Gallery, SlideCheckView)
{
    openPhoneRegistration();
    tap("发送动态码");
}

TEST_F(Gallery, ReferrerCodeView)
{
    openPhoneRegistration();
    tap("推荐人代码(选填)");
    typeKeys(demoMobile);
}

TEST_F(Gallery, NewRegisterActionUserView)
{
    openPhoneRegistration(noPasswordMobile);
}

TEST_F(Gallery, NewImageRegisterVC)
{
    open(new NewImageRegisterVC(newMobile, 3));
    slideKnob(50);
}

TEST_F(Gallery, NewUserReadViewController)
{
    open(new NewUserReadViewController);
}

TEST_F(Gallery, AgreementView)
{
    View* page = stage();
    page->add<AgreementView>(QRectF(0, 10, screenWidth(), 50), "《Corvenna注册协议》", 0)->checkBox->setChecked(true);
    page->add<AgreementView>(QRectF(10, 80, screenWidth() - 20, 20), "《Corvenna注册协议》", 1);
}

TEST_F(Gallery, ForgetPwdView)
{
    open(new ForgetPwdView);
}

TEST_F(Gallery, ForgetPwdViewController)
{
    open(new ForgetPwdViewController);
}

TEST_F(Gallery, SetPwdListViewController)
{
    proveMobileForRecovery(cardOnlyMobile);
}

TEST_F(Gallery, SetPwdByNameViewController)
{
    proveMobileForRecovery(demoMobile);
    tap("实名信息校验");
}

TEST_F(Gallery, SetPwdByCardViewController)
{
    proveMobileForRecovery(cardOnlyMobile);
    tap("绑定银行卡信息校验");
}

TEST_F(Gallery, SetPwdByQuestionViewController)
{
    proveMobileForRecovery(questionOnlyMobile);
    tap("安保问题校验");
}

TEST_F(Gallery, SetPwdViewController)
{
    proveMobileForRecovery(unverifiedMobile);
}
