/*
 * Covers registration in its several forms: the two-step one, the one-screen one, the digit pad
 * and the slide check, along with the page that invites newcomers. Input goes through the screens
 * as a user would give it, and the captcha and message code are read from the sandbox's world. The
 * tests then look at the requests sent, the signed-in state, the stored defaults and whether the
 * presented stack has closed. Faults are scripted before the tap that sends the request they apply
 * to.
 */
#include "support/AppTest.h"

#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/NumberOfNotificationsManager.h"
#include "platform/WebView.h"
#include "register/NewImageRegisterVC.h"
#include "register/NewRegisterVC.h"
#include "register/NewUserReadViewController.h"
#include "register/RegisterComfirmVC.h"
#include "register/RegisterVC.h"
#include "support/RegistrationSteps.h"

using namespace sandbox;
using Registration = AppTest;

TEST_F(Registration, ReplacesThePreviousUserBeforeItReports)
{
    launch();
    // Leftovers of the previous user that must be gone, not merely false, once the new one is
    // signed in.
    const auto flags = {Keys::isNew, Keys::isPayCodeSet, Keys::userIsKvp, Keys::isAuthId, Keys::identityNo};
    for (const char* key : flags)
        defaults().set(key, "1");
    defaults().set(Keys::isBandBank, true);
    defaults().set(Keys::loginOutActive, true);
    defaults().set(Keys::accountName, "previous");
    auto& unread = NumberOfNotificationsManager::shareNumberOfNotificationsManager();
    unread.addAccountNumbers(5);
    // Makes the service report an advertisement as the source, which leads to the attribution
    // event checked at the end.
    service().script("AppStats/iGetConfig",
                     Fault::answer(Reply::ok(QJsonObject{{"source", "ad"}, {"action", "register"}})));

    // The first step's own form for a known number.
    open(new RegisterVC(true, 2, noPasswordMobile));
    type("6位以上数字字母组合", "secret12");
    tap("注册");

    const Request request = lastSent("ShareBonus/setPassword");
    // The password must not travel as plain text, yet the sandbox has to end up with the right
    // one, so both sides are checked.
    EXPECT_FALSE(request.body.contains("secret12"));
    EXPECT_FALSE(request.fields.contains("password_repeat"));
    EXPECT_EQ(world().findUser(noPasswordMobile)->password, "secret12");
    EXPECT_FALSE(topScreen<RegisterVC>());
    EXPECT_TRUE(isSignedIn());
    for (const char* key : flags)
        EXPECT_FALSE(defaults().contains(key)) << key;
    EXPECT_TRUE(defaults().flag(Keys::isBandBank));
    EXPECT_FALSE(defaults().flag(Keys::loginOutActive));
    EXPECT_EQ(unread.numbersAtAccount(), 0);
    EXPECT_EQ(lastSent("AppStats/iActive")["uname"], noPasswordMobile);
    EXPECT_THAT(outsideLog.attributionEvents, testing::Contains("register"));
}

TEST_F(Registration, ASuccessWithoutMoneyClosesTheStack)
{
    // Replaces the object normally found in the data with a bare string; the account exists all
    // the same, so the user is signed in and the stack closes.
    service().script("ShareBonus/register", Fault::edited([](QJsonObject& answer) { answer["data"] = "ok"; }));
    openSecondRegistrationStep();
    fillSecondRegistrationStep("secret12");
    tap("完成");
    EXPECT_TRUE(isSignedIn());
    EXPECT_FALSE(appWindow()->rootViewController()->presentedViewController());
}

TEST_F(Registration, ItsOwnStackClosesAfterTheTrialMoneyButNotForALeftOverFlow)
{
    launch();
    // Plants the flow of an earlier, abandoned errand. Registration started on its own must not
    // follow it when it closes.
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromRechargeToLogin);
    topScreen()->presentInStack(new RegisterVC);
    settle();
    type("请输入手机号", newMobile);
    tap("下一步");
    fillSecondRegistrationStep("secret12");
    tap("完成");
    tap("我知道了");
    tap("返回");
    EXPECT_TRUE(isSignedIn());
    EXPECT_FALSE(appWindow()->rootViewController()->presentedViewController());
}

TEST_F(Registration, TheSecondStepChecksItsEntriesInOrder)
{
    open(new RegisterComfirmVC(newMobile, 3));
    // Closes the notice again, so that the next tap reaches the form.
    const auto expectNotice = [](const QString& button, const QString& text) {
        tap(button);
        EXPECT_TRUE(sees(text));
        tap("确定");
    };
    expectNotice("免费获取动态码", "请输入验证码");
    // The agreement starts out accepted and this tap withdraws it. It is missed only after the
    // password and the code, which shows the order of the checks.
    tap("点击完成表示同意");
    expectNotice("完成", "请输入登录密码");
    type("6位以上", "secret12");
    expectNotice("完成", "请输入手机动态码");
    type("请输入动态码", "000000");
    expectNotice("完成", "请选择同意注册协议");
    // All refusals so far were made on the device; nothing may have reached the service.
    EXPECT_TRUE(sent("Auth/getMobileCodeRegister").isEmpty());
    EXPECT_TRUE(sent("ShareBonus/register").isEmpty());

    // A refused code request brings a new captcha and no countdown; a refused registration leaves the captcha.
    type("请输入验证码", "0000");
    expectNotice("免费获取动态码", "图形验证码错误");
    EXPECT_TRUE(sees("免费获取动态码"));
    tap("点击完成表示同意");
    // The code entered was never asked for, as the one request for it was refused.
    expectNotice("完成", "请先获取动态码");
    // One captcha from opening the step and one after the refused code request; the refused
    // registration adds none.
    EXPECT_EQ(sent("Public/verify").size(), 2);
    EXPECT_FALSE(isSignedIn());
    EXPECT_FALSE(env().keychain->login().isComplete());
}

TEST_F(Registration, ARegisteredMobileGetsNoCode)
{
    openSecondRegistrationStep(demoMobile);
    type("请输入验证码", world().lastCaptcha);
    // Cleared after the captcha has been loaded, so the log can be expected to stay empty: a
    // number already registered is stopped before a request is made.
    service().clearLog();
    tap("免费获取动态码");
    EXPECT_TRUE(service().log().isEmpty());
}

TEST_F(Registration, TheSlideCheckWorksAgainAfterALostRequest)
{
    open(new NewRegisterVC(newMobile, 3));
    // This request never gets an answer. By 31 s it has been given up, and the next slide must
    // start a new one with a full countdown.
    service().script("ShareBonus/getMobileCodeActiveNew", Fault::hang());
    tap("发送动态码");
    slideKnob();
    advance(31s);
    tap("取消");
    tap("发送动态码");
    slideKnob();
    EXPECT_TRUE(sees("重发动态码(120)"));
}

TEST_F(Registration, TheOneScreenFormSendsItsImageCodeAndTheConfirmedReferrer)
{
    open(new NewRegisterVC(newMobile, 3, true));
    // Copied now, because the registration sent at the end must carry the very code typed here.
    const QString captcha = world().lastCaptcha;
    type("请输入图片验证码", captcha);
    tap("发送动态码");
    type("短信动态码", world().lastSmsCode);
    // The button waits for the password: it is enabled by typing one and disabled again by
    // clearing it.
    EXPECT_FALSE(findView("注册")->isEnabled());
    type("6位以上", "mistake");
    EXPECT_TRUE(findView("注册")->isEnabled());
    tap("清除文本");
    EXPECT_FALSE(findView("注册")->isEnabled());
    type("6位以上", "secret12");
    EXPECT_FALSE(sees("secret12"));
    tap("显示密码");
    EXPECT_TRUE(sees("secret12"));

    tap("推荐人代码(选填)");
    typeKeys(demoMobile);
    tap("确定");
    tap("推荐人代码:" + demoMobile);
    // Typed and then cancelled, so the referrer confirmed before must be the one that is sent.
    type("请输入推荐人代码", "dropped");
    tap("取消");
    tap("注册");

    EXPECT_EQ(lastSent("ShareBonus/register")["hongbaoCode"], demoMobile);
    EXPECT_EQ(lastSent("ShareBonus/register")["ImageCode"], captcha);
    EXPECT_TRUE(sees("恭喜您，注册成功!"));
}

TEST_F(Registration, ADigitPadFeedsElevenDigitsWithAGroupedEcho)
{
    open(new RegisterVC(true));
    auto* form = onScreen<RegisterView>();
    // Twelve digits go in and the twelfth is ignored. The echo groups the eleven as 3, 4 and 4.
    for (const QChar digit : newMobile + '9')
        form->numberKeyboardInput(digit);
    EXPECT_EQ(form->handlePhoneText(), newMobile);
    EXPECT_TRUE(sees("139 1234 5678"));
    // One more than there are digits: a backspace on an empty field must do nothing.
    for (int i = 0; i < 12; ++i)
        form->numberKeyboardBackspace();
    EXPECT_EQ(form->handlePhoneText(), "");
}

TEST_F(Registration, TheSlideScreenOpensOnlyWithTheKnobUnderThePiece)
{
    launch();
    topScreen()->presentInStack(new NewImageRegisterVC(noPasswordMobile, 2));
    settle();
    EXPECT_FALSE(findView("下一步")->isEnabled());
    slideKnob(120);
    EXPECT_FALSE(findView("下一步")->isEnabled());
    // Moves back from 120 by 80, which puts the knob at 40, under the piece.
    slideKnob(-80);
    tap("下一步");
    type("6位以上", "secret12");
    tap("注册");
    EXPECT_EQ(lastSent("ShareBonus/setPasswordNew")["mobile"], noPasswordMobile);
}

TEST_F(Registration, TheNewcomerPageOffersItToVisitorsOnly)
{
    // Waits until the page has hidden its options, the sign that its script has run; read earlier,
    // the button's state could still be the initial one.
    const auto showsButton = [] {
        auto* page = onScreen<WebView>();
        EXPECT_TRUE(
            eventually([=] { return runScript(page, "String(document.getElementById('options').hidden)") == "true"; }));
        return runScript(page, "String(document.getElementById('register').hidden)") == "false";
    };
    open(new NewUserReadViewController);
    EXPECT_TRUE(sees("立即注册"));
    EXPECT_TRUE(showsButton());
    runScript(onScreen<WebView>(), "document.getElementById('register').click()");
    // The click passes from the page to the app asynchronously, so the screen is waited for.
    ASSERT_TRUE(eventually([] { return topScreen<RegisterVC>(); }));
    settle();
    tap("关闭");
    // Closing registration must lead back to the same page, not to a reloaded or different one.
    EXPECT_EQ(onScreen<WebView>()->url().path(), "/about.html");
    tap("返回");

    signIn();
    open(new NewUserReadViewController);
    // For a signed-in user both offers must be gone, the app's own button and the one inside the
    // page.
    EXPECT_FALSE(sees("立即注册"));
    EXPECT_FALSE(showsButton());
}
