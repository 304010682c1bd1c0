/*
 * Walks through password recovery, from proving the mobile number to setting a new password, on a
 * sandbox service whose answers can be replaced. Most steps press a button and expect an alert,
 * which expectAlert closes so that the next step can reach the screen again. The request log then
 * shows whether an entry was stopped on the device or sent to the service.
 */
#include "support/AppTest.h"

#include "register/recovery/ForgetPwdView.h"
#include "register/recovery/ForgetPwdViewController.h"
#include "register/recovery/SetPwdByCardViewController.h"
#include "register/recovery/SetPwdListViewController.h"
#include "register/recovery/SetPwdViewController.h"
#include "signin/LoginVC.h"
#include "support/RegistrationSteps.h"

using namespace sandbox;
using PasswordRecovery = AppTest;

namespace {

// Presses the button, compares the alert and closes it. The ASSERT leaves just this helper, so the
// calling test goes on after a missing alert.
void expectAlert(const QString& button, const QString& message)
{
    tap(button);
    ASSERT_TRUE(onScreen<Alert>()) << message;
    EXPECT_EQ(onScreen<Alert>()->message(), message);
    tap("确定");
}

} // namespace

TEST_F(PasswordRecovery, TheFirstStepChecksItsEntriesAndCountsDownOnlyForASentCode)
{
    open(new ForgetPwdView);
    type("请输入手机号", demoMobile);
    tap("下一步");
    ASSERT_TRUE(topScreen<ForgetPwdViewController>());
    expectAlert("免费获取", "请输入验证码");
    expectAlert("确定", "请输入手机号码");
    type("请输入手机号", demoMobile);
    expectAlert("确定", "请输入手机动态码");

    // Empties the log, so that the counts below leave out what opening the screens sent.
    service().clearLog();
    type("请输入验证码", "0000");
    expectAlert("免费获取", "图形验证码错误");
    EXPECT_EQ(sent("Public/verify").size(), 1);
    // Read after the refusal, which fetched a new captcha; an earlier copy would be out of date.
    type("请输入验证码", world().lastCaptcha);
    expectAlert("免费获取", "动态码已发送");
    advance(1s);
    // During the countdown the button must not send. The two requests counted are the refused one
    // and the successful one.
    tap("119秒");
    EXPECT_EQ(sent("Password/getMobileCode").size(), 2);
    // Together with the second above this makes the full 120.
    advance(119s);
    EXPECT_TRUE(sees("重新获取"));
}

TEST_F(PasswordRecovery, TheRealNameRouteWinsAndCannotBeSkipped)
{
    // Gives the user a security question as well, so that the real-name route has something to win
    // against.
    world().demoUser().securityQuestion = "您的出生地是？";
    proveMobileForRecovery(demoMobile);
    EXPECT_TRUE(sees("实名信息校验"));
    EXPECT_FALSE(sees("安保问题校验") || sees("绑定银行卡信息校验"));

    // Jumps straight to the last step. The entries are checked first, and then the missing proof
    // of identity stops it.
    topScreen()->push(new SetPwdViewController("direct"));
    settle();
    expectAlert("确定", "请输入登录密码");
    type("登录密码(6-16位)", "secret12");
    expectAlert("确定", "请输入确认登录密码");
    type("确认登录密码", "secret12");
    expectAlert("确定", "请先完成身份验证");
    EXPECT_TRUE(topScreen<SetPwdViewController>());
}

TEST_F(PasswordRecovery, AnIdentityCheckAsksForItsEntriesInOrder)
{
    open(new SetPwdByCardViewController);
    expectAlert("下一步", "请输入银行卡号!");
    type("银行卡号", "6222");
    expectAlert("下一步", "请输入持卡人证件号码!");
    EXPECT_TRUE(sent("Password/checkBank").isEmpty());
}

TEST_F(PasswordRecovery, AQuestionThatDidNotLoadIsAskedForAgain)
{
    proveMobileForRecovery(questionOnlyMobile);
    service().script("Password/getUserSqa", Fault::answer(Reply::refused("系统繁忙")));
    expectAlert("安保问题校验", "系统繁忙");
    // Answers the request made by the first attempt below with an empty code. The second attempt's
    // request gets the sandbox's real question.
    service().script("Password/getUserSqa", Fault::answer(Reply::ok(QJsonObject{{"code_no", ""}})));
    type("答案", "杭州");
    for (int attempt = 0; attempt < 2; ++attempt)
        expectAlert("下一步", "尚未获取到安保问题，请稍后再试");
    EXPECT_TRUE(sent("Password/checkSQA").isEmpty());
    EXPECT_TRUE(sees("您的出生地是？"));
    // Succeeds without typing again, so the answer entered before the question arrived was kept.
    tap("下一步");
    EXPECT_TRUE(topScreen<SetPwdViewController>());
}

TEST_F(PasswordRecovery, BareSuccessesLeadOn)
{
    // Both answers carry an empty array as data, so the flow may rely on the success flag alone.
    for (const char* action : {"Password/checkMobile", "Password/setPassword"})
        service().script(action, Fault::body(R"({"boolen": 1, "data": []})"));
    proveMobileForRecovery(unverifiedMobile);
    type("登录密码(6-16位)", "secret12");
    type("确认登录密码", "secret12");
    tap("确定");
    EXPECT_TRUE(topScreen<LoginVC>());
}

TEST_F(PasswordRecovery, TheContactBarCallsOnlyWhenConfirmed)
{
    open(new SetPwdListViewController({}));
    for (const char* button : {"取消", "呼叫"}) {
        tap("联系客服 400-000-0000");
        tap(button);
    }
    // One entry for two rounds: cancelling opened nothing, and the number is dialled without its
    // dashes.
    EXPECT_EQ(outsideLog.openedUrls, QStringList{"tel:4000000000"});
}
