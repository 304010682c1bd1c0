/*
 * Tests signing in and out from the screen down to what is stored. The login screen first asks the
 * service about the mobile number, and the answer decides between the password field, registration
 * and the slide check. Where another screen would open, a test replaces its route with a function
 * that records the arguments and returns an empty screen. The last test calls the session
 * directly, without a screen of its own.
 */
#include "support/AppTest.h"

#include "core/BaseVC.h"
#include "core/BusinessTypeManager.h"
#include "core/Keys.h"
#include "core/LoginGate.h"
#include "core/Routes.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "signin/LoginVC.h"
#include "signin/Session.h"
#include "support/EntrySteps.h"

using namespace sandbox;
using testing::ElementsAre;

namespace {

BusinessTypeManager& flows()
{
    return BusinessTypeManager::sharedBusinessManager();
}

// The app starts signed out here, and the flow's name is passed on as the caller of the login
// would pass it.
void openLogin(const QString& flow = {})
{
    launch();
    topScreen<BaseVC>()->showLoginVC(flow);
    settle();
}

} // namespace

using LoginScreen = AppTest;

TEST_F(LoginScreen, AsksForThePasswordOnceTheMobileIsKnown)
{
    openLogin();
    type("请输入手机号码", "138001");
    tap("下一步");
    EXPECT_TRUE(sees("请输入正确的手机号码"));
    // A number that is too short is refused within the app, before the service is asked.
    EXPECT_TRUE(sent("ShareBonus/loginOrRegister").isEmpty());
    tap("确定");

    type("请输入手机号码", demoMobile);
    tap("下一步");
    EXPECT_TRUE(sees("请输入登录密码"));
    type("请输入手机号码", noPasswordMobile);
    EXPECT_FALSE(sees("请输入登录密码")) << "another number is checked again";

    type("请输入手机号码", demoMobile);
    pressKey(Qt::Key_Return);
    // Keys go to whatever has the focus, so this works only if Return has moved it to the password
    // field.
    typeKeys(demoPassword);
    // The second tap arrives while the first login may still be under way, and must not send
    // another.
    doubleTap("登录");
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(sent("Auth/login").size(), 1);
    EXPECT_FALSE(lastSent("Auth/login").fields.contains("vcode"));
}

TEST_F(LoginScreen, SendsAMobileWithoutAPasswordToRegistration)
{
    QStringList opened;
    routes().phoneRegistration = [&](const QString& mobile, int status, bool needsCode) {
        opened << QString("%1 %2 %3").arg(mobile).arg(status).arg(needsCode);
        return new BaseVC;
    };
    openLogin();
    // The recorded status tells the two apart: 2 for an account without a password, 3 for a number
    // that has no account. The closing 0 means that no code is needed.
    for (const QString& mobile : {noPasswordMobile, QString("13912345678")}) {
        type("请输入手机号码", mobile);
        tap("下一步");
        tap("返回");
    }
    EXPECT_THAT(opened, ElementsAre(noPasswordMobile + " 2 0", "13912345678 3 0"));
}

TEST_F(LoginScreen, SendsANumberThatTheServiceChecksToTheSlideCheckUnlessItAsksForTheCaptcha)
{
    QStringList opened;
    routes().phoneRegistration = [&](const QString& mobile, int status, bool needsCode) {
        opened << QString("one screen %1 %2 %3").arg(mobile).arg(status).arg(needsCode);
        return new BaseVC;
    };
    routes().slideCheck = [&](const QString& mobile, int status) {
        opened << QString("slide check %1 %2").arg(mobile).arg(status);
        return new BaseVC;
    };
    const QString checkedMobile = "17012345678";
    openLogin();
    type("请输入手机号码", checkedMobile);
    tap("下一步");
    ASSERT_TRUE(topScreen()->presentingViewController());
    // The slide check was presented rather than pushed, so it is dismissed to get back to the
    // login with the number still filled in.
    topScreen()->dismiss(false);
    settle();

    // The answer asks for both checks at once, and is_vcode has to win: the one screen opens with
    // its last argument 1, not the slide check.
    service().script("ShareBonus/loginOrRegister",
                     Fault::answer(Reply::ok(QJsonObject{{"status", 3}, {"is_vcode", 1}, {"is_slide", 1}})));
    tap("下一步");
    EXPECT_THAT(opened, ElementsAre("slide check " + checkedMobile + " 3", "one screen " + checkedMobile + " 3 1"));
}

TEST_F(LoginScreen, StoresTheLoginAndAnnouncesItInOrder)
{
    QObject observer;
    QStringList heard;
    // Observed in the reverse of the expected order, so the list heard reflects the order of
    // sending and not that of subscribing.
    for (const char* name : {Notices::showGesture, Notices::loginPushDetail, Notices::loginDismissed})
        Notifications::observe(&observer, name, [&heard, name] { heard << name; });
    // Set beforehand, so that the login can be seen to clear it.
    defaults().set(Keys::loginOutActive, true);
    openLogin(Flow::fromShouYe);
    // Stands for a reminder that an earlier user left on this device; the login must remove it.
    outside().reminders.schedule({now().addSecs(60), "another user's", {}});
    service().clearLog();

    submitLogin("demo@corvenna.example");
    EXPECT_THAT(heard, ElementsAre(Notices::loginDismissed, Notices::loginPushDetail, Notices::showGesture));
    EXPECT_TRUE(isSignedIn());
    EXPECT_FALSE(defaults().flag(Keys::loginOutActive));
    EXPECT_EQ(defaults().text(Keys::uid), world().demoUser().uid);
    EXPECT_EQ(defaults().text(Keys::isPayCodeSet), "1");
    // The keychain keeps the account as it was typed, here a mail address, while the defaults hold
    // the uid.
    EXPECT_EQ(env().keychain->login().account, "demo@corvenna.example");
    EXPECT_EQ(env().keychain->login().password, demoPassword);
    EXPECT_TRUE(lastSent("AppStats/iGetRMessage")["uids"].contains(world().demoUser().uid));
    for (const auto& reminder : outside().reminders.scheduled())
        EXPECT_NE(reminder.body, "another user's");
}

TEST_F(LoginScreen, ClosesAfterARegistrationButNotForALeftOverFlow)
{
    openLogin(Flow::fromRechargeToLogin);
    ASSERT_TRUE(topScreen<LoginVC>());
    // The flow must not stay behind as the current type, or the login would take it for a finished
    // registration when it next appears.
    EXPECT_EQ(flows().fetchCurrentType(), "");

    topScreen()->push(new BaseVC);
    settle();
    // Set while another screen covers the login, as a registration would do; going back then
    // closes the login and uses up the type.
    flows().injectCurrentType(Flow::fromRechargeToLogin);
    tap("返回");
    EXPECT_FALSE(onScreen<LoginView>());
    EXPECT_EQ(flows().fetchCurrentType(), "");
}

using LogOut = AppTest;

TEST_F(LogOut, EndsTheSessionOnlyWhenTheServiceAgrees)
{
    signIn();
    QObject screen;
    int done = 0;
    const auto hasCookie = [] {
        return env().http->cookies().find(QUrl(env().settings.baseUrl() + '/'), "PHPSESSID").has_value();
    };

    // With this refusal the session and its cookie stay and the callback is not run, which is why
    // `done` is 1 and not 2 at the end.
    service().script("Auth/logout", Fault::answer(Reply::refused("请稍后再试")));
    Session::logOut(&screen, [&] { ++done; });
    settle();
    EXPECT_TRUE(isSignedIn() && hasCookie());

    Session::logOut(&screen, [&] { ++done; });
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(isSignedIn() || hasCookie());
    EXPECT_TRUE(defaults().flag(Keys::loginOutActive));
    // Logging out ends the session but leaves the saved account and password in the keychain.
    EXPECT_TRUE(env().keychain->login().isComplete());
}
