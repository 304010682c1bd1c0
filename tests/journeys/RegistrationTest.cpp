/*
 * Walks through registration by the two-step and the one-screen forms, with and without the slide
 * screen before them, and then through password recovery. Each journey enters data through the
 * screens, reads the SMS code or captcha from the sandbox world once the service has issued it,
 * and compares the request fields that were sent. Successful registrations end in the same check
 * of service account, app state and keychain. Recovery runs once per route and ends with a login,
 * as the new password alone signs nobody in.
 */
#include "support/AppTest.h"

#include "core/Keys.h"
#include "core/LoginGate.h"
#include "register/NewImageRegisterVC.h"
#include "register/NewUserReadViewController.h"
#include "register/RegisterVC.h"
#include "signin/LoginVC.h"
#include "support/EntrySteps.h"
#include "support/RegistrationSteps.h"
#include "support/WebSteps.h"

using namespace sandbox;
using RegistrationJourney = AppTest;

namespace {

const QString password = "new+pass1";

// Compares three places that have to agree: the account at the service, the app's stored uid and
// the keychain entry. The assertion on the user leaves only this helper, so the calling test goes
// on after a failure here.
void expectSignedInAs(const QString& mobile)
{
    const User* user = world().findUser(mobile);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->password, password);
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(defaults().text(Keys::uid), user->uid);
    EXPECT_EQ(env().keychain->login().account, mobile);
    EXPECT_EQ(env().keychain->login().password, password);
}

bool isBackInTheShell()
{
    // Login and registration are presented over the root controller, so the shell is in front only
    // when nothing is presented there.
    return !appWindow()->rootViewController()->presentedViewController();
}

/// A new number that the service sends through the slide check screen.
const QString checkedMobile = "17012345678";

void passSlideScreen()
{
    slideKnob(45); // its centre comes to rest beneath the piece
    tap("下一步");
}

/// On the one-screen registration without an image code.
void registerOnOneScreen()
{
    tap("发送动态码");
    // The slide is what requests the SMS code, so the code can be read from the world only after
    // it.
    slideKnob();
    type("短信动态码", world().lastSmsCode);
    type("6位以上", password);
    tap("注册");
}

} // namespace

TEST_F(RegistrationJourney, TwoSteps)
{
    openSecondRegistrationStep();
    type("请输入验证码", world().lastCaptcha);
    // The second tap must not request another code; the count of one further down covers this.
    doubleTap("免费获取动态码");
    EXPECT_TRUE(sees("动态码已发送"));
    tap("确定");
    EXPECT_TRUE(sees("重发(120)秒"));
    // After 119 of the 120 seconds the button still counts, and tapping it at 1 must send nothing.
    // Only the last second turns it into a working resend button.
    advance(119s);
    tap("1 S重新发送");
    EXPECT_EQ(sent("Auth/getMobileCodeRegister").size(), 1);
    advance(1s);
    EXPECT_TRUE(sees("重新获取"));

    type("请输入动态码", world().lastSmsCode);
    type("6位以上", password);
    tap("推荐人代码(选填)");
    type("请输入推荐人红包代码", demoMobile);
    tap("收起");
    tap("《Corvenna注册协议》");
    EXPECT_EQ(lastSent("/Index/Protocol/view")["id"], "1");
    tap("返回");
    // A double tap has to register once, since a second request would concern a number that is
    // already taken.
    doubleTap("完成");

    EXPECT_EQ(sent("ShareBonus/register").size(), 1);
    EXPECT_FALSE(lastSent("ShareBonus/register").fields.contains("ImageCode"));
    EXPECT_TRUE(sees("8888元体验金已经发到您的账户"));
    expectSignedInAs(newMobile);
    // The referral code typed above was the demo user's mobile, and the service resolves it to
    // that user's uid.
    EXPECT_EQ(world().findUser(newMobile)->invitedBy, world().demoUser().uid);

    tap("我知道了");
    EXPECT_TRUE(sees("注册赠送"));
    EXPECT_TRUE(sees("8888.00"));
    EXPECT_FALSE(findView("立即提取到账户")->isEnabled());
    tap("返回");
    EXPECT_TRUE(isBackInTheShell());
    EXPECT_TRUE(isSignedIn());
}

TEST_F(RegistrationJourney, PhoneFirstWithTheSlideCheck)
{
    openPhoneRegistration();
    EXPECT_FALSE(sees("请输入图片验证码"));
    tap("发送动态码");
    const QRectF start = findView("滑块")->frame();
    // A slide of 120 misses the piece: the knob springs back to where it started and no code is
    // requested, which the empty log confirms after the cancel.
    slideKnob(120);
    EXPECT_EQ(findView("滑块")->frame(), start);
    tap("取消");
    EXPECT_TRUE(sent("ShareBonus/getMobileCodeActiveNew").isEmpty());

    tap("发送动态码");
    slideKnob();
    EXPECT_EQ(sent("ShareBonus/getMobileCodeActiveNew").size(), 1);
    EXPECT_TRUE(sees("重发动态码(120)"));
    advance(120s);
    EXPECT_TRUE(sees("重发验证码"));

    type("短信动态码", world().lastSmsCode);
    type("6位以上", password);
    tap("注册");
    // No referral code was entered, so the field is left out instead of being sent empty.
    EXPECT_FALSE(lastSent("ShareBonus/register").fields.contains("hongbaoCode"));
    EXPECT_TRUE(sees("恭喜您，注册成功!"));
    expectSignedInAs(newMobile);
    tap("返回");
    EXPECT_TRUE(isBackInTheShell());
}

TEST_F(RegistrationJourney, ANumberThatTheServiceChecksPassesTheSlideScreenFirst)
{
    openPhoneRegistration(checkedMobile);
    ASSERT_TRUE(topScreen<NewImageRegisterVC>());
    EXPECT_EQ(lastSent("ShareBonus/loginOrRegister")["mobile"], checkedMobile);
    EXPECT_TRUE(sees("验证码"));
    tap("返回");
    ASSERT_TRUE(topScreen<LoginVC>());

    // The number is not typed again: the login screen has kept it, and this goes straight back to
    // the slide screen.
    tap("下一步");
    // Cleared after the number has been submitted, so that the empty log below speaks for the
    // slide screen and for opening the second slide check.
    service().clearLog();
    EXPECT_FALSE(findView("下一步")->isEnabled());
    passSlideScreen();
    EXPECT_TRUE(sees("完成注册"));
    EXPECT_FALSE(sees("请输入图片验证码"));
    tap("发送动态码");
    EXPECT_TRUE(service().log().isEmpty()); // the check itself asks nothing of the service
    slideKnob();
    ASSERT_EQ(sent("ShareBonus/getMobileCodeActiveNew").size(), 1);
    const Request codeRequest = lastSent("ShareBonus/getMobileCodeActiveNew");
    EXPECT_EQ(codeRequest["mobile"], checkedMobile);
    EXPECT_FALSE(codeRequest.fields.contains("vcode"));

    type("短信动态码", world().lastSmsCode);
    type("6位以上", password);
    tap("注册");
    const Request registration = lastSent("ShareBonus/register");
    EXPECT_EQ(registration["mobile"], checkedMobile);
    EXPECT_EQ(registration["code"], world().lastSmsCode);
    EXPECT_EQ(registration["deviceid"], env().device.advertisingId);
    EXPECT_EQ(registration["password_repeat"], registration["password"]);
    // On this form the image code field is sent but empty, while the two-step form leaves it out.
    // Both the presence and the value are therefore checked.
    EXPECT_TRUE(registration.fields.contains("ImageCode"));
    EXPECT_EQ(registration["ImageCode"], "");
    EXPECT_FALSE(registration.fields.contains("hongbaoCode"));
    EXPECT_TRUE(sees("恭喜您，注册成功!"));
    expectSignedInAs(checkedMobile);
    tap("我知道了");
    tap("返回");
    EXPECT_TRUE(isBackInTheShell());
    EXPECT_TRUE(isSignedIn());
}

TEST_F(RegistrationJourney, LeavingTheRegistrationAfterTheSlideScreen)
{
    // Not yet registered: back to the login screen, which keeps the number for another try.
    openPhoneRegistration(checkedMobile);
    passSlideScreen();
    tap("返回");
    ASSERT_TRUE(topScreen<LoginVC>());
    EXPECT_FALSE(topScreen()->presentedViewController());
    EXPECT_FALSE(isSignedIn());

    // Registered: no login screen is left beneath the signed-in user.
    tap("下一步");
    passSlideScreen();
    registerOnOneScreen();
    EXPECT_TRUE(sees("恭喜您，注册成功!"));
    tap("返回");
    EXPECT_TRUE(isBackInTheShell());
    EXPECT_TRUE(isSignedIn());
}

TEST_F(RegistrationJourney, ARegistrationWithoutTrialMoneyAfterTheSlideScreenClosesTheLoginToo)
{
    // Replaces the trial money in the answer with a plain string. The account is still created,
    // but there is no success message to dismiss, so registration and login must both close
    // without another tap.
    service().script("ShareBonus/register", Fault::edited([](QJsonObject& answer) { answer["data"] = "ok"; }));
    openPhoneRegistration(checkedMobile);
    passSlideScreen();
    registerOnOneScreen();
    EXPECT_TRUE(isSignedIn());
    EXPECT_TRUE(isBackInTheShell());
}

TEST_F(RegistrationJourney, ANewcomerFindsTheGuideOnTheDiscoverTab)
{
    launch();
    tap("发现");
    ASSERT_TRUE(showsPage("foundApp"));
    tapInPage("newbie");
    ASSERT_TRUE(showsPage("newbie"));
    tapInPage("goNewGuest");
    // Commands from a page reach the app asynchronously, so the screen has to be waited for.
    ASSERT_TRUE(eventually([] { return topScreen<NewUserReadViewController>(); }));
    ASSERT_TRUE(eventually([] { return !sent("/about.html").isEmpty(); }));
    EXPECT_EQ(lastSent("/about.html")["deviceId"], env().device.advertisingId);
    EXPECT_TRUE(sees("立即注册"));

    service().clearLog();
    tapInPage("register");
    ASSERT_TRUE(eventually([] { return topScreen<RegisterVC>(); }));
    // Lets outstanding work finish before counting, so that a repeated request would show up.
    settle();
    EXPECT_EQ(sent("Auth/isNeedCode").size(), 1);
    tap("关闭");
    // Closing the registration uncovers the guide it was opened from, not the shell.
    EXPECT_TRUE(topScreen<NewUserReadViewController>());
}

TEST_F(RegistrationJourney, AKnownMobileOnlySetsItsPassword)
{
    openPhoneRegistration(noPasswordMobile);
    EXPECT_FALSE(findView("注册")->isEnabled());
    // Five characters are enough to enable the button but fall short of the minimum of six, so the
    // app answers with the length message.
    type("6位以上", "short");
    tap("注册");
    EXPECT_TRUE(sees("登录密码须为6-16位"));
    EXPECT_FALSE(isSignedIn());
    tap("确定");

    type("6位以上", password);
    tap("注册");
    EXPECT_TRUE(sees("恭喜您，注册成功!"));
    expectSignedInAs(noPasswordMobile);
}

TEST_F(RegistrationJourney, AKnownMobileInTwoSteps)
{
    // A number that the service knows without a password gets no referral field, and its requests
    // go to the activation and set-password actions instead of the registration ones.
    openSecondRegistrationStep(noPasswordMobile);
    EXPECT_FALSE(sees("推荐人代码"));
    fillSecondRegistrationStep(password);
    tap("完成");
    EXPECT_EQ(sent("ShareBonus/getMobileCodeActive").size(), 1);
    EXPECT_EQ(sent("ShareBonus/setPassword").size(), 1);
    expectSignedInAs(noPasswordMobile);
}

namespace {

// One way to prove ownership of an account. An empty route means that no choice is offered and the
// new password is asked for at once; entries is then empty too.
struct Recovery {
    // Expected as set_type in the final request, and also used as the name of the test instance,
    // so it must be unique and consist of letters, digits or underscores.
    const char* method;
    QString mobile;
    QString route;
    /// Each field with what the account holds.
    QList<std::pair<QString, QString>> entries;
};

class RecoveryJourney : public AppTest, public testing::WithParamInterface<Recovery> { };

} // namespace

TEST_P(RecoveryJourney, TheNewPasswordSignsIn)
{
    const auto& [method, mobile, route, entries] = GetParam();
    proveMobileForRecovery(mobile);
    // Each answer is first given with a 0 appended, so 杭州 becomes 杭州0 and must be refused. The
    // message is closed before the right answers are entered in the same form.
    if (!route.isEmpty()) {
        tap("通过原手机短信 ＋ " + route);
        for (const auto& [field, text] : entries)
            type(field, text + '0');
        tap("下一步");
        EXPECT_TRUE(sees("不正确"));
        tap("确定");
        for (const auto& [field, text] : entries)
            type(field, text);
        tap("下一步");
    }

    type("登录密码(6-16位)", password);
    type("确认登录密码", "another1");
    // The form and its message share this button text: the first tap submits the differing
    // passwords, the next one closes the message, and the one after the correction submits again.
    tap("确定");
    EXPECT_TRUE(sees("两次输入的密码不一致"));
    tap("确定");
    type("确认登录密码", password);
    tap("确定");
    EXPECT_EQ(lastSent("Password/setPassword")["set_type"], method);
    EXPECT_TRUE(sees("登录密码重置成功"));
    tap("确定");

    ASSERT_TRUE(topScreen<LoginVC>());
    EXPECT_FALSE(isSignedIn());
    submitLogin(mobile, password);
    EXPECT_TRUE(isSignedIn());
}

INSTANTIATE_TEST_SUITE_P(Routes, RecoveryJourney,
                         testing::Values(Recovery{"identity",
                                                  demoMobile,
                                                  "实名信息校验",
                                                  {{"姓名", "林晓舟"}, {"二代身份证号码", "110101199003070011"}}},
                                         Recovery{"sqa", questionOnlyMobile, "安保问题校验", {{"答案", "杭州"}}},
                                         Recovery{"bank",
                                                  cardOnlyMobile,
                                                  "绑定银行卡信息校验",
                                                  {{"银行卡号", "6222020100008011"},
                                                   {"持卡人证件号码", "11010119880808002X"}}},
                                         Recovery{"direct", unverifiedMobile, {}, {}}),
                         [](const auto& route) { return route.param.method; });
