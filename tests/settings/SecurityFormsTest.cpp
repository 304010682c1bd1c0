/*
 * Submits the forms for passwords, mobile number, e-mail, nickname and security questions, and
 * checks which messages appear, which requests leave and which screen follows. Several tests
 * script a single answer, so that a refusal or a lost connection comes at a chosen request. The
 * last test passes over the screens and calls the data service itself, to see that the sandbox
 * insists on the order of the steps.
 */
#include "settings/identity/ChangeNameViewController.h"
#include "settings/identity/VerifyEmailController.h"
#include "settings/identity/VerifyMobileController.h"
#include "settings/identity/VerifyNewEmailController.h"
#include "settings/paypassword/ForgetPayPwdViewController.h"
#include "settings/paypassword/ResetPayPwdByNameViewController.h"
#include "settings/paypassword/ResetPayPwdByOldViewController.h"
#include "settings/paypassword/ResetPayPwdBySqaViewController.h"
#include "settings/paypassword/SetPayPasswordViewController.h"
#include "settings/security/CodeManageListViewController.h"
#include "settings/security/ModifySecondViewController.h"
#include "settings/security/SafequestionViewController.h"
#include "support/SettingsSteps.h"

using Step = VerifyMobileController::Step;

namespace {

using SecurityForms = AppTest;

} // namespace

TEST_F(SecurityForms, TheFirstEmptyFieldIsNamedAndNothingIsSent)
{
    struct Form {
        ViewController* screen;
        const char* button;
        // In the order of the fields, since after each message the next field is filled.
        QStringList messages;
    };
    signIn();
    // The requests of the sign-in must not count in the empty log at the end.
    service().clearLog();
    const Form forms[] = {
        {new ResetPayPwdByOldViewController, "确认", {"请输入旧支付密码", "请输入新支付密码", "请输入确认支付密码"}},
        {new ForgetPayPwdViewController(PayPasswordRoute::identity), "下一步", {"请输入手机动态码"}},
        {new ResetPayPwdByNameViewController, "下一步", {"请输入姓名!", "请输入身份证号码!"}},
        {new ModifyPwdController(true), "确认", {"请输入当前密码!", "请输入新密码!", "请确认新密码!"}},
        {new VerifyMobileController(Step::Bind), "提交", {"请输入手机号码!", "请输入动态码!"}},
        {new VerifyMobileController(Step::Bind), "免费获取动态码", {"手机号码不能为空"}},
        {new VerifyEmailController, "下一步", {"请输入邮箱!", "请输入登录密码!"}},
        {new VerifyNewEmailController("邮箱认证"), "提交", {"请输入电子邮箱!"}},
        {new ChangeNameViewController, "保存", {"请输入昵称"}},
    };
    for (const Form& form : forms) {
        // The list must hold at least as many fields as there are messages. A form with three
        // messages is pressed three times, and its last field is filled only after the last press,
        // so it is never sent complete.
        QList<TextField*> fields = open(form.screen)->view()->findAll<TextField>();
        for (const QString& message : form.messages) {
            tap(form.button);
            acknowledge(message);
            fields.takeFirst()->setText("1");
        }
    }
    // Covers opening the screens too: neither that nor a refused press may send a request.
    EXPECT_TRUE(service().log().isEmpty());
}

TEST_F(SecurityForms, OneCodeIsSentAndTheButtonRestsUntilItsCountEndsOrARefusal)
{
    signIn();
    open(new VerifyMobileController(Step::OldNumber));
    type("当前手机号码", sandbox::demoMobile);
    doubleTap("免费获取动态码");
    acknowledge("动态码已发送");
    advance(1s);
    // The count starts at 120, so one second later the button shows 119. Tapping it then must send
    // nothing, which leaves the double tap's single request.
    tap("119秒重新发送");
    EXPECT_EQ(sent("User/sendCheckOldMobileCode").size(), 1);
    // Together with the second before, this makes the full 120 seconds.
    advance(119s);
    tap("重新获取");
    acknowledge("动态码已发送");
    advance(1s);
    // The dropped connection says nothing about the code, so the count goes on. The second press
    // reaches the sandbox, whose refusal frees the button long before the count ends.
    service().script("User/editMobile1", Fault::drop());
    submitForm({{"请输入动态码", "1"}}, "下一步");
    EXPECT_FALSE(sees("重新获取"));
    tap("下一步");
    acknowledge("动态码错误");
    EXPECT_TRUE(sees("重新获取"));
}

TEST_F(SecurityForms, AnAnswerWaitsForItsQuestionsIdAndASuccessNeedsNoMessage)
{
    signIn();
    service().script("PayPassword/getUserSqa", Fault::answer(Reply::refused("系统繁忙")));
    open(new ResetPayPwdBySqaViewController);
    acknowledge("系统繁忙");
    // The form has no question yet, so this press fetches one instead of sending the answer. It
    // has to be scripted before the form is submitted.
    service().script("PayPassword/getUserSqa", Fault::answer(Reply::ok(QJsonObject{{"code_no", 4}})));
    submitForm({{"答案", "杭州"}}, "下一步");
    acknowledge("尚未获取到安保问题");
    EXPECT_TRUE(sent("PayPassword/checkSQA").isEmpty());

    // An answer with neither message nor data must still lead on to the next screen.
    service().script("PayPassword/checkSQA", Fault::body(R"({"boolen": 1})"));
    tap("下一步");
    // The id arrives as the number 4 and is sent as text.
    EXPECT_EQ(lastSent("PayPassword/checkSQA")["sqa_key"], "4");
    EXPECT_TRUE(topScreen<SetPayPasswordViewController>());
}

TEST_F(SecurityForms, ALongListOfNumberedQuestionsScrolls)
{
    // The first entry is no object and the second has no number. Neither could be sent as a
    // choice, and the list must cope with both.
    QJsonArray questions{"no question", QJsonObject{{"code_name", "没有编号"}}};
    for (int number = 1; number <= 30; ++number)
        questions << QJsonObject{{"code_no", number}, {"code_name", QString("第%1题").arg(number)}};
    service().script("User/get_sqa_list", Fault::answer(Reply::ok(questions)));
    signIn();
    open(new SafequestionViewController("0"));
    tap("选择问题");
    EXPECT_FALSE(sees("没有编号"));
    tap("第30题");
    submitForm({{"问题答案", "是"}}, "保存");
    // The question's own number, not its place: it is the 32nd entry of the answer.
    EXPECT_EQ(lastSent("User/set_sqa")["sqa_key"], "30");
}

TEST_F(SecurityForms, ASavedQuestionClosesItsFormFromUnderTheList)
{
    signIn();
    open(new CodeManageListViewController);
    topScreen()->push(new SafequestionViewController("0"));
    settle();
    tap("选择问题");
    tap("您的出生地是？");
    type("问题答案", "杭州");
    // Kept now, because the question list will be on top by the time the form's controls are
    // needed.
    View* form = topScreen()->view();
    // Both taps come before the answer.
    notify(form->findAll<Button>().last()->onTap);
    // Opens the question list over the form while the save is still under way. Calling onTap
    // directly leaves the answer waiting until settle() below.
    notify(form->findAll<FormRow>().first()->onTap);
    ASSERT_TRUE(topScreen<SafeQuestionListViewController>());
    settle();
    // The form must go together with the list that covers it. Popping only the top screen would
    // leave the form standing.
    EXPECT_TRUE(topScreen<CodeManageListViewController>());
}

TEST_F(SecurityForms, TheRoutesOutlastAFailedReload)
{
    signIn();
    open(new CodeManageListViewController);
    tap("登录密码");
    // Coming back to the list loads the status again, and this refusal must not wipe out the
    // routes learned from the first answer.
    service().script("Auth/authStatus", Fault::answer(Reply::refused("系统繁忙")));
    tap("返回");
    acknowledge("系统繁忙");
    tap("支付密码");
    EXPECT_TRUE(sees("通过原手机支付密码校验") && sees("实名信息校验"));
}

TEST_F(SecurityForms, OnlyALoginPasswordReachesTheKeychain)
{
    signIn();
    // With false the form changes the pay password; the keychain must keep the login password.
    open(new ModifyPwdController(false));
    submitForm({{"当前密码", sandbox::demoPayPassword}, {"新密码", "654321"}, {"确认新密码", "654321"}}, "确认");
    acknowledge("支付密码修改成功");
    EXPECT_EQ(env().keychain->login().password, sandbox::demoPassword);

    open(new ModifySecondViewController(sandbox::demoPassword));
    submitForm({{"登录密码(6-16位)", "second1"}, {"确认登录密码", "second1"}}, "确定");
    acknowledge("登录密码修改成功");
    EXPECT_EQ(env().keychain->login().password, "second1");
}

TEST_F(SecurityForms, TheSandboxRefusesAStepOutOfOrder)
{
    // Gives the user a question, so that checkSQA is not refused for the lack of one.
    world().demoUser().securityQuestion = "您的出生地是？";
    signIn();
    // The flag tells whether the path is called by POST.
    const std::pair<const char*, bool> laterSteps[] = {
        {Api::PayPassword::checkIdentity, true}, {Api::PayPassword::checkSQA, true}, {Api::User::set_sqa, false},
        {Api::User::sendEditMobileCode, false},  {Api::User::editMobile2, true},     {Api::User::mobileAuth, true},
        {Api::User::editemail2, true},           {Api::Auth::authMail, true}};
    for (const auto& [path, isPost] : laterSteps) {
        QString refusal;
        HttpCallbacks listener;
        listener.onFailed = [&](const Answer& answer) { refusal = answer.MSG; };
        bussineDataService::sharedDataService().startHttpRequest({}, path, false, {}, isPost, &listener);
        // Has to come before the end of the pass, because the listener and the text it writes to
        // live only that long.
        settle();
        // A request that succeeds leaves the text empty and so fails here as well.
        EXPECT_EQ(refusal, "请先完成上一步验证") << path;
    }
}
