#include "gallery/Gallery.h"
#include "settings/centre/NewUserSetVC.h"
#include "settings/centre/SetAccountViewController.h"
#include "settings/identity/ChangeNameViewController.h"
#include "settings/identity/VerifyEmailController.h"
#include "settings/identity/VerifyMobileController.h"
#include "settings/identity/VerifyNewEmailController.h"
#include "settings/invite/QRcodeViewController.h"
#include "settings/more/AdviceFeedbackViewController.h"
#include "settings/more/CommonProblemViewController.h"
#include "settings/more/ContactServiceViewController.h"
#include "settings/more/NewMoreHomeViewController.h"
#include "settings/paypassword/ForgetPayPwdViewController.h"
#include "settings/paypassword/ResetPayPwdByNameViewController.h"
#include "settings/paypassword/ResetPayPwdByOldViewController.h"
#include "settings/paypassword/ResetPayPwdBySqaViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "settings/security/CodeManageListViewController.h"
#include "settings/security/ModifySecondViewController.h"
#include "settings/security/SafequestionViewController.h"
#include "support/SettingsSteps.h"

namespace {

template <class Screen, class... Arguments>
void show(Arguments... arguments)
{
    world().demoUser().securityQuestion = "您就读的小学叫什么？";
    signIn();
    open(new Screen(arguments...));
}

} // namespace

TEST_F(Gallery, SetAccountViewController)
{
    show<SetAccountViewController>();
}

TEST_F(Gallery, SetAccountViewController_unverified)
{
    signIn(sandbox::unverifiedMobile);
    open(new SetAccountViewController);
}

TEST_F(Gallery, SetAccountViewController_avatar)
{
    show<SetAccountViewController>();
    tap("更换头像");
}

TEST_F(Gallery, SafetyPopup)
{
    signIn(sandbox::unverifiedMobile);
    open(new SetAccountViewController);
    tap("安全等级:");
}

TEST_F(Gallery, NewUserSetVC)
{
    show<NewUserSetVC>();
}

TEST_F(Gallery, QRcodeViewController)
{
    show<QRcodeViewController>();
}

TEST_F(Gallery, CodeManageListViewController)
{
    show<CodeManageListViewController>();
}

TEST_F(Gallery, ResetPayPwdViewController)
{
    show<CodeManageListViewController>();
    tap("支付密码");
}

TEST_F(Gallery, ResetPayPwdByOldViewController)
{
    show<ResetPayPwdByOldViewController>();
}

TEST_F(Gallery, ForgetPayPwdViewController)
{
    show<ForgetPayPwdViewController>(PayPasswordRoute::identity);
}

TEST_F(Gallery, ResetPayPwdByNameViewController)
{
    show<ResetPayPwdByNameViewController>();
}

TEST_F(Gallery, ResetPayPwdBySqaViewController)
{
    show<ResetPayPwdBySqaViewController>();
}

TEST_F(Gallery, ModifyPwdController)
{
    show<ModifyPwdController>(true);
}

TEST_F(Gallery, ModifySecondViewController)
{
    show<ModifySecondViewController>(sandbox::demoPassword);
}

TEST_F(Gallery, SafequestionViewController)
{
    show<SafequestionViewController>("1");
}

TEST_F(Gallery, SafeQuestionListViewController)
{
    show<SafequestionViewController>("0");
    tap("选择问题");
}

TEST_F(Gallery, VerifyMobileController)
{
    show<VerifyMobileController>(VerifyMobileController::Step::OldNumber);
    submitForm({{"当前手机号码", sandbox::demoMobile}}, "免费获取动态码");
    tap("确定");
    advance(1s);
}

TEST_F(Gallery, VerifyEmailController)
{
    show<VerifyEmailController>();
}

TEST_F(Gallery, VerifyNewEmailController)
{
    show<VerifyNewEmailController>("邮箱认证");
}

TEST_F(Gallery, ChangeNameViewController)
{
    show<ChangeNameViewController>();
}

TEST_F(Gallery, NewMoreHomeViewController)
{
    show<NewMoreHomeViewController>();
}

TEST_F(Gallery, CommonProblemViewController)
{
    show<CommonProblemViewController>();
    tap("注册收费吗");
    tap("收不到短信");
}

TEST_F(Gallery, CommonProblemViewController_empty)
{
    service().script("Public/helpQuestion", Fault::answer(Reply::ok()));
    show<CommonProblemViewController>();
}

TEST_F(Gallery, ContactServiceViewController)
{
    show<ContactServiceViewController>();
}

TEST_F(Gallery, AdviceFeedbackViewController)
{
    show<AdviceFeedbackViewController>();
}

TEST_F(Gallery, AdviceFeedbackViewController_sent)
{
    show<AdviceFeedbackViewController>();
    submitForm({{"手机号码", sandbox::demoMobile}, {"留言", "很好用"}}, "提交");
}
